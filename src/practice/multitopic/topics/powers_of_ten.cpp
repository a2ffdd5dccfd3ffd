/*
 * Builds a PowerOfTenExercise for the level together with its worked Script of hint rows and
 * lines; the worker then plays that script back. easy writes a power of ten as a number and
 * rewrites it as 10^k. roots turns a product of a power and a root of ten into a single power
 * using the exponent rules. any_number writes a number or growth factor as 10^(log N) with a
 * rounded logarithm. The worker keeps its exercise behind a pointer, replaces it in generate and
 * hands its script to start.
 */
#include "practice/multitopic/topics/powers_of_ten.h"

#include "practice/multitopic/topics/logarithm_workers.h"

#include <cmath>

#include "practice/multitopic/topics/level_ranges.h"
#include "practice/multitopic/topics/logarithm_texts.h"
#include "text/messages.h"
#include "util/random.h"

namespace cifrala {

using namespace logarithm_messages;
using namespace logs;

namespace {

// Exponents in "Eenvoudig" lie in -6..6.
constexpr int kLargestExponent = 6;
// Decimals of log N: three for a number, four for a growth factor (whose
// logarithm is small).
constexpr int kNumberDecimals = 3;
constexpr int kFactorDecimals = 4;
// A growth factor is shown with two decimals, as d/100 with d in 80..120.
constexpr int kFactorShown = 2;
constexpr int kStartValues[] = {50, 100, 200, 250, 500, 1000};

// Repeated multiplication; k ≤ 0 gives 1. Exponents here are at most 6, so qint64 easily holds the
// result.
qint64 ipow(qint64 g, int k) {
    qint64 out = 1;
    for (int i = 0; i < k; ++i)
        out *= g;
    return out;
}

const QString kTen = QStringLiteral("10");

Formula ten_to(const Rational& e) {
    return power(kTen, e);
}

Formula ten_to(const Formula& e) {
    Formula f = formula(kTen);
    f << power_piece(e);
    return f;
}

Formula over_one(const Formula& bottom) {
    Formula f;
    f << fraction_piece(formula(QStringLiteral("1")), bottom);
    return f;
}

// 10^k as a number: whole (grouped), or a decimal.
QString number_of(int k) {
    // For example, k = 3 gives the grouped whole 1000, and k = -3 gives 0,001 with three decimals.
    return k >= 0 ? grouped_text(ipow(10, k)) : decimal_text(std::pow(10.0, k), -k);
}

Formula exercise_line(const Formula& what) {
    return formula(msg(kWriteAsPowerOfTen) + QStringLiteral("   "), what);
}

PowerOfTenExercise easy() {
    PowerOfTenExercise e;
    e.level = 0;
    int k = 0;
    // k is 0 (the number 1) only when random(12) returns 0; otherwise k is redrawn until it is
    // nonzero in -6..6.
    if (random(12) != 0) {
        do {
            k = draw_between(-kLargestExponent, kLargestExponent);
        } while (k == 0);
    }
    e.exponent = Rational(k);
    const Formula n = formula(number_of(k));
    Script& s = e.script;
    s.line(exercise_line(n));
    // With k = 3: 1000 = 10·10·10, then = 10^3 after counting the factors. k = 0 becomes 10/10 =
    // 10^1/10^1 = 10^(1-1) = 10^0, and a negative k becomes 0,001 = 1/1000 = 1/10^3 = 10^-3.
    if (k >= 2) {
        QString tens = kTen;
        for (int i = 1; i < k; ++i)
            tens += kTimes + kTen;
        s.row(kCountZeros).line(formula(number_of(k) + QStringLiteral(" = ") + tens));
        s.row(kCountFactors).then(formula(QStringLiteral(" = "), ten_to(e.exponent)));
    } else if (k == 1) {
        s.row(kCountZeros).line(formula(QStringLiteral("10 = "), ten_to(e.exponent)));
    } else if (k == 0) {
        Formula f = formula(QStringLiteral("1 = "));
        f << fraction_piece(formula(kTen), formula(kTen)) << " = "
          << fraction_piece(ten_to(Rational(1)), ten_to(Rational(1)));
        s.row(kCountZeros).line(f);
        s.row(kSubtractExponents)
            .line(formula(QStringLiteral("= "), ten_to(formula(QStringLiteral("1-1")))))
            .more(formula(QStringLiteral(" = "), ten_to(e.exponent)));
    } else {
        Formula f = formula(number_of(k) + QStringLiteral(" = "));
        f << over_one(formula(grouped_text(ipow(10, -k)))) << " = "
          << over_one(ten_to(Rational(-k)));
        s.row(kCountZeros).line(f);
        s.row(kDenominatorNegative).then(formula(QStringLiteral(" = "), ten_to(e.exponent)));
    }
    return e;
}

// 10^m times the n-th root of 10^j, or one over that root.
PowerOfTenExercise roots() {
    PowerOfTenExercise e;
    e.level = 1;
    // j/n is never whole: a square root takes j = 1 or 3, a cube root j = 1 or 2. The reciprocal
    // form occurs only with m = 0, so no factor stands before it.
    const int m = draw_between(-2, 2);
    const int n = draw_between(2, 3);
    const int j = n == 2 ? (random(2) == 0 ? 1 : 3) : draw_between(1, 2);
    const bool reciprocal = m == 0 && random(3) == 0;
    const Rational root_exponent(j, n);
    // For example, m = 2, n = 2, j = 3: 100·√1000 goes to 10^2·(10^3)^(1/2), then 10^2·10^(3/2),
    // then 10^(2 + 3/2), then 10^(7/2).
    e.exponent = reciprocal ? -root_exponent : root_exponent + Rational(m);

    Formula factor;
    // A blank keeps the root sign's hook clear of the dot before it.
    if (m != 0) factor << number_of(m) << kTimes << " ";
    Formula root;
    root << root_piece(formula(number_of(j)), n);
    Formula given = factor;
    given << root;
    if (reciprocal) given = over_one(root);

    Formula factor_power;
    if (m != 0) factor_power << ten_to(Rational(m)) << kTimes;
    // In the reciprocal case factor_power is empty, and root_part is put under 1 instead.
    const auto with_factor = [&](const Formula& root_part) {
        Formula f = factor_power;
        f << root_part;
        return reciprocal ? over_one(root_part) : f;
    };
    Formula root_power;
    // A root of 10 itself is written directly as 10^(1/n), with no bracketed power and no step
    // that multiplies exponents.
    if (j > 1) {
        root_power << in_brackets(ten_to(Rational(j))) << power_piece(exponent(Rational(1, n)));
    } else {
        root_power << ten_to(Rational(1, n));
    }

    Script& s = e.script;
    s.line(exercise_line(given));
    s.row(kRootAsPower).line(given).more(formula(QStringLiteral(" = "), with_factor(root_power)));
    if (j > 1)
        s.row(kMultiplyExponents)
            .line(formula(QStringLiteral("= "), with_factor(ten_to(root_exponent))));
    if (m != 0) {
        Formula sum = exponent(Rational(m));
        sum << " + " << exponent(root_exponent);
        s.row(kAddExponents).line(formula(QStringLiteral("= "), ten_to(sum)));
        s.row(kWorkOutExponent).line(formula(QStringLiteral("= "), ten_to(e.exponent)));
    }
    if (reciprocal)
        s.row(kDenominatorNegative).line(formula(QStringLiteral("= "), ten_to(e.exponent)));
    return e;
}

PowerOfTenExercise any_number() {
    PowerOfTenExercise e;
    e.level = 2;
    // Either a growth factor d/100 with d in 80..120 other than 100, or a whole number in 2..999,
    // redrawn while power_of(n, 10) holds.
    e.growth_factor = random(2) == 0;
    QString shown;
    if (e.growth_factor) {
        int d = 0;
        do {
            d = draw_between(80, 120);
        } while (d == 100);
        e.number = d / 100.0;
        shown = decimal_text(e.number, kFactorShown);
    } else {
        int n = 0;
        do {
            n = draw_between(2, 999);
        } while (power_of(n, 10));
        e.number = n;
        shown = whole_text(n);
    }
    // A growth factor's logarithm is small, e.g. log 0,87 ≈ -0,0605, so it gets four decimals.
    const int decimals = e.growth_factor ? kFactorDecimals : kNumberDecimals;
    const double x = std::log10(e.number);
    const QString x_text = decimal_text(x, decimals);
    Script& s = e.script;
    s.line(exercise_line(formula(shown)));
    Formula solve = ten_to(formula(QStringLiteral("x")));
    solve << " = " << shown << kImplies << "x = log " << shown << equals_or_approx(x, decimals)
          << x_text;
    s.row(kLogOfNumber).line(solve);
    s.row(kNumberIsPower)
        .line(formula(shown + equals_or_approx(x, decimals), ten_to(formula(x_text))));
    // On a further draw, a growth factor also gets a start value b and the line N = b·g^t ≈
    // b·(10^x)^t = b·10^(xt), where x is the rounded logarithm.
    if (e.growth_factor && random(2) == 0) {
        e.start_value = kStartValues[random(6)];
        const QString b = whole_text(e.start_value);
        Formula f = formula(QStringLiteral("N = ") + b + kTimes + shown);
        f << power_piece(formula(QStringLiteral("t"))) << kApprox << b << kTimes
          << in_brackets(ten_to(formula(x_text))) << power_piece(formula(QStringLiteral("t")))
          << " = " << b << kTimes << ten_to(formula(x_text + QStringLiteral("t")));
        s.row(kIntoTheFormula).line(f);
    }
    return e;
}

}  // namespace

// A level below 0 is treated as 0, and any level above 1 as "Expert".
PowerOfTenExercise generate_power_of_ten(int level) {
    if (level <= 0) return easy();
    if (level == 1) return roots();
    return any_number();
}

// The constructor makes an empty exercise, so explanation_values has something to read before the
// first generate.
PowersOfTenWorker::PowersOfTenWorker(StepHost& host)
    : ScriptedWorker(host), exercise_(std::make_unique<PowerOfTenExercise>()) {}

PowersOfTenWorker::~PowersOfTenWorker() = default;

void PowersOfTenWorker::generate(const TopicChoices& choices) {
    *exercise_ = generate_power_of_ten(choices.level);
    start(exercise_->script);
}

// Only the level is passed on to the explanation.
QVariantMap PowersOfTenWorker::explanation_values() const {
    return {{QStringLiteral("level"), exercise_->level}};
}

}  // namespace cifrala
