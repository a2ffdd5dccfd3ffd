/*
 * Generates exercises that apply the logarithm rules to expressions with only numbers and an exact
 * answer, each with a worked script. Every generator picks its numbers so the argument works out
 * to a power of the base. It then writes the steps: write the argument as g^k, put that into the
 * logarithm, and read off k. generate_log_rules chooses the generator from the level, and
 * LogRulesWorker keeps the current exercise.
 */
#include "practice/multitopic/topics/logarithm_rules.h"

#include "practice/multitopic/topics/logarithm_workers.h"

#include <cmath>
#include <numeric>

#include "practice/multitopic/topics/level_ranges.h"
#include "practice/multitopic/topics/logarithm_texts.h"
#include "util/random.h"

namespace cifrala {

using namespace logarithm_messages;
using namespace logs;

namespace {

constexpr int kBases[] = {2, 3, 5, 10};
// Upper bound on the numbers put inside a logarithm.
constexpr qint64 kLargestArgument = 1000;

int draw_base() {
    return kBases[random(4)];
}

qint64 ipow(qint64 g, int k) {
    qint64 out = 1;
    for (int i = 0; i < k; ++i)
        out *= g;
    return out;
}

LogBase base_of(int g) {
    return LogBase{Rational(g)};
}

Formula equals(const Formula& f) {
    return formula(QStringLiteral("= "), f);
}

Formula then_equals(const Formula& f) {
    return formula(QStringLiteral(" = "), f);
}

Formula asked(const Formula& f) {
    Formula out = f;
    out << " = ?";
    return out;
}

// g^k as the exercise writes a number: whole, a decimal for base 10, else
// a fraction.
Formula value_of_power(int g, int k) {
    // Non-negative powers are written whole with grouped digits; a negative power of 10 becomes a
    // decimal with -k places, e.g. 10^-2 with two; other bases give 1 over g^-k.
    if (k >= 0) return formula(grouped_text(ipow(g, k)));
    if (g == 10) return formula(decimal_text(std::pow(10.0, k), -k));
    return number(Rational(1, ipow(g, -k)));
}

Formula power_of_base(int g, const Rational& k) {
    return power(whole_text(g), k);
}

// The argument g^m times the n-th root of g^j (m = 0: the root alone), or
// one over the root.
Formula root_argument(int g, int m, int n, int j, bool reciprocal) {
    // j = 1 puts g itself under the root, otherwise the number g^j.
    Formula radicand = j == 1 ? formula(whole_text(g)) : formula(whole_text(ipow(g, j)));
    Formula f;
    // A blank keeps the root sign's hook clear of the number before it.
    if (m == 1) f << whole_text(g) << " ";
    f << root_piece(radicand, n);
    if (!reciprocal) return f;
    // The reciprocal form puts 1 over the whole argument.
    Formula one;
    one << fraction_piece(formula(QStringLiteral("1")), f);
    return one;
}

// The same argument written as powers of g, step by step.
Formula root_as_powers(int g, int m, int n, int j, bool reciprocal) {
    // Example g = 2, m = 1, n = 3, j = 2: 2 ∛4 = 2 ∛(2²) = 2¹·2^(2/3) = 2^(5/3).
    const Rational e(j, n);
    Formula f;
    // The radicand is rewritten as a power of g only when it is not g itself.
    if (j > 1) {
        Formula inner;
        inner << root_piece(power_of_base(g, Rational(j)), n);
        if (m == 1) inner = formula(whole_text(g) + QLatin1Char(' '), inner);
        f << " = ";
        if (reciprocal) {
            f << fraction_piece(formula(QStringLiteral("1")), inner);
        } else {
            f << inner;
        }
    }
    Formula powers;
    if (m == 1) powers << power_of_base(g, Rational(1)) << kTimes;
    powers << power_of_base(g, e);
    f << " = ";
    if (reciprocal) {
        f << fraction_piece(formula(QStringLiteral("1")), powers);
    } else {
        f << powers;
    }
    // The exponents are combined in a last step only when there is something to combine: the extra
    // factor g, or the 1 over.
    const Rational value = reciprocal ? -e : e + Rational(m);
    if (reciprocal || m == 1) f << " = " << power_of_base(g, value);
    return f;
}

LogRulesExercise definition() {
    LogRulesExercise e;
    e.rule = LogRule::Definition;
    const int g = draw_base();
    int k = 0;
    // One exercise in ten keeps k = 0, the logarithm of 1.
    if (random(10) != 0) {
        do {
            k = draw_between(-3, 5);
        } while (k == 0 || ipow(g, std::abs(k)) > kLargestArgument);
    }
    const LogBase b = base_of(g);
    const Formula a = value_of_power(g, k);
    e.expression = logarithm(b, a);
    e.value = Rational(k);
    Script& s = e.script;
    s.line(asked(e.expression));
    s.row(kPowerOfBase).line(a);
    // A negative k is shown as 1 over g^-k before the power with the negative exponent.
    if (k < 0) {
        // A decimal (base 10) is first written as a fraction; any other
        // base's argument is that fraction already.
        if (g == 10) s.more(then_equals(number(Rational(1, ipow(g, -k)))));
        s.more(formula(QStringLiteral(" = "))
               << fraction_piece(formula(QStringLiteral("1")), power_of_base(g, Rational(-k))));
    }
    s.more(then_equals(power_of_base(g, Rational(k))));
    s.row(kReplaceArgument)
        .line(e.expression)
        .more(then_equals(logarithm(b, power_of_base(g, Rational(k)))));
    s.row(kLogOfPower).then(then_equals(number(e.value)));
    return e;
}

// log p + log q with p q = 10^k, neither a power of 10.
LogRulesExercise product() {
    LogRulesExercise e;
    e.rule = LogRule::Product;
    const int k = draw_between(1, 3);
    int a = 0, b = 0;
    do {
        a = draw_between(0, k);
        b = draw_between(0, k);
    } while (a == b);
    // p = 2^a·5^b and q = 2^(k-a)·5^(k-b) multiply to 10^k, and a ≠ b keeps both from being a
    // power of 10, e.g. k = 2, a = 0, b = 1 gives 5 and 20, product 100.
    const qint64 p = ipow(2, a) * ipow(5, b), q = ipow(2, k - a) * ipow(5, k - b);
    const LogBase ten = base_of(10);
    e.expression = logarithm(ten, Rational(p));
    e.expression << " + " << logarithm(ten, Rational(q));
    e.value = Rational(k);
    Script& s = e.script;
    s.line(asked(e.expression));
    s.row(kSumOfLogs).line(equals(logarithm(ten, formula(whole_text(p) + kTimes + whole_text(q)))));
    s.row(kWorkOutArgument)
        .line(equals(logarithm(ten, Rational(p * q))))
        .more(then_equals(logarithm(ten, power_of_base(10, Rational(k)))));
    s.row(kLogOfPower).then(then_equals(number(e.value)));
    return e;
}

// log p - log q with p = q g^k (or the other way round for a negative k).
LogRulesExercise quotient() {
    LogRulesExercise e;
    e.rule = LogRule::Quotient;
    const int g = draw_base();
    int q = 0, k = 0;
    do {
        q = draw_between(2, 9);
        // One exercise in four has k = -1 or -2; otherwise k is 1..3.
        k = random(4) == 0 ? -draw_between(1, 2) : draw_between(1, 3);
    } while (power_of(q, g) || q * ipow(g, std::abs(k)) > kLargestArgument);
    const qint64 big = q * ipow(g, std::abs(k));
    // For a negative k the larger number comes second, so first / second is g^k either way, e.g. g
    // = 3, q = 2, k = -1: log 2 - log 6 = log(1/3) = -1.
    const qint64 first = k > 0 ? big : q, second = k > 0 ? q : big;
    const LogBase b = base_of(g);
    e.expression = logarithm(b, Rational(first));
    e.expression << " - " << logarithm(b, Rational(second));
    e.value = Rational(k);
    Script& s = e.script;
    s.line(asked(e.expression));
    s.row(kDifferenceOfLogs)
        .line(equals(
            logarithm(b, formula(whole_text(first) + QStringLiteral(" : ") + whole_text(second)))));
    s.row(kWorkOutArgument)
        .line(equals(logarithm(b, Rational(first, second))))
        .more(then_equals(logarithm(b, power_of_base(g, Rational(k)))));
    s.row(kLogOfPower).then(then_equals(number(e.value)));
    return e;
}

// The log of a root of a power of the base (times the base, or one over it).
LogRulesExercise root_argument_exercise() {
    LogRulesExercise e;
    e.rule = LogRule::RootArgument;
    const int g = draw_base();
    const int n = draw_between(2, 3);
    // j < n keeps the root from being a whole power of g.
    const int j = draw_between(1, n - 1);
    const int m = random(3) == 0 ? 1 : 0;
    // The 1 over is only used without the extra factor g, in one exercise in four.
    const bool reciprocal = m == 0 && random(4) == 0;
    const LogBase b = base_of(g);
    const Formula a = root_argument(g, m, n, j, reciprocal);
    // The same exponent that root_as_powers ends with: j/n + m, or -j/n for the reciprocal.
    const Rational v = reciprocal ? -Rational(j, n) : Rational(j, n) + Rational(m);
    e.expression = logarithm(b, a);
    e.value = v;
    Script& s = e.script;
    s.line(asked(e.expression));
    s.row(kRootAsPower).line(a).more(root_as_powers(g, m, n, j, reciprocal));
    s.row(kReplaceArgument).line(e.expression).more(then_equals(logarithm(b, power_of_base(g, v))));
    s.row(kLogOfPower).then(then_equals(number(v)));
    return e;
}

// n log a + log b (base 10), n log a - log b, or log p - 2 log V(q): a
// factor moves inside, then one rule makes a power of the base.
LogRulesExercise combination() {
    LogRulesExercise e;
    e.rule = LogRule::Combination;
    Script& s = e.script;
    const int pattern = random(3);
    if (pattern == 0) {
        const LogBase ten = base_of(10);
        const int a = random(2) == 0 ? 2 : 5;
        const int n = draw_between(2, 3);
        // b = (10/a)^n, so a^n·b = 10^n, e.g. a = 2, n = 3: 8·125 = 1000.
        qint64 b = ipow(10, n) / ipow(a, n);
        int k = n;
        // One exercise in three multiplies b by 10 when it stays at most 1000, which raises the
        // answer by one: a = 2, n = 2 gives 4·250 = 1000.
        if (random(3) == 0 && b * 10 <= kLargestArgument) {
            b *= 10;
            ++k;
        }
        const qint64 an = ipow(a, n);
        const Formula factor = formula(whole_text(n) + kTimes, logarithm(ten, Rational(a)));
        // Either order of the two terms; pair keeps that order in every step.
        const bool factor_first = random(2) == 0;
        e.expression = factor_first ? factor : logarithm(ten, Rational(b));
        e.expression << " + " << (factor_first ? logarithm(ten, Rational(b)) : factor);
        e.value = Rational(k);
        const Formula inside = logarithm(ten, power(whole_text(a), Rational(n)));
        const auto pair = [&](const Formula& x) {
            Formula f = factor_first ? x : logarithm(ten, Rational(b));
            f << " + " << (factor_first ? logarithm(ten, Rational(b)) : x);
            return f;
        };
        s.line(asked(e.expression));
        s.row(kFactorInside)
            .line(equals(pair(inside)))
            .more(then_equals(pair(logarithm(ten, Rational(an)))));
        // The product is written in the order of the terms.
        const qint64 first = factor_first ? an : b, second = factor_first ? b : an;
        s.row(kSumOfLogs)
            .line(equals(logarithm(ten, formula(whole_text(first) + kTimes + whole_text(second)))));
        s.row(kWorkOutArgument)
            .line(equals(logarithm(ten, Rational(an * b))))
            .more(then_equals(logarithm(ten, power_of_base(10, Rational(k)))));
        s.row(kLogOfPower).then(then_equals(number(e.value)));
        return e;
    }
    const int g = draw_base();
    const LogBase b = base_of(g);
    if (pattern == 1) {
        // n log(q g) - log(q^n) = n.
        int q = 0, n = 0;
        do {
            q = draw_between(2, 9);
            n = random(3) == 0 ? 3 : 2;
        } while (std::gcd(q, g) != 1 || ipow(q * g, n) > 10000);
        // (q·g)^n divided by q^n is exactly g^n, e.g. g = 2, q = 3, n = 2: 2·log 6 - log 9 =
        // log(36 : 9) = log 4 = 2.
        const qint64 a = q * g, an = ipow(a, n), qn = ipow(q, n);
        e.expression = formula(whole_text(n) + kTimes, logarithm(b, Rational(a)));
        e.expression << " - " << logarithm(b, Rational(qn));
        e.value = Rational(n);
        s.line(asked(e.expression));
        Formula inside = logarithm(b, power(whole_text(a), Rational(n)));
        inside << " - " << logarithm(b, Rational(qn));
        Formula worked = logarithm(b, Rational(an));
        worked << " - " << logarithm(b, Rational(qn));
        s.row(kFactorInside).line(equals(inside)).more(then_equals(worked));
        s.row(kDifferenceOfLogs)
            .line(equals(
                logarithm(b, formula(grouped_text(an) + QStringLiteral(" : ") + whole_text(qn)))));
        s.row(kWorkOutArgument)
            .line(equals(logarithm(b, Rational(an / qn))))
            .more(then_equals(logarithm(b, power_of_base(g, Rational(n)))));
        s.row(kLogOfPower).then(then_equals(number(e.value)));
        return e;
    }
    // log p - 2 log V(q) with p = q g^k.
    int q = 0, k = 0;
    do {
        q = draw_between(2, 9);
        k = draw_between(1, 2);
    } while (power_of(q, g) || q * ipow(g, k) > 500);
    const qint64 p = q * ipow(g, k);
    Formula root;
    root << root_piece(formula(whole_text(q)));
    e.expression = logarithm(b, Rational(p));
    e.expression << " - 2" << kTimes << logarithm(b, root);
    e.value = Rational(k);
    s.line(asked(e.expression));
    Formula inside = logarithm(b, Rational(p));
    inside << " - " << logarithm(b, power(in_brackets(root), Rational(2)));
    Formula worked = logarithm(b, Rational(p));
    worked << " - " << logarithm(b, Rational(q));
    s.row(kFactorInside).line(equals(inside)).more(then_equals(worked));
    s.row(kDifferenceOfLogs)
        .line(equals(logarithm(b, formula(whole_text(p) + QStringLiteral(" : ") + whole_text(q)))));
    s.row(kWorkOutArgument)
        .line(equals(logarithm(b, Rational(p / q))))
        .more(then_equals(logarithm(b, power_of_base(g, Rational(k)))));
    s.row(kLogOfPower).then(then_equals(number(e.value)));
    return e;
}

// g = h^i and a = h^j: ^g log a = ^h log a / ^h log g = j / i.
LogRulesExercise change_of_base() {
    LogRulesExercise e;
    e.rule = LogRule::ChangeOfBase;
    static constexpr int kHandy[] = {2, 3, 5};
    // The base is g = h^i; a negative i gives 1/h or 1/h².
    static constexpr int kPowers[] = {2, 3, -1, -2};
    int h = 0, i = 0, j = 0;
    do {
        h = kHandy[random(3)];
        i = kPowers[random(4)];
        j = draw_between(1, 6);
    } while (ipow(h, std::abs(i)) > 27 || ipow(h, j) > 243 || (i > 0 && j % i == 0));
    const Rational g = rational_power(Rational(h), i);
    const LogBase base{g};
    const LogBase handy = base_of(h);
    const qint64 a = ipow(h, j);
    e.expression = logarithm(base, Rational(a));
    e.value = Rational(j, i);
    Script& s = e.script;
    s.line(asked(e.expression));
    Formula quotient;
    quotient << fraction_piece(logarithm(handy, Rational(a)), logarithm(handy, g));
    s.row(kOtherBase).line(equals(quotient));
    Formula powers;
    powers << fraction_piece(logarithm(handy, power_of_base(h, Rational(j))),
                             logarithm(handy, power_of_base(h, Rational(i))));
    s.row(kPowerOfBase).line(equals(powers));
    Formula result;
    result << fraction_piece(formula(whole_text(j)), formula(whole_text(i)));
    // A negative denominator is worked out: 3 over -1 is -3.
    if (i < 0) result << " = " << number(e.value);
    s.row(kLogOfPower).then(then_equals(result));
    return e;
}

}  // namespace

LogRulesExercise generate_log_rules(int level) {
    // Levels below 0 count as 0; level 1 picks product, quotient or root evenly; higher levels
    // split evenly between combination and change of base.
    if (level <= 0) return definition();
    if (level == 1) {
        switch (random(3)) {
            case 0:
                return product();
            case 1:
                return quotient();
            default:
                return root_argument_exercise();
        }
    }
    return random(2) == 0 ? combination() : change_of_base();
}

LogRulesWorker::LogRulesWorker(StepHost& host)
    : ScriptedWorker(host), exercise_(std::make_unique<LogRulesExercise>()) {}

LogRulesWorker::~LogRulesWorker() = default;

void LogRulesWorker::generate(const TopicChoices& choices) {
    *exercise_ = generate_log_rules(choices.level);
    start(exercise_->script);
}

QVariantMap LogRulesWorker::explanation_values() const {
    // The rule goes to the explanation as the integer value of its enum.
    return {{QStringLiteral("rule"), static_cast<int>(exercise_->rule)}};
}

}  // namespace cifrala
