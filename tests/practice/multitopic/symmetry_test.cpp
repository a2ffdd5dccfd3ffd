// The symmetry of graphs checked as mathematics: the function of the sheet's
// second line, read back with the expression engine, satisfies
// f(p + h) = f(p - h) or f(p + h) + f(p - h) = 2q at many h for the p and q
// the sheet concludes with; every expression written for f(p + h) and
// f(p - h) has that value at many h; the card's graph is the same function;
// the special cases occur. Both kinds of symmetry and both families, many
// seeds.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <cmath>
#include <set>

#include "practice/multitopic/graph_topic_reading.h"
#include "practice/multitopic/multitopic_fixture.h"
#include "practice/multitopic/topics/symmetry.h"
#include "text/messages.h"
#include "util/random.h"

namespace cifrala {
namespace {

using testing::constant;
using testing::MultiTopicTest;
using testing::readings;
using testing::value_in;

// 60 seeds for each of the four type and family pairs, so 240 exercises are worked.
constexpr int kSeeds = 60;
// The offsets h at which the symmetry is tested; none is 0, so neither side collapses to f(p)
// alone.
const double kSteps[] = {0.31, 0.77, 1.43, 2.6};

class Symmetry : public MultiTopicTest {
protected:
    void SetUp() override {
        MultiTopicTest::SetUp();
        number_settings.radians = true;
        open(41, -1);
    }
    // A fatal ASSERT here returns only from this helper, not from the calling test.
    void choose(int type, int family) {
        const TopicRow& row = *find_topic_row(41, kAnyCode);
        ASSERT_TRUE(window->set_option(row, QStringLiteral("type"), QString::number(type)));
        ASSERT_TRUE(window->set_option(row, QStringLiteral("family"), QString::number(family)));
    }
    SymmetryWorker& symmetry() { return worker_as<SymmetryWorker>(); }
};

// "x = 2." -> 2; "B(1, -3)." or "(¼π, 2)." -> its coordinates.
std::pair<double, double> concluded(const QString& line, const QString& lead, bool point) {
    // Example: "x = 2." loses its dot and the text after "x = " gives (2, 0).
    QString rest = line.mid(lead.size()).trimmed();
    if (rest.endsWith(QLatin1Char('.'))) rest.chop(1);
    if (!point) return {*constant(rest.section(QStringLiteral("x = "), 1)), 0};
    // For a point, "B(1, -3)" becomes "1, -3" once the part up to '(' and the final ')' are
    // removed. The last ", " then splits it into 1 and -3.
    rest = rest.mid(rest.indexOf(QLatin1Char('(')) + 1);
    rest.chop(1);
    const qsizetype comma = rest.lastIndexOf(QStringLiteral(", "));
    // The values from constant are dereferenced without a check, so an unreadable coordinate is
    // undefined behaviour, not a test failure.
    return {*constant(rest.left(comma)), *constant(rest.mid(comma + 2))};
}

TEST_F(Symmetry, TheConclusionHoldsAndEveryWrittenFormHasItsValue) {
    std::set<QString> seen;
    for (int type = 1; type <= 2; ++type) {
        for (int family = 1; family <= 2; ++family) {
            choose(type, family);
            for (int seed = 1; seed <= kSeeds; ++seed) {
                SCOPED_TRACE(::testing::Message()
                             << "type " << type << " family " << family << " seed " << seed);
                // The seed depends on type, family and seed number: type 1, family 2, seed 1 gives
                // 3 + 100 + 2 = 105.
                seed_random(static_cast<quint32>(seed * 3 + type * 100 + family));
                work();
                ASSERT_TRUE(worker().finished);
                const bool point = type == 2;
                const QStringList lines = readings(window->surface());
                ASSERT_TRUE(lines.value(1).startsWith(QLatin1String("f(x) = ")));
                // Seven characters is the length of the checked prefix "f(x) = ".
                const QString f = lines[1].mid(7);
                // An unreadable value records a non-fatal failure and then counts as 0 so that the
                // remaining checks still run.
                const auto fx = [&](double x) {
                    const auto v = value_in(f, QLatin1Char('x'), x);
                    EXPECT_TRUE(v) << f.toStdString();
                    return v.value_or(0);
                };
                // The conclusion.
                double p = 0, q = 0;
                bool found = false;
                // Every line is scanned, and a later concluding line overwrites p and q. If only a
                // message 3381 or 3382 line matches, p and q stay 0 and the symmetry is checked
                // about the origin.
                for (const QString& l : lines) {
                    if (l.startsWith(msg(3381))) {
                        found = true;
                        seen.insert(QStringLiteral("even"));
                    } else if (l.startsWith(msg(3382))) {
                        found = true;
                        seen.insert(QStringLiteral("odd"));
                    } else if (l.startsWith(msg(point ? 3380 : 3359))) {
                        std::tie(p, q) = concluded(l, msg(point ? 3380 : 3359), point);
                        found = true;
                    }
                }
                ASSERT_TRUE(found) << lines.join(QLatin1Char('\n')).toStdString();
                // For a point (1, -3) and h = 0.31, f(1.31) + f(0.69) must come to -6 within 1e-9.
                for (double h : kSteps) {
                    if (point) {
                        EXPECT_NEAR(fx(p + h) + fx(p - h), 2 * q, 1e-9) << "h = " << h;
                    } else {
                        EXPECT_NEAR(fx(p + h), fx(p - h), 1e-9) << "h = " << h;
                    }
                }
                // Rows 2 and 3: f(p + h) and f(p - h) in every written form.
                const WorkedPlan& plan = symmetry().plan;
                // The readings are taken to match the planned lines one for one, so row 2 starts
                // after all lines of rows 0 and 1.
                int line = static_cast<int>(plan.rows[0].lines.size() + plan.rows[1].lines.size());
                for (int row = 2; row <= 3; ++row) {
                    // Row 2 writes f(p + h) and row 3 writes f(p - h).
                    const double sign = row == 2 ? 1 : -1;
                    for (size_t i = 0; i < plan.rows[static_cast<size_t>(row)].lines.size();
                         ++i, ++line) {
                        QString written = lines[line];
                        // A continuation line begins with "= ", which is removed so that its first
                        // piece is an expression.
                        if (written.startsWith(QLatin1String("= "))) written = written.mid(2);
                        QStringList pieces = written.split(QStringLiteral(" = "));
                        if (i == 0) pieces.removeFirst();  // "f(p + h)"
                        for (const QString& piece : pieces) {
                            if (piece.trimmed().isEmpty()) continue;
                            for (double h : kSteps) {
                                const auto v = value_in(piece, QLatin1Char('h'), h);
                                ASSERT_TRUE(v) << piece.toStdString();
                                EXPECT_NEAR(*v, fx(p + sign * h), 1e-9)
                                    << lines[line].toStdString() << " at h = " << h;
                            }
                        }
                    }
                }
                // The card's graph from the candidate on is the function.
                const QJsonObject graph =
                    window->description()[QStringLiteral("card")][QStringLiteral("graph")]
                        .toObject();
                // Only the first curve's text is compared with f, at four x values that do not lie
                // on the h grid.
                const QString curve = graph.value(QStringLiteral("curves"))
                                          .toArray()
                                          .at(0)
                                          .toObject()
                                          .value(QStringLiteral("text"))
                                          .toString();
                ASSERT_FALSE(curve.isEmpty());
                for (double x : {-1.7, -0.4, 0.9, 2.3})
                    EXPECT_NEAR(*value_in(curve, QLatin1Char('x'), x), fx(x), 1e-9);
                const SymmetryExercise& e = symmetry().exercise;
                // The case labels are gathered across every seed; the loop after the seeds
                // requires four of them, while "odd" is only collected.
                if (e.degree() == 4) seen.insert(QStringLiteral("quartic"));
                // An exact equality, so the case counts only when the terms cancel to exactly
                // zero.
                if (point && !e.trig && e.coefficient[1] - 3 * e.coefficient[3] * e.p * e.p == 0)
                    seen.insert(QStringLiteral("no h term"));
                if (!point && !e.trig && e.coefficient[2] < 0) seen.insert(QStringLiteral("a < 0"));
                const Surface& s = window->surface();
                // An empty fault text means the layout check found nothing wrong.
                const QString fault = testing::layout_fault(s.display(), s.width(), s.height());
                EXPECT_TRUE(fault.isEmpty()) << fault.toStdString();
            }
        }
    }
    for (const char* c : {"even", "quartic", "no h term", "a < 0"})
        EXPECT_TRUE(seen.count(QString::fromLatin1(c))) << c;
}

// The card shows the rules with the exercise and the graph from the
// candidate on.
TEST_F(Symmetry, TheCardTurnsToTheGraphAtTheCandidate) {
    // For each family, the first press must give the rules stage and the next press the graph
    // stage.
    for (int family = 1; family <= 2; ++family) {
        choose(1, family);
        window->Button1Click();
        EXPECT_EQ(worker().explanation_values().value(QStringLiteral("stage")).toString(),
                  QStringLiteral("rules"));
        window->Button2Click();
        EXPECT_EQ(worker().explanation_values().value(QStringLiteral("stage")).toString(),
                  QStringLiteral("graph"));
    }
}

// A cubic through the origin with its centre there is named an odd function.
TEST_F(Symmetry, AnOddFunctionIsNamed) {
    choose(2, 1);
    // The press starts an exercise so that the worker is active; the hand-made exercise below then
    // replaces it.
    window->Button1Click();
    SymmetryExercise e;
    e.point = true;
    e.coefficient = {0, -3, 0, 2, 0};
    // The surface is cleared so that the readings hold only the lines of this exercise.
    window->surface().clearimage();
    symmetry().start(e);
    symmetry().show_step();
    // Every remaining step is pressed through, and the last line must then begin with message
    // 3382.
    while (window->step_available())
        window->Button2Click();
    const QStringList lines = readings(window->surface());
    EXPECT_TRUE(lines.last().startsWith(msg(3382))) << lines.last().toStdString();
}

}  // namespace
}  // namespace cifrala
