// "Logaritmen (1)", "Logaritmen (2)" and "Schrijf als 10-macht" checked as
// mathematics: every line read back from the worksheet is evaluated with
// the expression engine and keeps the value of the exercise; exact results
// are exact, rounded ones are right to their last decimal; the special
// cases of each level occur.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <cmath>

#include "practice/multitopic/log_reading.h"
#include "practice/multitopic/multitopic_fixture.h"
#include "practice/multitopic/topics/logarithm_rewriting.h"
#include "practice/multitopic/topics/logarithm_rules.h"
#include "practice/multitopic/topics/logarithm_workers.h"
#include "practice/multitopic/topics/powers_of_ten.h"
#include "util/random.h"

namespace cifrala {
namespace {

using testing::log_lines;
using testing::log_value;
using testing::LogLine;
using testing::MultiTopicTest;
using testing::pieces;

// Each level is worked with seeds 1 to kSeeds, so each of the three tests below works 450
// exercises.
constexpr int kSeeds = 150;

// The tolerance is relative to b, but never tighter than absolute: for b = 0 the difference may be
// at most 1e-9, and for b = 1000 at most 1e-6.
bool near(double a, double b, double relative = 1e-9) {
    return std::fabs(a - b) <= relative * std::max(1.0, std::fabs(b));
}

// The values of a line's pieces at x (the pieces that are expressions).
std::vector<double> values_of(const LogLine& line, double x = 1.0) {
    // Pieces that are empty, hold a '?' or that log_value cannot evaluate are dropped, so the
    // result can be shorter than the line's pieces and can be empty.
    std::vector<double> out;
    for (const QString& p : pieces(line.reading)) {
        if (p.isEmpty() || p.contains(QLatin1Char('?'))) continue;
        if (const auto v = log_value(p, x)) out.push_back(*v);
    }
    return out;
}

// A whole number or a fraction, as the reader reads it.
bool exact_text(const QString& piece) {
    // After the spaces are removed, the piece must be an optional minus and then either digits or
    // "((digits)/(digits))". For example "-((3)/(4))" passes and "0.75" fails.
    static const QRegularExpression exact(QStringLiteral("^-?(\\d+|\\(\\(\\d+\\)/\\(\\d+\\)\\))$"));
    QString t = piece;
    t.remove(QLatin1Char(' '));
    return exact.match(t).hasMatch();
}

class Logarithms : public MultiTopicTest {};

// Each of the three levels is worked with kSeeds seeds. The flags and the rule set are gathered
// over all of these runs, so the checks at the end only ask that each special case occurs
// somewhere.
TEST_F(Logarithms, RulesKeepTheValueOnEveryLineAndEndExact) {
    bool negative = false, fraction = false, zero = false;
    std::set<LogRule> rules;
    for (int level = 0; level <= 2; ++level) {
        // Topic code 30 in category 11 at the given level is opened once, before its seeds.
        open(30, 11, level);
        for (int seed = 1; seed <= kSeeds; ++seed) {
            SCOPED_TRACE(::testing::Message() << "level " << level << " seed " << seed);
            // Seeding right before work() ties each exercise to its seed, and SCOPED_TRACE names
            // the level and seed of any failure.
            seed_random(static_cast<quint32>(seed));
            work();
            ASSERT_TRUE(worker().finished);
            const auto lines = log_lines(window->surface().display());
            ASSERT_GE(lines.size(), 3u);
            // The reference value is the first piece of the first line, evaluated at the default x
            // = 1. The ASSERT stops the run if it does not evaluate, so that *first is safe to use
            // below.
            const auto first = log_value(pieces(lines[0].reading).front());
            ASSERT_TRUE(first) << lines[0].text.toStdString();
            for (const LogLine& l : lines) {
                const std::vector<double> v = values_of(l);
                ASSERT_FALSE(v.empty()) << l.text.toStdString();
                // Every piece on a line must equal that line's first piece.
                for (double x : v)
                    EXPECT_TRUE(near(x, v.front())) << l.text.toStdString();
                // Lines about the logarithm keep its value; the others work
                // out its argument.
                if (l.reading.contains(QLatin1String("log")) || l.reading.startsWith('=')) {
                    EXPECT_TRUE(near(v.front(), *first)) << l.text.toStdString();
                }
            }
            // The last piece of the last line is the result, and it must be written as a whole
            // number or a fraction.
            const QString result = pieces(lines.back().reading).back();
            EXPECT_TRUE(exact_text(result)) << lines.back().text.toStdString();
            const auto& e = worker_as<LogRulesWorker>().exercise();
            // The exercise's own rational value must equal the value read from the sheet.
            EXPECT_TRUE(near(logs::real(e.value), *first));
            rules.insert(e.rule);
            negative = negative || *first < 0;
            fraction = fraction || !e.value.whole();
            zero = zero || e.value == Rational(0);
        }
    }
    // All six rules must occur, and so must a negative, a fractional and a zero value.
    EXPECT_EQ(rules.size(), 6u);
    EXPECT_TRUE(negative && fraction && zero);
}

TEST_F(Logarithms, RewritingEndsWithOneLogarithmOfTheSameValue) {
    std::set<Rewriting> kinds;
    bool red = false, natural = false, fraction = false;
    for (int level = 0; level <= 2; ++level) {
        // Topic code 29 in category 11.
        open(29, 11, level);
        for (int seed = 1; seed <= kSeeds; ++seed) {
            SCOPED_TRACE(::testing::Message() << "level " << level << " seed " << seed);
            seed_random(static_cast<quint32>(seed));
            work();
            ASSERT_TRUE(worker().finished);
            const auto& e = worker_as<RewritingWorker>().exercise();
            kinds.insert(e.kind);
            const auto lines = log_lines(window->surface().display());
            ASSERT_GE(lines.size(), 2u);
            const QString given = pieces(lines[0].reading).front();
            // Evaluating at three values of x checks that the pieces agree as expressions in x,
            // not only at a single point.
            for (double x : {0.7, 1.9, 3.3}) {
                const auto first = log_value(given, x);
                ASSERT_TRUE(first) << lines[0].text.toStdString();
                for (const LogLine& l : lines) {
                    for (const QString& p : pieces(l.reading)) {
                        if (p.isEmpty()) continue;
                        const auto v = log_value(p, x);
                        // Every non-empty piece must evaluate. Only the last piece of a line
                        // holding "≈" gets the looser bound.
                        ASSERT_TRUE(v) << p.toStdString();
                        // The calculator's answer is right to its three decimals.
                        const bool rounded = l.reading.contains(QStringLiteral("≈")) &&
                                             p == pieces(l.reading).back();
                        if (rounded) {
                            // A bound of 0.0005 is half a unit of the third decimal. For example,
                            // 1.23449 written as 1.234 is off by 0.00049 and passes.
                            EXPECT_LE(std::fabs(*v - *first), 0.0005 + 1e-12)
                                << l.text.toStdString();
                        } else {
                            EXPECT_TRUE(near(*v, *first)) << l.text.toStdString();
                        }
                    }
                }
                // The calculator is needed: no fraction with a small denominator.
                if (e.kind == Rewriting::Calculator) {
                    // The value times d must be more than 1e-6 away from a whole number for d from
                    // 1 to 12. For example, the value 0.5 fails at d = 2.
                    for (int d = 1; d <= 12; ++d)
                        EXPECT_GT(std::fabs(*first * d - std::round(*first * d)), 1e-6);
                }
                // The last piece is converted with log_engine_text before "log" and "ln" are
                // counted. Together they must occur exactly once.
                if (e.kind == Rewriting::Numbers || e.kind == Rewriting::LooseNumber) {
                    // One logarithm, and not a whole number.
                    const QString last =
                        testing::log_engine_text(pieces(lines.back().reading).back());
                    EXPECT_EQ(last.count(QLatin1String("log")) + last.count(QLatin1String("ln")), 1)
                        << lines.back().text.toStdString();
                    EXPECT_GT(std::fabs(*first - std::round(*first)), 1e-9);
                    // A fraction counts as seen when the last piece holds ")/(".
                    fraction = fraction || last.contains(QLatin1String(")/("));
                }
            }
            for (const LogLine& l : lines)
                red = red || l.red;
            EXPECT_EQ(red || e.kind != Rewriting::LooseNumber, true);
            natural = natural || e.base.natural;
        }
    }
    // All four kinds of rewriting must occur over the levels and seeds.
    EXPECT_EQ(kinds.size(), 4u);
    EXPECT_TRUE(red && natural && fraction);
}

TEST_F(Logarithms, TenToTheWrittenExponentIsTheNumber) {
    bool one = false, ten = false, below_one = false, formula = false;
    for (int level = 0; level <= 2; ++level) {
        // Topic code 32 in category 11.
        open(32, 11, level);
        for (int seed = 1; seed <= kSeeds; ++seed) {
            SCOPED_TRACE(::testing::Message() << "level " << level << " seed " << seed);
            seed_random(static_cast<quint32>(seed));
            work();
            ASSERT_TRUE(worker().finished);
            const auto& e = worker_as<PowersOfTenWorker>().exercise();
            const auto lines = log_lines(window->surface().display());
            ASSERT_GE(lines.size(), 2u);
            // The given number is the text after the last ':' of the first line, trimmed. For
            // example, "...: 250" gives "250".
            const QString given = lines[0].reading.section(QLatin1Char(':'), -1).trimmed();
            const auto n = log_value(given);
            ASSERT_TRUE(n) << lines[0].text.toStdString();
            // Three decimals for a number, four for a growth factor.
            const double allowed =
                level < 2 ? 1e-12 : std::pow(10.0, e.growth_factor ? 0.00005 : 0.0005) - 1;
            for (size_t i = 1; i < lines.size(); ++i) {
                const LogLine& l = lines[i];
                // Lines holding 'x' or 't' are left out here. Lines with 't' are checked through
                // the formula below.
                if (l.reading.contains(QLatin1Char('x')) || l.reading.contains(QLatin1Char('t')))
                    continue;  // the unknown exponent and the formula, below
                for (const QString& p : pieces(l.reading)) {
                    if (p.isEmpty()) continue;
                    const auto v = log_value(p);
                    ASSERT_TRUE(v) << l.text.toStdString();
                    EXPECT_TRUE(near(*v, *n, allowed + 1e-12)) << l.text.toStdString();
                }
            }
            // The last piece of the last line without a 't' must be written as a power of ten,
            // "10^(".
            QString last_text;
            for (const LogLine& l : lines)
                if (!l.reading.contains(QLatin1Char('t'))) last_text = pieces(l.reading).back();
            EXPECT_TRUE(last_text.startsWith(QLatin1String("10^("))) << last_text.toStdString();
            // A positive start value means a formula line. Its four pieces are compared at t = 1,
            // 5 and 10.
            if (e.start_value > 0) {
                formula = true;
                const QStringList f = pieces(lines.back().reading);
                ASSERT_EQ(f.size(), 4);
                // The exponent's four decimals, t times over.
                for (double t : {1.0, 5.0, 10.0})
                    for (int k = 2; k < 4; ++k)
                        EXPECT_TRUE(near(*log_value(f[k], t), *log_value(f[1], t),
                                         std::pow(10.0, 0.00005 * t) - 1 + 1e-12));
            }
            // Exact comparisons are used here. A number below one only counts when it occurs at
            // level 2.
            one = one || *n == 1;
            ten = ten || *n == 10;
            below_one = below_one || (level == 2 && *n < 1);
        }
    }
    EXPECT_TRUE(one && ten && below_one && formula);
}

}  // namespace
}  // namespace cifrala
