/*
 * Makes and works power equations. The generator draws an exercise for the level, and
 * PowerEquationWorker::start clears the solutions, opens the rows and builds them through add_row.
 * Each row pairs a hint message with a lambda that writes one line of the worked solution. The
 * solutions and the exact flag are worked out before any row is added, and the lambdas capture
 * what they need by value, so each row writes those values as they stood when it was made. Whole
 * exponents and the real-exponent form go through separate row builders.
 */
#include "practice/multitopic/topics/power_equations.h"

#include <cmath>

#include "practice/multitopic/topics/exact_value.h"
#include "practice/multitopic/topics/level_ranges.h"
#include "practice/multitopic/topics/solving_texts.h"
#include "practice/multitopic/topics/solving_writing.h"
#include "text/messages.h"
#include "util/random.h"

namespace cifrala {

using namespace solving_messages;

namespace {

// Drawn with random(6), so a factor of 1 comes up twice as often as each of 2 to 5.
constexpr int kFactors[] = {1, 1, 2, 3, 4, 5};
// A right-hand side with a fractional or negative exponent is written as a
// decimal when it ends within this many decimals.
constexpr int kMostDecimals = 4;

// Repeated multiplication, so n = 0 or a negative n gives 1.
qint64 power_of(qint64 base, int n) {
    qint64 v = 1;
    for (int i = 0; i < n; ++i)
        v *= base;
    return v;
}

// The whole n-th root of v >= 0, when there is one.
std::optional<qint64> whole_root(qint64 v, int n) {
    // The floating-point root may land just beside the true whole root, so the rounded guess and
    // its two neighbours are all checked exactly. For v = 1000 and n = 3 the guess is 10, 9, 10
    // and 11 are tried, and 10³ = 1000 gives 10. The search starts at 0 at the lowest.
    const auto guess = static_cast<qint64>(std::llround(std::pow(static_cast<double>(v), 1.0 / n)));
    for (qint64 k = std::max<qint64>(0, guess - 1); k <= guess + 1; ++k)
        if (power_of(k, n) == v) return k;
    return std::nullopt;
}

// The size comes from draw_between(lo, hi), and random(2) picks the sign, giving each sign one
// chance in two.
int signed_between(int lo, int hi) {
    const int v = draw_between(lo, hi);
    return random(2) == 1 ? -v : v;
}

// The exponents of the real-exponent equations, and how far the base t of
// an exact exercise (x = t^q, a·x^(p/q) = a·t^p) may go.
struct RealExponent {
    int p, q, most_base;
};
// Seven entries, to match random(7) in real_exponent_exercise. The exponent is r = p/q, and each r
// here ends within four decimals, so it can be written as a decimal.
constexpr RealExponent kRealExponents[] = {{3, 2, 6}, {5, 2, 3},   {1, 2, 9}, {3, 4, 3},
                                           {6, 5, 3}, {-2, 1, 10}, {-1, 2, 9}};

// Half the time the exercise is made exact by choosing c = a·t^p, or a / t^|p| when p is negative,
// so that x = t^q. For r = 3/2, t = 4 and a = 2, c = 2·64 = 128, and x^(3/2) = 64 gives x = 16 =
// 4². Otherwise c is a whole number from 2 to 60, or a tenth from 0.1 to 4.0 when the exponent is
// negative.
PowerEquationExercise real_exponent_exercise() {
    PowerEquationExercise e;
    e.form = PowerEquationExercise::RealExponent;
    const RealExponent& r = kRealExponents[random(7)];
    e.r = rational(r.p, r.q);
    e.a = kFactors[random(6)];
    if (random(2) == 1) {
        const int t = draw_between(2, r.most_base);
        const qint64 tp = power_of(t, std::abs(r.p));
        e.c = rational(e.a) * (r.p > 0 ? rational(tp) : rational(1, tp));
    } else if (r.p > 0) {
        e.c = rational(draw_between(2, 60));
    } else {
        e.c = rational(draw_between(1, 40), 10);
    }
    return e;
}

// A number of the real-exponent equations: a decimal when it ends soon,
// else a fraction.
Formula real_number(const Fraction& q) {
    // terminating_decimal gives an empty text when q does not end within kMostDecimals decimals,
    // and then the fraction form is used.
    const QString t = terminating_decimal(q, kMostDecimals);
    return t.isEmpty() ? number(q) : formula(t);
}

// The factor written in front of a power: nothing for 1, only the minus for -1, and the number
// otherwise.
QString factor_text(int a) {
    if (a == 1) return {};
    if (a == -1) return QStringLiteral("-");
    return whole(a);
}

// The value rounded to `decimals` decimals, as a number.
double rounded(double v, int decimals) {
    // With decimals = 2, 1.2366 becomes 123.66, rounds to 124 and gives 1.24.
    const double scale = std::pow(10.0, decimals);
    return std::round(v * scale) / scale;
}

}  // namespace

std::optional<Fraction> exact_root(const Fraction& q, int n) {
    // Exponents below 1 have no root here, and an even root of a negative number has no real
    // value.
    if (n < 1) return std::nullopt;
    if (q.negative() && n % 2 == 0) return std::nullopt;
    // Numerator and denominator are rooted separately, and both must have whole roots. For 8/27
    // and n = 3 this gives 2/3. For odd n the sign is put back on the numerator.
    const auto top = whole_root(q.abs().p, n);
    const auto bottom = whole_root(q.q, n);
    if (!top || !bottom) return std::nullopt;
    return rational(q.negative() ? -*top : *top, *bottom);
}

PowerEquationExercise generate_power_equation_exercise(int level) {
    PowerEquationExercise e;
    // Level 0 is always the plain form with b = 0 and c = ±a·k^n, so x = ±k comes out exactly, or
    // there is no solution.
    if (level <= 0) {
        e.n = draw_between(2, 5);
        e.a = kFactors[random(6)];
        int k = 1;
        // k is redrawn until k^n is at most 1024. For n = 5, k = 5 gives 3125 and is drawn again,
        // while k = 4 gives exactly 1024 and is kept.
        do {
            k = draw_between(1, 5);
        } while (power_of(k, e.n) > 1024);
        // A negative c is drawn one time in eight for an even n, since that case has no solution,
        // and one time in two for an odd n.
        const bool negative = e.n % 2 == 0 ? random(8) == 0 : random(2) == 1;
        e.c = rational(e.a * (negative ? -1 : 1) * power_of(k, e.n));
        return e;
    }
    // At level 2, half of the exercises take the real-exponent form. The rest are shifted at level
    // 2 and plain at level 1.
    if (level >= 2 && random(2) == 1) return real_exponent_exercise();
    e.form = level >= 2 ? PowerEquationExercise::Shifted : PowerEquationExercise::Plain;
    // An even power equal to a negative number is kept now and then, not
    // as often as the signs would give it.
    for (;;) {
        e.n = draw_between(2, 6);
        e.a = signed_between(2, 6);
        e.b = signed_between(1, 30);
        e.c = rational(draw_between(-40, 120));
        if (e.form == PowerEquationExercise::Shifted) e.p = signed_between(1, 6);
        // In the plain form, c = b would leave a·xⁿ = 0 and the bare answer x = 0, so it is drawn
        // again.
        if (e.form == PowerEquationExercise::Plain && e.c == rational(e.b)) continue;
        // A negative value under an even power is kept only when random(8) gives 0, that is, one
        // draw in eight.
        if (e.n % 2 == 0 && e.power_value().negative() && random(8) != 0) continue;
        return e;
    }
}

void PowerEquationWorker::generate(const TopicChoices& choices) {
    // The decimals chosen in the window become the number of rounding places.
    start(generate_power_equation_exercise(choices.level), choices.decimals);
}

// Gives the explanation the exponent n and whether the exercise has the real-exponent form.
QVariantMap PowerEquationWorker::explanation_values() const {
    return {
        {QStringLiteral("n"), exercise.n},
        {QStringLiteral("real_exponent"), exercise.form == PowerEquationExercise::RealExponent}};
}

void PowerEquationWorker::start(const PowerEquationExercise& e, int places) {
    exercise = e;
    // The places are clamped to 0..8. The solutions are reset before begin_rows, and both come
    // before any add_row, so earlier rows and solutions are not left in place.
    decimals = std::clamp(places, 0, 8);
    solutions.clear();
    exact_solutions = true;
    begin_rows();
    if (e.form == PowerEquationExercise::RealExponent) {
        make_real_exponent_rows();
    } else {
        make_whole_exponent_rows();
    }
}

void PowerEquationWorker::make_whole_exponent_rows() {
    // A copy of the exercise, so the row lambdas below can capture it by value.
    const PowerEquationExercise e = exercise;
    const bool shifted = e.form == PowerEquationExercise::Shifted;
    // When shifted, the unknown is x - p, built by linear_formula(1, -p). The power puts it in
    // brackets before the exponent n is added.
    const Formula unknown = shifted ? linear_formula(1, -e.p) : formula(QStringLiteral("x"));
    Formula power = shifted ? bracketed(unknown) : unknown;
    power << power_piece(formula(whole(e.n)));
    const Fraction K = e.power_value();
    const bool even = e.n % 2 == 0;

    // The values of the unknown (x, or x - p).
    std::vector<Fraction> exact_values;
    std::vector<double> values;
    // An even power cannot equal a negative number, so no value is added, and values stays empty.
    const bool none = even && K.negative();
    // K = 0 gives the single value 0, even for an even exponent.
    if (K.p == 0) {
        exact_values.push_back(rational(0));
    } else if (!none) {
        const std::optional<Fraction> root = exact_root(K, e.n);
        // In the order of the roots: the root, then minus the root.
        if (root) {
            exact_values.push_back(*root);
            if (even) exact_values.push_back(-*root);
        } else {
            const double v = std::pow(std::fabs(K.value()), 1.0 / e.n);
            values.push_back(K.negative() ? -v : v);
            if (even) values.push_back(-v);
        }
    }
    // In the exact case values starts out empty here, so it ends up the same size and order as
    // exact_values. The rows below rely on that when they read both vectors with one index.
    for (const Fraction& v : exact_values)
        values.push_back(v.value());
    // The solutions count as exact when an exact value was found, and also when there is no
    // solution at all.
    exact_solutions = !exact_values.empty() || values.empty();
    for (double v : values)
        solutions.push_back(v + (shifted ? e.p : 0));

    // The exercise line. b is written as a joining sign followed by its absolute value, and the
    // line is left out when b is 0.
    add_row(0, [this, e, power] {
        Formula f = formula(factor_text(e.a), power);
        if (e.b != 0) f << joining_sign(e.b < 0, false) << whole(std::abs(e.b));
        write_here(f << QStringLiteral(" = ") << number(e.c));
    });
    // Each of these rows appears only when its step changes something: b going to the other side,
    // then the division by a.
    if (e.b != 0)
        add_row(kRemoveNumber, [this, e, power] {
            write_line(formula(factor_text(e.a), power)
                       << QStringLiteral(" = ") << number(e.c - rational(e.b)));
        });
    if (e.a != 1)
        add_row(kDivideByFactor, [this, power, K] {
            write_line(Formula(power) << QStringLiteral(" = ") << number(K));
        });

    // Writes the n-th root of K without working it out, optionally with a minus in front, for the
    // root rows.
    const auto root_of_K = [e, K](bool negative) {
        Formula f;
        if (negative) f << QStringLiteral("-");
        f << root_piece(number(K), e.n);
        return f;
    };
    // With no solution the sheet ends after the explanation, so neither the value row nor the
    // shift row is added.
    if (none) {
        add_row(kEvenNegative, [this] {
            write_line(formula(msg(kEvenPowerNeverNegative)));
            write_line(formula(msg(kSoNoNumber)), 0.6);
        });
        return;
    }
    if (K.p == 0) {
        add_row(kPowerIsZero,
                [this, unknown] { write_line(Formula(unknown) << QStringLiteral(" = 0")); });
    } else if (even) {
        add_row(kEvenPositive, [this, unknown, root_of_K] {
            write_line(Formula(unknown) << QStringLiteral(" = ") << root_of_K(false) << or_text()
                                        << unknown << QStringLiteral(" = ") << root_of_K(true));
        });
    } else {
        add_row(kOddExponent, [this, unknown, root_of_K] {
            write_line(Formula(unknown) << QStringLiteral(" = ") << root_of_K(false));
        });
    }
    if (K.p != 0) {
        // Copied into locals so the lambda captures these values by value. exact_values[i] is read
        // only in the exact case, where both vectors have the same size.
        const bool exact = exact_solutions;
        const int places = decimals;
        add_row(exact ? kWorkOutValue : kRoundOff,
                [this, unknown, exact_values, values, exact, places] {
                    Formula f;
                    for (size_t i = 0; i < values.size(); ++i) {
                        if (i > 0) f << or_text();
                        f << unknown;
                        if (exact) {
                            f << QStringLiteral(" = ") << number(exact_values[i]);
                        } else {
                            f << QStringLiteral(" ≈ ") << rounded_text(values[i], places);
                        }
                    }
                    write_line(f);
                });
    }
    if (!shifted) return;
    const int p = e.p;
    const bool exact = exact_solutions;
    const int places = decimals;
    // Writes each solution as p plus or minus the value and then the sum, for example x = 3 + 2 =
    // 5. A zero value gives only x = p. When rounded, the value is rounded first: p = 3 and -1.414
    // with 2 places give x ≈ 3 - 1.41 = 1.59.
    add_row(kAddShift, [this, p, exact_values, values, exact, places] {
        Formula f;
        for (size_t i = 0; i < values.size(); ++i) {
            if (i > 0) f << or_text();
            if (exact) {
                const Fraction v = exact_values[i];
                f << QStringLiteral("x = ") << whole(p);
                if (v.p != 0)
                    f << joining_sign(v.negative(), false) << number(v.abs())
                      << QStringLiteral(" = ") << number(v + rational(p));
            } else {
                const double v = rounded(values[i], places);
                f << QStringLiteral("x ≈ ") << whole(p) << joining_sign(v < 0, false)
                  << rounded_text(std::fabs(v), places) << QStringLiteral(" = ")
                  << rounded_text(v + p, places);
            }
        }
        write_line(f);
    });
}

void PowerEquationWorker::make_real_exponent_rows() {
    const PowerEquationExercise e = exercise;
    const Fraction K = e.power_value();
    Formula power = formula(QStringLiteral("x"));
    // The exponent is shown as a decimal, such as x^1.5.
    power << power_piece(formula(terminating_decimal(e.r, kMostDecimals)));
    // x = K^(1/r) = K^(q/p).
    std::optional<Fraction> value;
    {
        const bool negative = e.r.negative();
        const Fraction base = negative ? rational(1) / K : K;
        if (const std::optional<Fraction> root = exact_root(base, e.r.abs().p)) {
            Fraction v = rational(1);
            for (int i = 0; i < e.r.q; ++i)
                v = v * *root;
            value = v;
        }
    }
    // The floating-point value is always worked out; it is the only solution, since x > 0.
    const double x = std::pow(K.value(), 1.0 / e.r.value());
    solutions = {x};
    exact_solutions = value.has_value();

    // The exercise line carries the condition x > 0, which makes a single solution possible.
    add_row(0, [this, e, power] {
        write_here(formula(factor_text(e.a), power)
                   << QStringLiteral(" = ") << real_number(e.c) << QStringLiteral("      (x > 0)"));
    });
    if (e.a != 1)
        add_row(kDivideByFactor, [this, power, K] {
            write_line(Formula(power) << QStringLiteral(" = ") << real_number(K));
        });
    // Writes x = K to the power ±1/|r|, with |r| as a decimal in the denominator of the exponent.
    // A fraction K that cannot be written as a short decimal is bracketed, so the exponent covers
    // the whole fraction.
    add_row(kRealExponent, [this, e, K] {
        Formula exponent;
        if (e.r.negative()) exponent << QStringLiteral("-");
        exponent << fraction_piece(formula(QStringLiteral("1")),
                                   formula(terminating_decimal(e.r.abs(), kMostDecimals)));
        Formula base = real_number(K);
        if (!K.is_whole() && terminating_decimal(K, kMostDecimals).isEmpty())
            base = bracketed(base);
        write_line(formula(QStringLiteral("x = "), base) << power_piece(exponent));
    });
    const int places = decimals;
    add_row(value ? kWorkOutValue : kRoundOff, [this, value, x, places] {
        if (value) {
            write_line(formula(QStringLiteral("x = "), real_number(*value)));
        } else {
            write_line(formula(QStringLiteral("x ≈ ") + rounded_text(x, places)));
        }
    });
}

}  // namespace cifrala
