// Logarithmic equations and inequalities checked as mathematics. The
// exercise is rebuilt from its numbers as "left side minus right side"
// (defined only where every logarithm is), compared with the first line of
// the worksheet, and then: an equation's solution read from the sheet makes
// it zero, a scan of a fine grid finds no other zero, and a root the sheet
// rejects lies outside the domain; an inequality's interval read from the
// sheet holds exactly the points of the grid that satisfy it, with an open
// domain boundary.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <cmath>
#include <optional>

#include "practice/multitopic/log_reading.h"
#include "practice/multitopic/multitopic_fixture.h"
#include "practice/multitopic/topics/log_equations.h"
#include "practice/multitopic/topics/logarithm_workers.h"
#include "text/messages.h"
#include "util/random.h"

namespace cifrala {
namespace {

using testing::log_lines;
using testing::log_value;
using testing::LogLine;
using testing::MultiTopicTest;
using testing::pieces;

constexpr int kSeeds = 150;
constexpr double kReach = 150;  // every solution lies within it
constexpr double kStep = 0.01;

// Left side minus right side of the exercise; nothing outside the domain.
std::optional<double> difference(const LogEquationExercise& e, double x) {
    const double g = e.base.natural ? std::exp(1.0) : double(e.base.g.n) / double(e.base.g.d);
    // An argument within rounding of 0 (a boundary read from the sheet) is 0.
    const auto lg = [g](double a) -> std::optional<double> {
        if (a <= 1e-9) return std::nullopt;
        return std::log(a) / std::log(g);
    };
    switch (e.form) {
        case LogForm::Isolate: {
            const auto l = lg(e.a * x + e.b);
            if (!l) return std::nullopt;
            return e.p + e.q * *l - e.r;
        }
        case LogForm::Sum: {
            const auto l1 = lg(x + e.m), l2 = lg(x + e.n);
            if (!l1 || !l2) return std::nullopt;
            return *l1 + *l2 - e.c;
        }
        default: {
            const auto l = lg(e.a * x + e.b);
            if (!l) return std::nullopt;
            return *l - e.c;
        }
    }
}

bool satisfies(const LogEquationExercise& e, double x) {
    const auto d = difference(e, x);
    if (!d) return false;
    const double v = std::fabs(*d) < 1e-9 ? 0 : *d;
    switch (e.relation) {
        case Relation::Less:
            return v < 0;
        case Relation::LessEqual:
            return v <= 0;
        case Relation::Greater:
            return v > 0;
        case Relation::GreaterEqual:
            return v >= 0;
        default:
            return v == 0;
    }
}

// The first line states the exercise: its two sides differ as the
// exercise's do, wherever it is defined.
void expect_statement(const LogEquationExercise& e, const LogLine& first) {
    static const QRegularExpression relation(QStringLiteral("=|<|>|≤|≥"));
    const QStringList sides = first.reading.split(relation);
    ASSERT_EQ(sides.size(), 2) << first.text.toStdString();
    int compared = 0;
    for (double x = -kReach; x <= kReach; x += 0.37) {
        const auto d = difference(e, x);
        const auto l = log_value(sides[0], x), r = log_value(sides[1], x);
        if (!d || !l || !r) continue;
        EXPECT_NEAR(*l - *r, *d, 1e-9 * (1 + std::fabs(*d)))
            << first.text.toStdString() << " at " << x;
        ++compared;
    }
    EXPECT_GT(compared, 10) << first.text.toStdString();
}

struct Interval {
    bool closed_left = false, closed_right = false;
    double left = -INFINITY, right = INFINITY;
    bool contains(double x) const {
        return (closed_left ? x >= left : x > left) && (closed_right ? x <= right : x < right);
    }
};

std::optional<Interval> interval_on(const LogLine& line) {
    QString t = line.reading.section(QLatin1Char(':'), 1).trimmed();
    if (t.size() < 5) return std::nullopt;
    Interval i;
    i.closed_left = t.front() == QLatin1Char('[');
    i.closed_right = t.back() == QLatin1Char(']');
    const QStringList ends = t.mid(1, t.size() - 2).split(QLatin1Char(';'));
    if (ends.size() != 2) return std::nullopt;
    if (!ends[0].contains(QStringLiteral("←"))) {
        const auto v = log_value(ends[0]);
        if (!v) return std::nullopt;
        i.left = *v;
    }
    if (!ends[1].contains(QStringLiteral("→"))) {
        const auto v = log_value(ends[1]);
        if (!v) return std::nullopt;
        i.right = *v;
    }
    return i;
}

class LogEquations : public MultiTopicTest {
protected:
    void open_mode(bool equation, int level) {
        selection.solve_as_equation = equation;
        open(1, 11, level);
    }
};

TEST_F(LogEquations, TheSolutionSolvesTheEquationAndNoneIsMissed) {
    bool negative_a = false, low_c = false, rejected = false, natural = false;
    for (int level = 0; level <= 2; ++level) {
        open_mode(true, level);
        for (int seed = 1; seed <= kSeeds; ++seed) {
            SCOPED_TRACE(::testing::Message() << "level " << level << " seed " << seed);
            seed_random(static_cast<quint32>(seed));
            work();
            ASSERT_TRUE(worker().finished);
            const LogEquationExercise& e = worker_as<LogEquationWorker>().exercise();
            const auto lines = log_lines(window->surface().display());
            ASSERT_GE(lines.size(), 4u);
            expect_statement(e, lines.front());
            // "Oplossing:  x = 3/2", for ln also "≈ 0.14".
            const QStringList answer = pieces(lines.back().reading.section(QLatin1Char(':'), 1));
            ASSERT_GE(answer.size(), 2) << lines.back().text.toStdString();
            const auto x = log_value(answer[1]);
            ASSERT_TRUE(x) << lines.back().text.toStdString();
            const auto d = difference(e, *x);
            ASSERT_TRUE(d) << "the solution lies outside the domain";
            EXPECT_NEAR(*d, 0, 1e-9);
            if (answer.size() > 2) {
                EXPECT_NEAR(*log_value(answer[2]), *x, 0.005 + 1e-9);
            }
            // A fine grid: the sign changes only next to the solution.
            std::optional<double> before;
            for (double t = -kReach; t <= kReach; t += kStep) {
                const auto now = difference(e, t);
                if (before && now && (*before < 0) != (*now < 0)) {
                    EXPECT_NEAR(t, *x, 2 * kStep) << "another zero near " << t;
                }
                before = now;
            }
            // A root the sheet rejects solves the product equation outside
            // the domain.
            for (const LogLine& l : lines) {
                if (!l.text.contains(msg(3146))) continue;
                const auto r = log_value(l.reading.section(QLatin1Char(':'), 0, 0).section('=', 1));
                ASSERT_TRUE(r) << l.text.toStdString();
                EXPECT_FALSE(difference(e, *r).has_value());
                EXPECT_NEAR((*r + e.m) * (*r + e.n), std::pow(e.base.value(), e.c), 1e-9);
                rejected = true;
            }
            EXPECT_EQ(rejected || e.form != LogForm::Sum, true);
            negative_a = negative_a || e.a < 0;
            low_c = low_c || (e.form == LogForm::Isolate && e.c <= 0);
            natural = natural || e.form == LogForm::Natural;
        }
    }
    EXPECT_TRUE(negative_a && low_c && rejected && natural);
}

TEST_F(LogEquations, TheIntervalHoldsExactlyThePointsThatSatisfyTheInequality) {
    bool decreasing = false, negative_a = false, boundary_open = false, natural = false;
    for (int level = 0; level <= 2; ++level) {
        open_mode(false, level);
        for (int seed = 1; seed <= kSeeds; ++seed) {
            SCOPED_TRACE(::testing::Message() << "level " << level << " seed " << seed);
            seed_random(static_cast<quint32>(seed));
            work();
            ASSERT_TRUE(worker().finished);
            const LogEquationExercise& e = worker_as<LogEquationWorker>().exercise();
            const auto lines = log_lines(window->surface().display());
            ASSERT_GE(lines.size(), 6u);
            expect_statement(e, lines.front());
            EXPECT_TRUE(lines[1].text.startsWith(msg(3150)));
            ASSERT_TRUE(lines.back().text.startsWith(msg(-59))) << lines.back().text.toStdString();
            const auto interval = interval_on(lines.back());
            ASSERT_TRUE(interval) << lines.back().text.toStdString();
            for (double t = -kReach; t <= kReach; t += kStep) {
                if (std::fabs(t - interval->left) < 1e-6 || std::fabs(t - interval->right) < 1e-6)
                    continue;
                ASSERT_EQ(interval->contains(t), satisfies(e, t))
                    << "at " << t << ": " << lines.back().text.toStdString();
            }
            // Each finite end belongs to the answer exactly when it satisfies
            // the inequality; the domain boundary never does.
            for (const auto& [end, closed] : {std::pair{interval->left, interval->closed_left},
                                              std::pair{interval->right, interval->closed_right}}) {
                if (!std::isfinite(end)) continue;
                EXPECT_EQ(closed, satisfies(e, end)) << lines.back().text.toStdString();
                if (!difference(e, end)) {
                    EXPECT_FALSE(closed);
                    boundary_open = boundary_open || e.relation == Relation::LessEqual ||
                                    e.relation == Relation::GreaterEqual;
                }
            }
            decreasing = decreasing || !e.base.increasing();
            negative_a = negative_a || e.a < 0;
            natural = natural || e.form == LogForm::Natural;
        }
    }
    EXPECT_TRUE(decreasing && negative_a && boundary_open && natural);
}

}  // namespace
}  // namespace cifrala
