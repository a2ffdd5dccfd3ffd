/*
 * Defines and writes the sinusoid that the sinusoid topics share. define_sinusoid draws a random
 * SinusoidExercise under SinusoidChoices. value and radians evaluate it numerically, while the
 * exact parts stay fractions. sinusoid_factor, sinusoid_argument and sinusoid_formula build the
 * written form, each one wrapping the one before.
 */
#include "practice/multitopic/topics/sinusoid_exercise.h"

#include <cmath>
#include <cstdlib>

#include "util/format.h"
#include "util/random.h"

namespace cifrala {

using namespace exact;

Fraction SinusoidExercise::period() const {
    // 2/(p/q) = 2q/p.
    return quotient(whole(2), factor);
}

double SinusoidExercise::radians(const Fraction& c) const {
    return c.value() * (pi_with_factor ? 1.0 : M_PI);
}

double SinusoidExercise::value(double x) const {
    // b is the factor, multiplied by π when pi goes with the factor. The shift goes through
    // radians() so that both cases measure x the same way.
    const double b = factor.value() * (pi_with_factor ? M_PI : 1.0);
    const double u = b * (x - radians(shift));
    return a * (cosine ? std::cos(u) : std::sin(u)) + d;
}

SinusoidExercise define_sinusoid(const SinusoidChoices& choices) {
    SinusoidExercise s;
    s.cosine = choices.cosine_too && random(2) == 1;
    s.a = 1 + random(5);
    if (choices.negative_too && random(2) == 1) s.a = -s.a;
    s.d = random(11) - 5;
    // A period of 2/3, 4/3 or 8/3 seconds would not be a wave's period.
    do {
        s.factor = rational(1 + random(4), 1 + random(4));
    } while (choices.waves && s.factor.p == 3);
    const Fraction period = s.period();
    // The shift: a part of the period, brought back into [0, T).
    int parts = 1;
    if (choices.waves) {
        static const int wave_parts[] = {1, 2, 4};
        parts = wave_parts[random(3)];
    } else if (s.factor.p < s.factor.q) {
        static const int short_parts[] = {1, 2, 3, 4, 6, 8};
        parts = short_parts[random(6)];
    } else {
        parts = 1 + random(6);
    }
    Fraction c = quotient(period, whole(parts));
    // c = T/parts is at most T, so only parts = 1 enters the loop, and it turns T into 0.
    while (!less(c, period))
        c = difference(c, period);
    s.shift = c;
    // Waves always put pi with the factor, write decimals and use t as the variable.
    s.pi_with_factor = choices.waves || random(2) == 1;
    s.decimals = choices.waves;
    if (choices.waves) s.variable = QLatin1Char('t');
    return s;
}

Formula sinusoid_factor(const SinusoidExercise& s) {
    if (s.pi_with_factor) return pi_multiple(s.factor);
    if (s.factor == Fraction{1, 1}) return {};
    return number(s.factor);
}

Formula sinusoid_argument(const SinusoidExercise& s) {
    const QString x(s.variable);
    Formula f = sinusoid_factor(s);
    // With no shift the argument is just factor and variable, as in "2x".
    if (s.shift.p == 0) {
        f << x;
        return f;
    }
    Formula inner = formula(x);
    inner << plus_term(position(s.at(s.shift.abs())), !s.shift.negative());
    // Without a factor, "x - c" stands on its own without brackets.
    if (is_empty(f)) return inner;
    f << bracketed(inner);
    return f;
}

Formula sinusoid_formula(const SinusoidExercise& s, int structure) {
    Formula wave = formula(s.cosine ? QStringLiteral("cos") : QStringLiteral("sin"));
    wave << bracketed(sinusoid_argument(s));
    Formula f;
    // Structure 2 with d ≠ 0 writes d first and turns a's sign into the operator.
    if (structure == 2 && s.d != 0) {
        f << int_to_text(s.d);
        f << (s.a < 0 ? QStringLiteral(" - ") : QStringLiteral(" + "))
          << coefficient_text(std::abs(s.a)) << wave;
        return f;
    }
    f << coefficient_text(s.a) << wave;
    if (s.d != 0) f << plus_term(number(whole(std::abs(s.d))), s.d < 0);
    return f;
}

}  // namespace cifrala
