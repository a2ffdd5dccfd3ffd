// The numbers of the graph check stay readable: the projections of the
// intersections and of the vertex lie close together on the first axis in
// many exercises, and their numbers must neither cover each other nor leave
// the picture. The graph render kind of the check draws what its options ask.
#include <gtest/gtest.h>

#include <QRect>

#include "drawing/engine/transform.h"
#include "drawing/explanation/tekening_style.h"
#include "drawing/graphs/graph_operations.h"
#include "drawing/graphs/graph_render.h"
#include "drawing/graphs/solution_set.h"
#include "formula/surface.h"
#include "practice/inequalities/inequality_exercise.h"
#include "util/format.h"
#include "util/random.h"

namespace cifrala {
namespace {

constexpr int kWidth = 400, kHeight = 300;

QuadraticInequalityGraph record_of(const InequalityExercise& e) {
    QuadraticInequalityGraph g = graph_record_of(e);
    g.first = g.second = g.colour = g.vertex = true;
    return g;
}

// The cells of the magenta texts (the check's own labels, not the axes'
// numbers) written with exactly this content.
std::vector<QRect> cells_of(const DisplayList& d, const QStringList& texts) {
    std::vector<QRect> out;
    for (const DrawnItem& item : d.items()) {
        const auto* t = std::get_if<DrawnText>(&item);
        if (t && t->colour == QColor(255, 0, 255) && texts.contains(t->text))
            out.push_back(t->rect);
    }
    return out;
}

TEST(InequalityGraphDots, TheEndsOfAStrictInequalityAreOpenDots) {
    for (quint32 seed = 1; seed <= 40; ++seed) {
        seed_random(seed);
        const InequalityExercise e = generate_inequality();
        GraphDrawing g = quadratic_inequality_graph(record_of(e), QSize(kWidth, kHeight));
        Surface s(kWidth, kHeight, tekening_style());
        draw_graph(g, s);
        int ends = 0;
        for (const DrawnPoint& p : s.display().points()) {
            const double x = surface_to_world(g.figure, p.centre).x();
            const bool on_axis = std::abs(surface_to_world(g.figure, p.centre).y()) < 1e-6;
            // The vertex and its projection may lie there as well: the ends
            // carry their numbers as names.
            const bool end = (std::abs(x - e.x1) < 1e-6 && p.name == format_real_full(e.x1)) ||
                             (std::abs(x - e.x2) < 1e-6 && p.name == format_real_full(e.x2));
            if (!on_axis || !end || p.radius != 3) continue;
            ++ends;
            EXPECT_FALSE(p.filled) << "seed " << seed << " x " << x;
        }
        EXPECT_EQ(ends, 2) << "seed " << seed;
    }
}

TEST(SolutionSetDots, AnEndIsFilledExactlyWhenItBelongsToTheSet) {
    for (const int relation : {1, 2, 3, 4}) {
        Figure f;
        reset_figure(f);
        f.axes[0].lo = -10;
        f.axes[0].hi = 10;
        SolutionMarks marks;
        // x^2 - 4 against 0: the set ends at -2 and 2.
        add_solution_set(
            f, marks, {-2, 2}, [&](double x) { return relation_holds(relation, x * x - 4, 0); },
            [&](double x) { return relation_holds(relation, x * x - 4, 0); });
        int ends = 0;
        for (int i = 1; i < marks.next_point; ++i) {
            const FigurePoint& p = f.points[static_cast<size_t>(i)];
            if (p.not_drawn || std::abs(std::abs(p.x) - 2) > 1e-9) continue;
            ++ends;
            EXPECT_EQ(p.open, relation_is_strict(relation)) << relation;
        }
        EXPECT_GE(ends, 2) << relation;
    }
}

TEST(InequalityGraphLabels, AVertexInAnIntersectionSharesItsName) {
    // x1 = 1, x2 = 8 on the line y = -7x - 7: the parabola's vertex is B (8, -63).
    QuadraticInequalityGraph g;
    g.x1 = 1;
    g.x2 = 8;
    g.s = -7;
    g.n = -7;
    g.y1 = -14;
    g.y2 = -63;
    g.b = -16;
    g.c = 1;
    g.vertex_y = -63;
    g.graph_top = 1.2 * -14;
    g.less = false;
    g.first = g.second = g.colour = g.vertex = true;
    GraphDrawing d = quadratic_inequality_graph(g, QSize(kWidth, kHeight));
    Surface s(kWidth, kHeight, tekening_style());
    draw_graph(d, s);
    EXPECT_EQ(s.display().find_texts(QStringLiteral("B = T")).size(), 1u);
    EXPECT_TRUE(s.display().find_texts(QStringLiteral("T")).empty());
    EXPECT_EQ(s.display().find_texts(QStringLiteral("8")).size(), 1u) << "the number once";
    // No two of the check's own texts cover each other.
    std::vector<DrawnText> own;
    for (const DrawnText& t : s.display().texts())
        if (t.colour == QColor(255, 0, 255) || t.text.contains(QLatin1Char('='))) own.push_back(t);
    for (size_t i = 0; i < own.size(); ++i)
        for (size_t j = i + 1; j < own.size(); ++j)
            EXPECT_FALSE(own[i].rect.intersects(own[j].rect))
                << own[i].text.toStdString() << " | " << own[j].text.toStdString();
}

TEST(InequalityGraphLabels, TheProjectionNumbersNeverCoverEachOtherAndStayOnThePicture) {
    int close_pairs = 0;
    for (quint32 seed = 1; seed <= 300; ++seed) {
        seed_random(seed);
        const InequalityExercise e = generate_inequality();
        GraphDrawing g = quadratic_inequality_graph(record_of(e), QSize(kWidth, kHeight));
        Surface s(kWidth, kHeight, tekening_style());
        draw_graph(g, s);
        const QString vx = format_real_full(e.vertex_x());
        const QStringList numbers{format_real_full(e.x1), format_real_full(e.x2), vx,
                                  format_real_full(e.vertex_y)};
        const std::vector<QRect> cells = cells_of(s.display(), numbers);
        // Both intersections lie on the picture; the vertex may lie beside it.
        ASSERT_GE(cells.size(), 2u) << "seed " << seed;
        if (std::abs(e.vertex_x() - e.x1) < 1.5 || std::abs(e.vertex_x() - e.x2) < 1.5)
            ++close_pairs;
        for (size_t i = 0; i < cells.size(); ++i) {
            EXPECT_TRUE(QRect(0, 0, kWidth, kHeight).contains(cells[i])) << "seed " << seed;
            for (size_t j = i + 1; j < cells.size(); ++j)
                EXPECT_FALSE(cells[i].intersects(cells[j]))
                    << "seed " << seed << ": " << numbers.join(' ').toStdString();
        }
    }
    // The seeds include the crowded case the check is about.
    EXPECT_GT(close_pairs, 0);
}

TEST(InequalityGraphLabels, NeighbouringProjectionsGetSeparateCells) {
    // x1 = -3 and the vertex at x = -2.5: half a unit apart on the axis.
    QuadraticInequalityGraph g;
    g.x1 = -3;
    g.x2 = -2;
    g.s = 0;
    g.n = 0;
    g.y1 = g.y2 = 0;
    g.b = 5;
    g.c = 6;
    g.vertex_y = -0.25;
    g.colour = g.vertex = true;
    GraphDrawing d = quadratic_inequality_graph(g, QSize(kWidth, kHeight));
    Surface s(kWidth, kHeight, tekening_style());
    draw_graph(d, s);
    const std::vector<QRect> cells = cells_of(
        s.display(), {QStringLiteral("-3"), QStringLiteral("-2"), QStringLiteral("-2,5"),
                      QStringLiteral("-2.5"), QStringLiteral("-0,25"), QStringLiteral("-0.25")});
    ASSERT_EQ(cells.size(), 4u);
    for (size_t i = 0; i < cells.size(); ++i)
        for (size_t j = i + 1; j < cells.size(); ++j)
            EXPECT_FALSE(cells[i].intersects(cells[j]));
}

TEST(InequalityGraphRender, TheKindDrawsTheRequestedCheck) {
    QMap<QString, QString> options{{QStringLiteral("kind"), QStringLiteral("quadratic-inequality")},
                                   {QStringLiteral("x1"), QStringLiteral("4")},
                                   {QStringLiteral("x2"), QStringLiteral("-2")},
                                   {QStringLiteral("s"), QStringLiteral("1")},
                                   {QStringLiteral("n"), QStringLiteral("3")}};
    QString error;
    DisplayList items;
    const QImage image = render_graph(options, &error, &items);
    ASSERT_FALSE(image.isNull()) << error.toStdString();
    EXPECT_EQ(image.size(), QSize(400, 300));
    // The points given in either order: the numbers of both intersections
    // and the intersections' names.
    EXPECT_FALSE(cells_of(items, {QStringLiteral("-2")}).empty());
    EXPECT_FALSE(cells_of(items, {QStringLiteral("4")}).empty());
    EXPECT_FALSE(cells_of(items, {QStringLiteral("A")}).empty());
    EXPECT_FALSE(cells_of(items, {QStringLiteral("B")}).empty());
}

TEST(InequalityGraphRender, EqualPointsAndTheAxisEndsDrawWithTheirNumbersOnThePicture) {
    for (const auto& [x1, x2] : std::vector<std::pair<const char*, const char*>>{
             {"2", "2"}, {"-11", "3"}, {"1", "12"}, {"-11", "12"}, {"-5", "-5"}}) {
        QMap<QString, QString> options{
            {QStringLiteral("kind"), QStringLiteral("quadratic-inequality")},
            {QStringLiteral("x1"), QString::fromLatin1(x1)},
            {QStringLiteral("x2"), QString::fromLatin1(x2)},
            {QStringLiteral("s"), QStringLiteral("999999")}};
        QString error;
        DisplayList items;
        EXPECT_FALSE(render_graph(options, &error, &items).isNull()) << x1 << " " << x2;
        for (const DrawnText& t : items.texts())
            EXPECT_TRUE(QRect(0, 0, kWidth, kHeight).contains(t.rect)) << t.text.toStdString();
    }
    // A fractional intersection, or one off the check's first axis, is refused.
    for (const char* x1 : {"0,5", "-12", "999999"}) {
        QString error;
        EXPECT_TRUE(render_graph({{QStringLiteral("kind"), QStringLiteral("quadratic-inequality")},
                                  {QStringLiteral("x1"), QString::fromLatin1(x1)}},
                                 &error, nullptr)
                        .isNull())
            << x1;
        EXPECT_FALSE(error.isEmpty());
    }
}

}  // namespace
}  // namespace cifrala
