// Graphs drawn offscreen from option values, and the figure items as JSON.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <random>
#include <set>

#include "drawing/graphs/graph_operations.h"
#include "drawing/graphs/graph_render.h"
#include "expr/eval_text.h"
#include "formula/display_json.h"
#include "support/number_settings_fixture.h"
#include "text/messages.h"

namespace cifrala::testing {
namespace {

class GraphRender : public DefaultNumberSettings {};

// Only the kind is given, so every other option takes its default, and the image gets the kind's
// declared size.
TEST_F(GraphRender, EveryKindDrawsWithItsDefaults) {
    for (const GraphRenderKind& kind : graph_render_kinds()) {
        SCOPED_TRACE(kind.name.toStdString());
        QString error;
        DisplayList items;
        const QImage image = render_graph({{QStringLiteral("kind"), kind.name}}, &error, &items);
        ASSERT_FALSE(image.isNull()) << error.toStdString();
        EXPECT_EQ(image.size(), QSize(kind.width, kind.height));
        EXPECT_FALSE(items.curves().empty());
        EXPECT_FALSE(items.texts().empty());
        // Not a blank picture: some red (or magenta) curve pixels.
        int red = 0;
        // Every second pixel in each direction is sampled. The test reads red above 180 with green
        // below 80, and ignores blue, so magenta pixels count as well.
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2) {
                const QColor c = image.pixelColor(x, y);
                if (c.red() > 180 && c.green() < 80) ++red;
            }
        EXPECT_GT(red, 20);
    }
}

// a = 1, b = -2 and c = -3 put the vertex at x = 1, with y = 1 - 2 - 3 = -4.
TEST_F(GraphRender, TheParabolaOfTheUsageExample) {
    QString error;
    DisplayList items;
    ASSERT_FALSE(render_graph({{QStringLiteral("kind"), QStringLiteral("parabola")},
                               {QStringLiteral("a"), QStringLiteral("1")},
                               {QStringLiteral("b"), QStringLiteral("-2")},
                               {QStringLiteral("c"), QStringLiteral("-3")}},
                              &error, &items)
                     .isNull())
        << error.toStdString();
    // The vertex (1, -4) is marked.
    bool vertex = false;
    for (const DrawnPoint& p : items.points())
        if (p.name == QLatin1String("T")) vertex = true;
    EXPECT_TRUE(vertex);
}

// Option values are text, so the fraction 1/2 is accepted. Width and height replace the kind's
// default size.
TEST_F(GraphRender, ValuesAndSizeFromTheOptions) {
    QString error;
    DisplayList items;
    const QImage image = render_graph({{QStringLiteral("kind"), QStringLiteral("vertex-parabola")},
                                       {QStringLiteral("p"), QStringLiteral("-1")},
                                       {QStringLiteral("r"), QStringLiteral("1/2")},
                                       {QStringLiteral("s"), QStringLiteral("3")},
                                       {QStringLiteral("width"), QStringLiteral("300")},
                                       {QStringLiteral("height"), QStringLiteral("200")}},
                                      &error, &items);
    ASSERT_FALSE(image.isNull()) << error.toStdString();
    EXPECT_EQ(image.size(), QSize(300, 200));
    const QJsonArray json = figure_items_json(items);
    bool vertex = false;
    for (const QJsonValue& v : json) {
        const QJsonObject o = v.toObject();
        if (o.value(QStringLiteral("kind")).toString() == QLatin1String("point") &&
            o.value(QStringLiteral("name")).toString() == QLatin1String("T"))
            vertex = true;
    }
    EXPECT_TRUE(vertex);
    // In the JSON the curve comes first and carries more than ten points.
    EXPECT_EQ(json.first().toObject().value(QStringLiteral("kind")).toString(),
              QStringLiteral("curve"));
    EXPECT_GT(json.first().toObject().value(QStringLiteral("points")).toArray().size(), 10);
}

TEST_F(GraphRender, WrongOptionsAreRefusedWithTheirName) {
    const QMap<QString, QString> wrong[] = {
        {{QStringLiteral("kind"), QStringLiteral("spiral")}},
        {{QStringLiteral("kind"), QStringLiteral("line")},
         {QStringLiteral("x1"), QStringLiteral("1,5")}},
        {{QStringLiteral("kind"), QStringLiteral("line")},
         {QStringLiteral("a"), QStringLiteral("1")}},
        {{QStringLiteral("kind"), QStringLiteral("root-inequality")},
         {QStringLiteral("relation"), QStringLiteral("<")}},
        {{QStringLiteral("kind"), QStringLiteral("cubic")},
         {QStringLiteral("a"), QStringLiteral("2x3")}},
        {{QStringLiteral("width"), QStringLiteral("1000000")}},
        {{QStringLiteral("height"), QStringLiteral("-5")}},
    };
    // Each set must give a null image and an error that starts with the common refusal text and
    // contains " --". The last two sets have no kind and are refused for their size alone.
    for (const auto& options : wrong) {
        QString error;
        EXPECT_TRUE(render_graph(options, &error).isNull());
        EXPECT_TRUE(error.startsWith(msg(1362))) << error.toStdString();
        EXPECT_TRUE(error.contains(QStringLiteral(" --"))) << error.toStdString();
    }
}

TEST_F(GraphRender, DegenerateExercisesDrawWithoutFailing) {
    const QMap<QString, QString> odd[] = {
        {{QStringLiteral("kind"), QStringLiteral("hyperbola")},
         {QStringLiteral("p"), QStringLiteral("2")},
         {QStringLiteral("q"), QStringLiteral("2")}},
        {{QStringLiteral("kind"), QStringLiteral("line")},
         {QStringLiteral("x1"), QStringLiteral("3")},
         {QStringLiteral("x2"), QStringLiteral("3")}},
        {{QStringLiteral("kind"), QStringLiteral("cubic")},
         {QStringLiteral("a"), QStringLiteral("0")}},
        {{QStringLiteral("kind"), QStringLiteral("sinusoid")},
         {QStringLiteral("p"), QStringLiteral("0")},
         {QStringLiteral("q"), QStringLiteral("0")}},
        {{QStringLiteral("kind"), QStringLiteral("root-inequality")},
         {QStringLiteral("b"), QStringLiteral("0")}},
        {{QStringLiteral("kind"), QStringLiteral("fraction-inequality")},
         {QStringLiteral("q"), QStringLiteral("0")},
         {QStringLiteral("s"), QStringLiteral("0")}},
        {{QStringLiteral("kind"), QStringLiteral("roots-parabola")},
         {QStringLiteral("xmin"), QStringLiteral("5")},
         {QStringLiteral("xmax"), QStringLiteral("-5")}},
        {{QStringLiteral("kind"), QStringLiteral("vertex-parabola")},
         {QStringLiteral("r"), QStringLiteral("10^25")}},
    };
    // Each of these must still produce an image. The error is printed only when one fails.
    for (const auto& options : odd) {
        QString error;
        EXPECT_FALSE(render_graph(options, &error).isNull()) << error.toStdString();
    }
}

// Whether the option takes the value, as its declared range says.
bool takes(const GraphRenderOption& o, const char* text) {
    // Text that `eval_text` cannot read is not taken. The low end is exclusive when `above_low` is
    // set, and the high end is always inclusive. With low 0 and `above_low`, "0" is refused and
    // "0,000001" is taken.
    double v = 0;
    if (!eval_text(QString::fromLatin1(text), v)) return false;
    return (o.above_low ? v > o.low : v >= o.low) && v <= o.high;
}

// Values far from any exercise: every kind still draws, in bounded time.
TEST_F(GraphRender, WildValuesNeverFail) {
    // A fixed seed makes the random options repeat on every run.
    std::mt19937 gen(5);
    const char* values[] = {"0", "-1", "1e9", "-1e9", "0,000001", "123456789", "-7", "1/3"};
    const char* whole_values[] = {"0", "-1", "999999", "-999999", "2", "-7"};
    // The index ranges match the sizes of the two value arrays: 8 and 6.
    std::uniform_int_distribution<int> pick(0, 7), pick_whole(0, 5);
    for (const GraphRenderKind& kind : graph_render_kinds()) {
        for (int round = 0; round < 6; ++round) {
            QMap<QString, QString> options{{QStringLiteral("kind"), kind.name},
                                           {QStringLiteral("width"), QStringLiteral("200")},
                                           {QStringLiteral("height"), QStringLiteral("150")}};
            for (const GraphRenderOption& o : kind.options) {
                // Options with a list of allowed values keep their defaults.
                if (!o.allowed.isEmpty()) continue;
                const char* v = nullptr;
                // Draws again until the option takes the value. This never ends if none of the
                // candidates lies in the option's range.
                do {
                    v = o.whole ? whole_values[pick_whole(gen)] : values[pick(gen)];
                } while (!takes(o, v));
                options[o.name] = QString::fromLatin1(v);
            }
            QString error;
            DisplayList items;
            const QImage image = render_graph(options, &error, &items);
            EXPECT_FALSE(image.isNull()) << kind.name.toStdString() << " " << error.toStdString();
            // Every label must fit inside the 200 × 150 picture.
            for (const DrawnText& t : items.texts())
                EXPECT_TRUE(QRect(0, 0, 200, 150).contains(t.rect))
                    << kind.name.toStdString() << " " << t.text.toStdString();
        }
    }
}

TEST_F(GraphRender, ValuesWithoutMeaningAreRefused) {
    using Options = QMap<QString, QString>;
    const QString kind = QStringLiteral("kind");
    const Options refused[] = {
        // The intersections of the inequality check lie on its first axis.
        {{kind, QStringLiteral("quadratic-inequality")},
         {QStringLiteral("x1"), QStringLiteral("-1000000")},
         {QStringLiteral("x2"), QStringLiteral("1000000")}},
        {{kind, QStringLiteral("quadratic-inequality")},
         {QStringLiteral("x1"), QStringLiteral("-12")}},
        {{kind, QStringLiteral("quadratic-inequality")},
         {QStringLiteral("x2"), QStringLiteral("13")}},
        // A growth factor is positive.
        {{kind, QStringLiteral("exponential")}, {QStringLiteral("g"), QStringLiteral("-1,5")}},
        {{kind, QStringLiteral("exponential")}, {QStringLiteral("g"), QStringLiteral("0")}},
    };
    for (const Options& options : refused) {
        QString error;
        // `QMap::last` gives the value under the greatest key, which is used only to name the
        // failing case.
        EXPECT_TRUE(render_graph(options, &error).isNull()) << options.last().toStdString();
        EXPECT_TRUE(error.startsWith(msg(1362))) << error.toStdString();
    }
    // The ends of the ranges are taken.
    for (const Options& options : {Options{{kind, QStringLiteral("quadratic-inequality")},
                                           {QStringLiteral("x1"), QStringLiteral("-11")},
                                           {QStringLiteral("x2"), QStringLiteral("12")}},
                                   Options{{kind, QStringLiteral("exponential")},
                                           {QStringLiteral("g"), QStringLiteral("0,001")}}}) {
        QString error;
        EXPECT_FALSE(render_graph(options, &error).isNull()) << error.toStdString();
    }
    // A line through one point twice: refused, and the text says why.
    QString error;
    EXPECT_TRUE(render_graph({{kind, QStringLiteral("line")},
                              {QStringLiteral("x1"), QStringLiteral("3")},
                              {QStringLiteral("y1"), QStringLiteral("2")}},
                             &error)
                    .isNull());
    EXPECT_TRUE(error.startsWith(msg(1362))) << error.toStdString();
    // This ending is the only refusal the extreme-values test below accepts.
    EXPECT_TRUE(error.endsWith(msg(4680))) << error.toStdString();
}

TEST_F(GraphRender, ANegativeFactorOfTheFormulaIsBracketed) {
    for (const double g : {-1.5, 1.5}) {
        // -2 is the start value, and the truth in the operations tests reads the second field as
        // the growth factor g.
        GraphDrawing graph = exponential_graph({-2, g, 0, 2}, QSize(600, 450));
        Surface s(600, 450);
        draw_graph(graph, s);
        bool formula = false;
        for (const DrawnText& t : s.display().texts()) {
            if (!t.text.contains(QLatin1String("f(t) ="))) continue;
            formula = true;
            // Decimals are written with a comma, and a negative factor is bracketed.
            EXPECT_EQ(t.text.trimmed(),
                      g < 0 ? QStringLiteral("f(t) = -2·(-1,5)") : QStringLiteral("f(t) = -2·1,5"));
        }
        EXPECT_TRUE(formula);
    }
}

// Every kind with each number at the ends of what it takes (a number
// without a range at a million and at a billion, either sign) is drawn
// with at most four points per pixel column a piece of its curves covers,
// however many waves or values the curve crosses.
TEST_F(GraphRender, EveryKindAtItsExtremeValuesDrawsWhatItsPixelsCover) {
    for (const GraphRenderKind& kind : graph_render_kinds()) {
        for (const GraphRenderOption& o : kind.options) {
            if (!o.allowed.isEmpty()) continue;
            std::vector<double> ends{o.low, o.high};
            // Whole options try their two declared ends. Other options try ±1e6, ±1e9 and a point
            // just inside the low end; with low 0 that point is 0.000001.
            if (!o.whole) ends = {-1e9, -1e6, 1e6, 1e9, o.low + 1e-6};
            for (const double v : ends) {
                // Six decimals in fixed notation. Values that `takes` refuses are skipped.
                const QString value = QString::number(v, 'f', 6);
                if (!takes(o, value.toLatin1().constData())) continue;
                const std::string what = kind.name.toStdString() + " --" + o.name.toStdString() +
                                         " " + value.toStdString();
                QString error;
                DisplayList items;
                const QImage image = render_graph(
                    {{QStringLiteral("kind"), kind.name}, {o.name, value}}, &error, &items);
                if (image.isNull()) {
                    // Only a line through one point twice is refused.
                    EXPECT_TRUE(error.endsWith(msg(4680))) << what << ": " << error.toStdString();
                    continue;
                }
                qsizetype points = 0, pieces = 0;
                std::set<int> curves;
                for (const DrawnCurve& c : items.curves()) {
                    // Columns are the span of whole pixel columns between the first and last
                    // point, taken absolute in case the curve runs leftward. Points from x 10.3 to
                    // 59.8 give 49 columns and allow 4 · 50 = 200 points.
                    const double columns = std::fabs(std::floor(c.points.back().x()) -
                                                     std::floor(c.points.front().x()));
                    EXPECT_LE(c.points.size(), 4 * (columns + 1)) << what;
                    points += c.points.size();
                    ++pieces;
                    curves.insert(c.function);
                }
                // The total is bounded per function across the width. An extra 4 per piece allows
                // for columns shared at piece ends. Two functions, width 600 and three pieces
                // allow 4 · 1203 = 4812 points.
                EXPECT_LE(points,
                          4 * (static_cast<qsizetype>(curves.size()) * image.width() + pieces))
                    << what;
            }
        }
    }
}

}  // namespace
}  // namespace cifrala::testing
