// The cards of the algebra windows: the lens-formula picture in the
// language of the moment (or, when its file is missing, a line that names
// it), the graph check's card that draws what the inequalities window
// ticked, and the render topics of the two windows.
#include <gtest/gtest.h>

#include <QImage>
#include <QJsonArray>

#include "drawing/cards/algebra_window_cards.h"
#include "drawing/cards/explanation_cards.h"
#include "drawing/cards/lens_cards.h"
#include "drawing/explanation/tekening_form.h"
#include "formula/display_reader.h"
#include "practice/common/render_registry.h"
#include "support/temp_data_dir.h"
#include "text/language.h"
#include "text/messages.h"
#include "util/selection.h"

namespace cifrala {
namespace {

// The language index and the explanation window are global state, so both are reset after every
// test in case a test changed them.
class AlgebraCards : public ::testing::Test {
protected:
    void TearDown() override {
        language_index = 0;
        hide_explanation_window();
    }
};

// For each language a white BMP of its own size is saved under that language's lens picture name,
// so the image rect on the card shows which file was loaded. The surface must be at least the
// picture width plus the copy-button room, and the note (msg 4645) must sit below the picture and
// inside the surface.
TEST_F(AlgebraCards, TheLensPictureFollowsTheLanguage) {
    testing::TempDataDir dir;
    dir.copy_shipped(QStringLiteral("anederlands.msg"));
    dir.copy_shipped(QStringLiteral("aenglish.msg"));
    for (int language : {0, 1}) {
        language_index = language;
        set_language_prefix_from_index();
        const QSize size = language == 0 ? QSize(320, 200) : QSize(300, 180);
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::white);
        ASSERT_TRUE(
            picture.save(dir.path() + QLatin1Char('/') + lens_picture_name(language_index), "BMP"));
        // Topic code 6 selects the lens card; show_for is given no owner and an empty values map.
        selection.topic_code = 6;
        explanation_window()->show_for(nullptr, [] { return QVariantMap{}; });
        const Surface& s = explanation_window()->surface();
        EXPECT_GE(s.width(), size.width() + TtekeningForm::kCopyButtonRoom);
        ASSERT_EQ(s.display().images().size(), 1u);
        EXPECT_EQ(s.display().images()[0].name, lens_picture_name(language_index));
        EXPECT_EQ(s.display().images()[0].rect, QRect(QPoint(0, 0), size));
        // Below the picture: it is a general sketch, not the exercise's.
        const std::vector<DrawnText> note = s.display().find_texts(msg(4645));
        ASSERT_EQ(note.size(), 1u);
        EXPECT_GE(note[0].rect.top(), size.height());
        EXPECT_LE(note[0].rect.bottom(), s.height());
        EXPECT_LE(note[0].rect.right(), s.width());
    }
    // After the loop the index is 1, so the English file name is expected. Setting the prefix back
    // to index 0 switches to the Dutch name.
    EXPECT_EQ(lens_picture_name(language_index), QStringLiteral("alensformula.bmp"));
    language_index = 0;
    set_language_prefix_from_index();
    EXPECT_EQ(lens_picture_name(language_index), QStringLiteral("alenzenformule.bmp"));
}

// Only the message file is copied, so the picture is missing. The card must name the file in text,
// and its message lookups must still succeed.
TEST_F(AlgebraCards, AMissingLensPictureIsNamed) {
    testing::TempDataDir empty;
    empty.copy_shipped(QStringLiteral("anederlands.msg"));
    selection.topic_code = 6;
    explanation_window()->show_for(nullptr, [] { return QVariantMap{}; });
    const QString text = read_line_texts(explanation_window()->surface().display()).join(' ');
    EXPECT_TRUE(text.contains(QStringLiteral("alenzenformule.bmp"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("msg error")));
}

// Topic 7 with no values still gets a 400×300 surface, but no graph and no drawn items.
TEST_F(AlgebraCards, TheGraphCheckCardIsEmptyWithoutAnExercise) {
    selection.topic_code = 7;
    explanation_window()->show_for(nullptr, [] { return QVariantMap{}; });
    EXPECT_EQ(explanation_window()->surface().width(), 400);
    EXPECT_EQ(explanation_window()->surface().height(), 300);
    EXPECT_EQ(explanation_window()->graph(), nullptr);
    EXPECT_TRUE(explanation_window()->surface().display().items().empty());
}

// The values are consistent with each other: x² - 5x - 8 passes through (-3, 16) and (5, -8), and
// its vertex at x = 2.5 has y = 6.25 - 12.5 - 8 = -14.25. The field second is never set and is
// compared at its default.
TEST_F(AlgebraCards, TheValuesOfTheGraphCheckGoThereAndBack) {
    QuadraticInequalityGraph g;
    g.x1 = -3;
    g.y1 = 16;
    g.x2 = 5;
    g.y2 = -8;
    g.b = -5;
    g.c = -8;
    g.s = -3;
    g.n = 7;
    g.less = false;
    g.vertex_y = -14.25;
    g.graph_top = 19.2;
    g.first = false;
    g.colour = true;
    g.vertex = true;
    const QuadraticInequalityGraph back = inequality_graph_from(inequality_graph_values(g));
    EXPECT_EQ(back.x1, g.x1);
    EXPECT_EQ(back.y2, g.y2);
    EXPECT_EQ(back.c, g.c);
    EXPECT_EQ(back.n, g.n);
    EXPECT_EQ(back.less, g.less);
    EXPECT_DOUBLE_EQ(back.vertex_y, g.vertex_y);
    EXPECT_DOUBLE_EQ(back.graph_top, g.graph_top);
    EXPECT_EQ(back.first, g.first);
    EXPECT_EQ(back.second, g.second);
    EXPECT_EQ(back.colour, g.colour);
    EXPECT_EQ(back.vertex, g.vertex);
}

// For "less" the solution is a single interval [x1, x2], giving the answer "x1 < x < x2". For
// "greater" it is two pieces: x1 is the right end of the first piece and x2 the left end of the
// second, joined by msg(-57).
TEST(AlgebraRender, TheInequalityTopicWritesItsSolution) {
    for (const char* relation : {"less", "greater"}) {
        RenderRequest r;
        r.topic = QStringLiteral("inequalities");
        r.seed = 3;
        r.out = QStringLiteral("x.json");
        r.options.insert(QStringLiteral("relation"), QString::fromLatin1(relation));
        QString error;
        const QJsonObject o = render_exercise_json(r, &error);
        ASSERT_FALSE(o.isEmpty()) << error.toStdString();
        const bool less = QLatin1String(relation) == QLatin1String("less");
        EXPECT_EQ(o.value(QStringLiteral("relation")).toString(),
                  less ? QStringLiteral("<") : QStringLiteral(">"));
        const QJsonArray solution = o.value(QStringLiteral("solution")).toArray();
        ASSERT_EQ(solution.size(), less ? 1 : 2);
        // The closing words end the sheet; the answer is the solution read
        // from the graphs, between the ends of the pieces on the axis.
        EXPECT_EQ(o.value(QStringLiteral("last_line")).toString(), msg(1540));
        const QString x1 = QString::number(solution[0].toArray()[less ? 0 : 1].toDouble());
        const QString x2 =
            QString::number(solution[less ? 0 : 1].toArray()[less ? 1 : 0].toDouble());
        EXPECT_EQ(o.value(QStringLiteral("answer")).toString(),
                  less ? x1 + " < x < " + x2 : "x < " + x1 + " " + msg(-57) + " x > " + x2);
    }
    // The default PNG is 1014×678. The "graph" option makes it wider, and an unknown relation
    // gives a null image.
    RenderRequest r;
    r.topic = QStringLiteral("inequalities");
    r.out = QStringLiteral("x.png");
    QString error;
    const QImage plain = render_exercise(r, &error);
    r.options.insert(QStringLiteral("graph"), QStringLiteral("1"));
    const QImage with_graph = render_exercise(r, &error);
    EXPECT_EQ(plain.size(), QSize(1014, 678));
    EXPECT_GT(with_graph.width(), plain.width());
    r.options.insert(QStringLiteral("relation"), QStringLiteral("sideways"));
    EXPECT_TRUE(render_exercise(r, &error).isNull());
}

// With levels "1" to "3" as options, each exercise is worked to the end: the answer starts with "x
// =" and the hint is the closing message 1540. With steps = 0 the JSON holds only the first line.
TEST(AlgebraRender, TheExponentialTopicWorksToTheEndOnEveryLevel) {
    for (const char* level : {"1", "2", "3"}) {
        RenderRequest r;
        r.topic = QStringLiteral("exponential");
        r.seed = 11;
        r.out = QStringLiteral("x.json");
        r.options.insert(QStringLiteral("level"), QString::fromLatin1(level));
        QString error;
        const QJsonObject o = render_exercise_json(r, &error);
        ASSERT_FALSE(o.isEmpty()) << error.toStdString();
        EXPECT_TRUE(o.value(QStringLiteral("answer")).toString().startsWith(QStringLiteral("x =")))
            << o.value(QStringLiteral("answer")).toString().toStdString();
        EXPECT_EQ(o.value(QStringLiteral("hint")).toString(), msg(1540));
    }
    RenderRequest r;
    r.topic = QStringLiteral("exponential");
    r.steps = 0;
    r.out = QStringLiteral("x.json");
    QString error;
    const QJsonObject first = render_exercise_json(r, &error);
    EXPECT_EQ(first.value(QStringLiteral("lines")).toArray().size(), 1);
}

}  // namespace
}  // namespace cifrala
