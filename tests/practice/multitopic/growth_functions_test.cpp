// "Groeifuncties (eigenschappen)" checked as mathematics: the numbers the
// worksheet ends with are read back and tested against the exercise's data
// with the definitions of the model N = b·g^t (not with the topic's
// formulas): factor and percentage agree, a doubling time or half-life
// satisfies g^T = 2 or 1/2 to its decimals, a factor per another unit
// gives the old one over the periods, a formula from two values passes
// through both.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <cmath>
#include <set>

#include "formula/display_reader.h"
#include "practice/multitopic/multitopic_fixture.h"
#include "practice/multitopic/topics/growth_functions.h"
#include "practice/multitopic/topics/logarithm_workers.h"
#include "text/messages.h"
#include "util/random.h"

namespace cifrala {
namespace {

using testing::MultiTopicTest;

constexpr int kSeeds = 200;

// The numbers of a text, in order ("1.0153" and "1,0153" alike).
std::vector<double> numbers_in(const QString& text) {
    static const QRegularExpression number(QStringLiteral("-?\\d+(?:[.,]\\d+)?"));
    std::vector<double> out;
    for (auto it = number.globalMatch(text); it.hasNext();) {
        QString n = it.next().captured();
        n.replace(QLatin1Char(','), QLatin1Char('.'));
        out.push_back(n.toDouble());
    }
    return out;
}

// The number after "label" on the line.
double number_after(const QString& line, const QString& label) {
    const qsizetype at = line.indexOf(label);
    if (at < 0) return std::nan("");
    const auto n = numbers_in(line.mid(at + label.size()));
    return n.empty() ? std::nan("") : n.front();
}

// The factor and its percentage on "g ≈ 1.0153:  toename van 1.53 % ..."
// agree to their decimals.
void expect_factor_and_percentage(const QString& line, const QString& increase) {
    const double g = number_after(line, QStringLiteral("g"));
    const double percent = number_after(line, QStringLiteral(":"));
    const double signed_percent = line.contains(increase) ? percent : -percent;
    EXPECT_NEAR(signed_percent, (g - 1) * 100, 0.005 + 0.005 + 1e-9) << line.toStdString();
}

// x^power brackets the target when x moves by half its last decimal.
void expect_brackets(double x, double power, double target, const QString& line) {
    const double a = std::pow(x - 0.00005, power) - target;
    const double b = std::pow(x + 0.00005, power) - target;
    EXPECT_LE(a * b, 0) << line.toStdString();
}

class Growth : public MultiTopicTest {};

TEST_F(Growth, TheNumbersFoundAgreeWithTheModel) {
    std::set<GrowthKind> kinds;
    bool decrease = false, half_life = false, from_zero = false, longer = false, shorter = false;
    for (int level = 0; level <= 2; ++level) {
        open(31, 11, level);
        for (int seed = 1; seed <= kSeeds; ++seed) {
            SCOPED_TRACE(::testing::Message() << "level " << level << " seed " << seed);
            seed_random(static_cast<quint32>(seed));
            work();
            ASSERT_TRUE(worker().finished);
            const GrowthExercise& e = worker_as<GrowthWorker>().exercise();
            kinds.insert(e.kind);
            const QStringList lines = read_line_texts(window->surface().display());
            ASSERT_GE(lines.size(), 2);
            const QString& last = lines.back();
            const QString increase = msg(3160);
            switch (e.kind) {
                case GrowthKind::PercentToFactor: {
                    const double shown = numbers_in(lines[1]).back();
                    const double percent = numbers_in(lines[0]).front();
                    EXPECT_NEAR(shown, 1 + (lines[0].contains(increase) ? percent : -percent) / 100,
                                1e-12);
                    EXPECT_NEAR(numbers_in(last).back(), e.g, 1e-12);
                    break;
                }
                case GrowthKind::FactorToPercent: {
                    const double percent = numbers_in(last).front();
                    EXPECT_NEAR(last.contains(increase) ? percent : -percent, (e.g - 1) * 100,
                                1e-9);
                    break;
                }
                case GrowthKind::ReadFormula: {
                    EXPECT_NEAR(number_after(lines[1], QStringLiteral("b =")), e.b, 1e-12);
                    EXPECT_NEAR(number_after(lines[1], QStringLiteral("g =")), e.g, 1e-12);
                    EXPECT_NEAR(numbers_in(last).back(), e.b * std::pow(e.g, e.t), 0.005 + 1e-9);
                    break;
                }
                case GrowthKind::OtherUnit: {
                    // The old factor over the periods, to the four decimals of g.
                    const double g = number_after(last, QStringLiteral("g"));
                    expect_brackets(g, e.longer ? 1.0 / e.periods : e.periods, e.g, last);
                    expect_factor_and_percentage(last, increase);
                    (e.longer ? longer : shorter) = true;
                    break;
                }
                case GrowthKind::DoublingTime: {
                    const double T = number_after(last, QStringLiteral("T"));
                    const double target = e.halving ? 0.5 : 2;
                    // g^T passes the target within the time's two decimals.
                    const double a = std::pow(e.g, T - 0.005) - target;
                    const double b = std::pow(e.g, T + 0.005) - target;
                    EXPECT_LE(a * b, 0) << last.toStdString();
                    EXPECT_TRUE(last.contains(msg(e.halving ? 3168 : 3167)));
                    half_life = half_life || e.halving;
                    break;
                }
                case GrowthKind::TwoValues: {
                    const QStringList f = last.split(QStringLiteral("·"));
                    ASSERT_EQ(f.size(), 2) << last.toStdString();
                    const double b = numbers_in(f[0]).back(), g = numbers_in(f[1]).front();
                    EXPECT_NEAR(b * std::pow(g, e.t1) / e.n1, 1, 1e-3) << last.toStdString();
                    EXPECT_NEAR(b * std::pow(g, e.t2) / e.n2, 1, 1e-3) << last.toStdString();
                    from_zero = from_zero || e.t1 == 0;
                    decrease = decrease || g < 1;
                    break;
                }
                case GrowthKind::FactorFromTime: {
                    const double g = number_after(last, QStringLiteral("g"));
                    expect_brackets(g, e.T, e.halving ? 0.5 : 2, last);
                    expect_factor_and_percentage(last, increase);
                    half_life = half_life || e.halving;
                    break;
                }
            }
        }
    }
    EXPECT_EQ(kinds.size(), 7u);
    EXPECT_TRUE(decrease && half_life && from_zero && longer && shorter);
}

}  // namespace
}  // namespace cifrala
