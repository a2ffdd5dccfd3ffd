// Worked derivatives end simplified as a teacher writes them: factoring a
// polynomial keeps its value, cancelling leaves no common factor (checked
// with a Euclidean algorithm of its own), the examples of the quotient rule
// and of the logarithm end cancelled, every negative factor after a dot is
// in brackets and every line begins "f(x) = " or "f'(x) = ". That every
// line is the derivative is the business of differentiation_math_test.
#include <gtest/gtest.h>

#include <cmath>

#include "formula/display_reader.h"
#include "practice/multitopic/multitopic_fixture.h"
#include "practice/multitopic/topics/chain_rule.h"
#include "practice/multitopic/topics/factored.h"
#include "practice/multitopic/topics/two_quadratics.h"
#include "util/random.h"

namespace cifrala {
namespace {

using testing::kDifferentiation;
using testing::MultiTopicTest;

using Real = std::vector<double>;

Real real(const Coefficients& c) {
    return Real(c.begin(), c.end());
}

void trim(Real& p) {
    double scale = 0;
    for (double v : p)
        scale = std::max(scale, std::fabs(v));
    while (!p.empty() && std::fabs(p.back()) <= 1e-9 * std::max(1.0, scale))
        p.pop_back();
}

// The degree of the greatest common divisor of two polynomials, by Euclid's
// algorithm on real coefficients.
int common_degree(Real a, Real b) {
    trim(a);
    trim(b);
    while (!b.empty()) {
        while (a.size() >= b.size() && !a.empty()) {
            const double q = a.back() / b.back();
            const size_t shift = a.size() - b.size();
            for (size_t i = 0; i < b.size(); ++i)
                a[shift + i] -= q * b[i];
            a.pop_back();
            trim(a);
        }
        std::swap(a, b);
    }
    return static_cast<int>(a.size()) - 1;
}

long long whole_content(const Coefficients& c) {
    long long g = 0;
    for (long long v : c)
        g = std::gcd(g, std::llabs(v));
    return g;
}

Coefficients random_polynomial(int degree) {
    Coefficients c(static_cast<size_t>(degree) + 1);
    for (long long& v : c)
        v = static_cast<long long>(random(13)) - 6;
    if (c.back() == 0) c.back() = 3;
    return c;
}

TEST(Factored, AProductKeepsItsValueAndItsFactorsArePrimitive) {
    seed_random(5);
    for (int i = 0; i < 3000; ++i) {
        const Coefficients c = random_polynomial(static_cast<int>(random(3)));
        const Product p = factorise(c);
        EXPECT_EQ(expanded(p), c);
        for (const PolynomialFactor& f : p.factors) {
            EXPECT_EQ(whole_content(f.p), 1);
            EXPECT_GT(f.p.back(), 0);
            EXPECT_NE(f.p.front(), 0);
        }
        EXPECT_EQ(expanded(squared(p)), expanded(factorise(expanded(squared(p)))));
    }
    // 5x^2 - 5x = 5x(x - 1); 2x^2 + 5x + 2 = (2x + 1)(x + 2).
    const Product p = factorise({0, -5, 5});
    EXPECT_EQ(p.number, 5);
    EXPECT_EQ(p.x_power, 1);
    ASSERT_EQ(p.factors.size(), 1u);
    EXPECT_EQ(p.factors[0].p, (Coefficients{-1, 1}));
    EXPECT_EQ(factorise({2, 5, 2}).factors.size(), 2u);
    EXPECT_EQ(factorise({1, 0, 1}).factors.size(), 1u);  // x^2 + 1 stays whole
}

TEST(Factored, CancellingKeepsTheValueAndLeavesNothingInCommon) {
    seed_random(6);
    int cancelled = 0;
    for (int i = 0; i < 3000; ++i) {
        const Coefficients top = random_polynomial(static_cast<int>(random(3)));
        Coefficients bottom = random_polynomial(1 + static_cast<int>(random(2)));
        const Product b = squared(factorise(bottom));
        const Cancelled c = cancel(factorise(top), b);
        const Coefficients t2 = expanded(c.top), b2 = expanded(c.bottom);
        ASSERT_FALSE(b2.empty());
        EXPECT_GT(b2.back(), 0);
        // top/bottom = t2/b2: top·b2 = t2·bottom².
        const Coefficients full = expanded(b);
        for (double x : {-2.5, -0.7, 0.3, 1.9}) {
            const auto at = [x](const Coefficients& p) {
                double v = 0;
                for (size_t k = p.size(); k-- > 0;)
                    v = v * x + static_cast<double>(p[k]);
                return v;
            };
            EXPECT_NEAR(at(top) * at(b2), at(t2) * at(full),
                        1e-6 * (1 + std::fabs(at(top) * at(b2))));
        }
        EXPECT_EQ(common_degree(real(t2), real(b2)), 0);
        EXPECT_EQ(std::gcd(whole_content(t2), whole_content(b2)), 1);
        if (c.any) ++cancelled;
    }
    EXPECT_GT(cancelled, 200);
}

class Simplified : public MultiTopicTest {
protected:
    QString last_line() {
        const auto lines = read_lines(window->surface().display());
        return lines.empty() ? QString() : lines.back().text();
    }
    QStringList sheet() { return read_line_texts(window->surface().display()); }
    template <typename W, typename E>
    void work_given(const E& e) {
        window->Button1Click();
        window->surface().clearimage();
        auto& w = worker_as<W>();
        w.start(e);
        w.show_step();
        while (window->step_available())
            window->Button2Click();
    }
};

TEST_F(Simplified, TheQuotientRuleCancelsAndWritesTheSquareOfASingleTermOut) {
    open(11, 9, 1);
    // (x^2 - 2)/(-3x^2): -12x/(-3x^2)^2 = -12x/(9x^4) = -4/(3x^3).
    work_given<QuotientRuleWorker>(TwoQuadratics{1, 0, -2, -3, 0, 0});
    EXPECT_TRUE(last_line().endsWith(QStringLiteral("= - 4/3x^3"))) << last_line().toStdString();
    EXPECT_TRUE(last_line().contains(QStringLiteral("- 12x/9x^4"))) << last_line().toStdString();
    // (2x^2 + 3)/(5x^2 - 5x): ... /(5x^2-5x)^2 with the 5x cancelled.
    const TwoQuadratics q{0, 7, 0, 5, -5, 0};  // 7x/(5x^2 - 5x) = 7/(5(x - 1))
    work_given<QuotientRuleWorker>(q);
    EXPECT_TRUE(last_line().endsWith(QStringLiteral("= - 7/(5(x-1)^2)")))
        << last_line().toStdString();
    // Nothing in common and no single term: the collected line ends it.
    work_given<QuotientRuleWorker>(TwoQuadratics{1, 0, 1, 1, 0, 2});
    EXPECT_TRUE(last_line().endsWith(QStringLiteral("/((x^2+2)^2)"))) << last_line().toStdString();
    EXPECT_FALSE(simplified_quotient(TwoQuadratics{1, 0, 1, 1, 0, 2}).needed);
}

TEST_F(Simplified, TheLogarithmsFractionIsCancelled) {
    open(14, 3, 1);
    // (-2x + 3)·ln(2x - 3): -2·ln(2x-3) + 2(-2x+3)/(2x-3) = -2·ln(2x-3) - 2.
    ChainExercise e;
    e.category = 3;
    e.A = -2, e.B = 3, e.C = 2, e.D = -3, e.n = 0;
    work_given<ChainRuleWorker>(e);
    EXPECT_TRUE(last_line().endsWith(QStringLiteral("= -2·ln(2x-3) - 2")))
        << last_line().toStdString();
    // (-3x + 3)·2log(6x + 6): -18(x - 1)/(6(x + 1)·ln(2)) = -3(x - 1)/((x + 1)·ln(2)).
    e.A = -3, e.B = 3, e.C = 6, e.D = 6, e.n = 2;
    work_given<ChainRuleWorker>(e);
    EXPECT_TRUE(last_line().endsWith(QStringLiteral("- (3(x-1))/((x+1)·ln(2))")))
        << last_line().toStdString();
    // Nothing in common: no simplifying step.
    e.A = 1, e.B = 1, e.C = 1, e.D = 2, e.n = 0;
    EXPECT_FALSE(logarithm_fraction(e).reduced.any);
}

// Over every differentiation topic and level: no "·" before a minus sign,
// and every line begins with its function.
TEST_F(Simplified, NegativeFactorsAreBracketedAndEveryLineHasItsLead) {
    for (const auto& code : kDifferentiation) {
        for (int level = 0; level <= 2; ++level) {
            open(code.topic, code.category, level);
            for (int seed = 1; seed <= 60; ++seed) {
                seed_random(static_cast<quint32>(seed));
                work();
                for (const QString& line : sheet()) {
                    SCOPED_TRACE(line.toStdString());
                    EXPECT_FALSE(line.contains(QStringLiteral("·-")));
                    EXPECT_TRUE(line.startsWith(QStringLiteral("f(x) =")) ||
                                line.startsWith(QStringLiteral("f'(x) =")) ||
                                line.startsWith(QStringLiteral("=")))
                        << "category " << code.category << " seed " << seed;
                }
            }
        }
    }
}

}  // namespace
}  // namespace cifrala
