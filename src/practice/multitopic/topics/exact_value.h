#pragma once
// The numbers that the worked equations and inequalities write: a fraction,
// or (a + b·√r)/d with r free of squares, as the quadratic formula gives
// them; the real zeros of a quadratic with whole coefficients in that form;
// and how such a number is written, exactly or rounded.
#include <QString>
#include <vector>

#include "practice/multitopic/formula_pieces.h"
#include "practice/multitopic/topics/terms.h"

namespace cifrala {

struct ExactValue {
    qint64 a = 0;  // the whole part of the numerator
    qint64 b = 0;  // the root's factor; 0: a fraction
    qint64 r = 1;  // under the root: free of squares, above 1 when b != 0
    qint64 d = 1;  // the denominator, above 0; gcd(a, b, d) = 1

    double value() const;
    bool is_rational() const { return b == 0; }
    bool is_whole() const { return b == 0 && d == 1; }
    Fraction fraction() const { return cifrala::rational(a, d); }  // a rational value
    bool operator==(const ExactValue&) const = default;
};

ExactValue as_exact(const Fraction& q);
// (a + b·√radicand)/d with the squares taken out of the radicand and the
// whole reduced (d != 0, radicand >= 0).
ExactValue exact_root_form(qint64 a, qint64 b, qint64 radicand, qint64 d);

// The real zeros of A x² + B x + C, smallest first: none, one (D = 0 or a
// linear equation when A is 0) or two. A and B both 0 give none.
std::vector<ExactValue> exact_zeros(qint64 A, qint64 B, qint64 C);

// How a number is written: exactly (a whole number, "-" and a stacked
// fraction, a root form), or, when `exact` is off and the number is not
// whole, with `decimals` decimals: a fraction that ends within them as its
// decimal text, anything else rounded (and then `approximate` is set).
struct WrittenValue {
    Formula formula;
    bool approximate = false;
};
WrittenValue written(const ExactValue& v, bool exact, int decimals = 2);
Formula exact_formula(const ExactValue& v);
// The value with exactly `decimals` decimals and the locale's separator
// ("-0,00" is written "0,00").
QString rounded_text(double v, int decimals);
// The rational as a decimal text when it ends within `most` decimals
// (empty when it does not).
QString terminating_decimal(const Fraction& q, int most);

}  // namespace cifrala
