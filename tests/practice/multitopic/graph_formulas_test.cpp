// The formulas of graphs checked as mathematics: the formula the worksheet
// ends with, read back as an expression, is the curve the explanation card
// draws (built by the graph operations from the exercise's values, not from
// the worksheet), passes through every point the card marks on that curve
// and has the named features (asymptotes, start point, vertex); the special
// cases of each type occur; the sheet stays readable. Every type, level and
// structure choice, the waves too, over many seeds.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <cmath>
#include <set>

#include "practice/multitopic/graph_topic_reading.h"
#include "practice/multitopic/multitopic_fixture.h"
#include "practice/multitopic/topics/graph_formulas.h"
#include "text/messages.h"
#include "util/random.h"

namespace cifrala {
namespace {

using testing::MultiTopicTest;
using testing::readings;
using testing::value_in;

constexpr int kSeeds = 40;

struct Variant {
    int type;
    int level;
    int structure;
    int functions;
    bool waves;
};

std::vector<Variant> variants() {
    std::vector<Variant> v;
    for (int type : {1, 2})
        for (int level = 0; level <= 2; ++level)
            v.push_back({type, level, 2, 2, false});
    for (int structure : {1, 2})
        for (int functions : {1, 3})
            for (bool waves : {false, true})
                v.push_back({3, 0, structure, functions, waves});
    for (int type : {4, 5, 6})
        v.push_back({type, 0, 2, 2, false});
    return v;
}

class GraphFormulas : public MultiTopicTest {
protected:
    void SetUp() override {
        MultiTopicTest::SetUp();
        number_settings.radians = true;
    }
    void choose(const Variant& v) {
        open(33, 11, v.level);
        const TopicRow& row = *find_topic_row(33, 11);
        ASSERT_TRUE(window->set_option(row, QStringLiteral("type"), QString::number(v.type)));
        ASSERT_TRUE(
            window->set_option(row, QStringLiteral("structure"), QString::number(v.structure)));
        ASSERT_TRUE(
            window->set_option(row, QStringLiteral("functions"), QString::number(v.functions)));
        if (v.waves) {
            ASSERT_TRUE(window->set_option(row, QStringLiteral("waves"), QStringLiteral("1")));
        }
    }
    GraphFormulasWorker& formulas() { return worker_as<GraphFormulasWorker>(); }
};

// The pieces of the last line after the name of the function.
QStringList formula_pieces(const QString& line) {
    QStringList pieces = line.split(QStringLiteral(" = "));
    pieces.removeFirst();
    return pieces;
}

TEST_F(GraphFormulas, TheFormulaIsTheCurveOfTheCardThroughItsPoints) {
    std::set<QString> seen;
    for (const Variant& v : variants()) {
        choose(v);
        for (int seed = 1; seed <= kSeeds; ++seed) {
            SCOPED_TRACE(::testing::Message()
                         << "type " << v.type << " level " << v.level << " structure "
                         << v.structure << " functions " << v.functions << " waves " << v.waves
                         << " seed " << seed);
            seed_random(static_cast<quint32>(seed * 11 + v.type));
            work();
            ASSERT_TRUE(worker().finished);
            const GraphFormulaExercise& e = formulas().exercise;
            const QStringList lines = readings(window->surface());
            // The type 5 sheet ends with the domain and range; its formula is
            // the line before.
            const QString last = lines.at(lines.size() - (e.type == 5 ? 2 : 1));
            const QJsonObject d = window->description();
            const QJsonObject graph = d[QStringLiteral("card")][QStringLiteral("graph")].toObject();
            const QJsonObject curve =
                graph.value(QStringLiteral("curves")).toArray().at(0).toObject();
            const QString curve_text = curve.value(QStringLiteral("text")).toString();
            ASSERT_FALSE(curve_text.isEmpty()) << "no graph on the card";
            const QChar var = curve.value(QStringLiteral("variable")).toString().at(0);
            // Rounded g and b (levels G and X of the exponential function)
            // keep the formula within a percent of the curve.
            const bool rounded = e.type == 2 && e.level > 0;
            const auto near = [&](double a, double b) {
                return std::fabs(a - b) <=
                       (rounded ? 0.01 * std::fabs(b) + 0.05 : 1e-9 * (1 + std::fabs(b)));
            };
            const QStringList pieces = formula_pieces(last);
            ASSERT_FALSE(pieces.isEmpty()) << last.toStdString();
            const double lo = graph.value(QStringLiteral("window")).toArray().at(0).toDouble();
            const double hi = graph.value(QStringLiteral("window")).toArray().at(1).toDouble();
            int compared = 0;
            for (int i = 0; i <= 40; ++i) {
                const double x = lo + (hi - lo) * (i + 0.37) / 41;
                const auto expected = value_in(curve_text, var, x);
                if (!expected) continue;
                for (const QString& p : pieces) {
                    const auto got = value_in(p, var, x);
                    ASSERT_TRUE(got) << p.toStdString() << " at " << x;
                    EXPECT_TRUE(near(*got, *expected)) << p.toStdString() << " at " << x << ": "
                                                       << *got << " against " << *expected;
                }
                ++compared;
            }
            EXPECT_GE(compared, 10);
            for (const QJsonValue& pv : graph.value(QStringLiteral("points")).toArray()) {
                const QJsonObject p = pv.toObject();
                if (p.value(QStringLiteral("on_curve")).toInt() != 1) continue;
                // The engine takes no root of 0: a start point is checked below.
                // The description gives the point to six decimals.
                const double px = p.value(QStringLiteral("x")).toDouble(),
                             py = p.value(QStringLiteral("y")).toDouble();
                const auto on_curve = value_in(curve_text, var, px);
                if (!on_curve) continue;
                const auto got = value_in(pieces.front(), var, px);
                ASSERT_TRUE(got);
                const std::string name = p.value(QStringLiteral("name")).toString().toStdString();
                EXPECT_TRUE(near(*got, *on_curve)) << name;
                EXPECT_NEAR(py, *on_curve, 1e-3 * (1 + std::fabs(py))) << name;
            }
            // The features the steps name.
            const QString f = pieces.front();
            switch (e.type) {
                case 1:
                    if (e.slope().p == 0)
                        seen.insert(QStringLiteral("horizontal") + QString::number(e.level));
                    break;
                case 2:
                    if (e.g < 1) seen.insert(QStringLiteral("decay"));
                    break;
                case 3: {
                    const SinusoidExercise& s = e.sinusoid;
                    const double c = s.radians(s.shift);
                    EXPECT_NEAR(value_in(f, var, c).value_or(1e9), s.d, 1e-9) << "the start point";
                    const double rises = value_in(f, var, c + 1e-4).value_or(0) - s.d;
                    EXPECT_EQ(rises > 0, s.a > 0) << "rising through the start point";
                    if (s.factor.p == s.factor.q) seen.insert(QStringLiteral("b = 1"));
                    if (s.a < 0) seen.insert(QStringLiteral("falling"));
                    break;
                }
                case 4:
                    EXPECT_NEAR(value_in(f, var, e.r).value_or(1e9), e.s, 1e-9);
                    EXPECT_NEAR(value_in(f, var, e.r - 1.3).value_or(1e9),
                                value_in(f, var, e.r + 1.3).value_or(-1e9), 1e-9)
                        << "the vertex is on the axis";
                    if (e.a.negative()) seen.insert(QStringLiteral("opens down"));
                    break;
                case 5: {
                    const double dir = e.mirrored ? -1 : 1;
                    // The engine takes no root of 0: just past the start.
                    EXPECT_NEAR(value_in(f, var, e.r + dir * 1e-10).value_or(1e9), e.s, 1e-4)
                        << "the start point";
                    EXPECT_FALSE(value_in(f, var, e.r - dir * 0.01)) << "defined before the start";
                    if (e.mirrored) seen.insert(QStringLiteral("mirrored"));
                    break;
                }
                case 6:
                    // (The engine counts a divisor below 10^-5 as zero.)
                    EXPECT_GT(std::fabs(value_in(f, var, e.r + 1e-4).value_or(0)), 5e3)
                        << "x = r is an asymptote";
                    EXPECT_NEAR(value_in(f, var, 1e7).value_or(0), e.s, 1e-5)
                        << "y = s is an asymptote";
                    if (e.a.negative()) seen.insert(QStringLiteral("negative k"));
                    break;
            }
            const Surface& s = window->surface();
            const QString fault = testing::layout_fault(s.display(), s.width(), s.height());
            EXPECT_TRUE(fault.isEmpty()) << fault.toStdString();
        }
    }
    EXPECT_FALSE(seen.count(QStringLiteral("horizontal0"))) << "a horizontal line at Eenvoudig";
    for (const char* c :
         {"horizontal1", "decay", "b = 1", "falling", "opens down", "mirrored", "negative k"})
        EXPECT_TRUE(seen.count(QString::fromLatin1(c))) << c;
}

// The waves write u(t) with the period in seconds; the others y = ... .
TEST_F(GraphFormulas, TheWavesAreWrittenInTime) {
    for (bool waves : {false, true}) {
        choose({3, 0, 1, 2, waves});
        seed_random(5);
        work();
        const QStringList lines = readings(window->surface());
        EXPECT_EQ(lines.back().startsWith(QLatin1String("u(t) = ")), waves)
            << lines.back().toStdString();
        EXPECT_EQ(lines.join(QLatin1Char(' ')).contains(msg(3370)), waves);
        EXPECT_EQ(formulas().exercise.sinusoid.variable,
                  waves ? QLatin1Char('t') : QLatin1Char('x'));
    }
}

// Every step after the first draws the card's graph again for types 3 to 6;
// the hints announce the next row and the last press ends the exercise.
TEST_F(GraphFormulas, EveryPressWritesARowWithItsHint) {
    for (const Variant& v : variants()) {
        choose(v);
        seed_random(17);
        window->Button1Click();
        const WorkedPlan& plan = formulas().plan;
        for (size_t row = 1; row < plan.rows.size(); ++row) {
            EXPECT_EQ(read_hint(window->surface().display()), msg(plan.rows[row].announce))
                << "row " << row;
            ASSERT_TRUE(window->step_available());
            window->Button2Click();
        }
        EXPECT_FALSE(window->step_available());
        EXPECT_EQ(read_hint(window->surface().display()), msg(1540));
    }
}

}  // namespace
}  // namespace cifrala
