#pragma once
// A sinusoid y = a f(b(x - c)) + d as the sinusoid topics draw it
// (define_sinusoide): f sin or cos, a amplitude factor, b = p/q with p and q
// from 1 to 4, the shift c a fraction of the period in [0, T), and pi either
// in the factor (x a plain number, b = p/q pi) or with the shift (x measured
// in multiples of pi). Also how the worksheet writes it.
#include "practice/multitopic/formula_pieces.h"
#include "practice/multitopic/topics/exact_values.h"

namespace cifrala {

struct SinusoidExercise {
    bool cosine = false;
    int a = 1;
    int d = 0;
    Fraction factor{1, 1};  // p/q
    Fraction shift{0, 1};   // c: in multiples of pi unless pi_with_factor
    bool pi_with_factor = false;
    bool decimals = false;  // plain positions written as decimals (the waves)
    QChar variable = QLatin1Char('x');

    // 2q/p: the period, in multiples of pi unless pi_with_factor.
    Fraction period() const;
    // A position on the first axis.
    exact::Position at(const Fraction& c) const { return {c, !pi_with_factor, decimals}; }
    // The function's value in x (radians).
    double value(double x) const;
    // x (a position) in radians.
    double radians(const Fraction& c) const;
};

struct SinusoidChoices {
    bool cosine_too = false;    // sin or cos with equal chance
    bool negative_too = false;  // a negated with chance 1/2
    bool waves = false;         // pi with the factor, periods and shifts with short decimals
};

// A new sinusoid from the program's random source.
SinusoidExercise define_sinusoid(const SinusoidChoices& choices);

// b: "p/q" (left out when 1) followed by "π" when pi goes with the factor.
Formula sinusoid_factor(const SinusoidExercise& s);
// b(x - c): "2x", "x - ¼π", "⅔π(x - 1)".
Formula sinusoid_argument(const SinusoidExercise& s);
// a f(b(x - c)) + d, or d + a f(b(x - c)) for structure 2.
Formula sinusoid_formula(const SinusoidExercise& s, int structure = 1);

}  // namespace cifrala
