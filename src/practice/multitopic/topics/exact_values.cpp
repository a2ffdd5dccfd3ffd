/*
 * Implements the exact-value helpers declared in the header. The arithmetic widens numerators and
 * denominators to long long before handing them to rational. The floor and ceiling work from the
 * integer parts. The formula writers for multiples of pi, surds and axis positions all pass
 * through times_unit, which puts the sign, the coefficient and the unit in that order.
 */
#include "practice/multitopic/topics/exact_values.h"

#include <cstdlib>

#include "util/format.h"

namespace cifrala::exact {

namespace {

QString text_of(long long n) {
    return int_to_text(static_cast<qint64>(n));
}

// |c| with the sign in front, followed by `unit` (left out behind 1).
Formula times_unit(const Fraction& c, const Formula& unit) {
    Formula f;
    // A zero coefficient is written as "0" alone, without the unit, so 0π never appears.
    if (c.p == 0) return formula(QStringLiteral("0"));
    if (c.negative()) f << QStringLiteral("-");
    const Fraction a = c.abs();
    // The sign is already written, so only |c| is printed, and a coefficient of 1 is left out: c =
    // -1 with π gives "-π", and c = 2 gives "2π".
    if (!(a == Fraction{1, 1})) f << number(a);
    f << unit;
    return f;
}

}  // namespace

Fraction whole(long long n) {
    return rational(n, 1);
}

Fraction sum(const Fraction& a, const Fraction& b) {
    // Cross-multiplies, for example 1/2 + 1/3 → (1·3 + 1·2)/(2·3) = 5/6.
    return rational(static_cast<long long>(a.p) * b.q + static_cast<long long>(b.p) * a.q,
                    static_cast<long long>(a.q) * b.q);
}

Fraction difference(const Fraction& a, const Fraction& b) {
    return a - b;
}

Fraction product(const Fraction& a, const Fraction& b) {
    return a * b;
}

Fraction quotient(const Fraction& a, const Fraction& b) {
    // Multiplies by the reciprocal of b: (1/2)/(3/4) → (1·4)/(2·3) = 4/6.
    return rational(static_cast<long long>(a.p) * b.q, static_cast<long long>(a.q) * b.p);
}

Fraction negative(const Fraction& a) {
    return {-a.p, a.q};
}

bool less(const Fraction& a, const Fraction& b) {
    // Cross-multiplying keeps the order only because the denominators are positive; negative()
    // flips only p, so it keeps q as it is.
    return static_cast<long long>(a.p) * b.q < static_cast<long long>(b.p) * a.q;
}

bool is_zero(const Fraction& a) {
    return a.p == 0;
}

long long floor_of(const Fraction& a) {
    const long long p = a.p, q = a.q;
    // C++ division truncates toward zero, which would round negatives up, so negatives round away
    // from zero instead: -7/2 → -((7 + 2 - 1)/2) = -4.
    return p >= 0 ? p / q : -((-p + q - 1) / q);
}

long long ceil_of(const Fraction& a) {
    // ceil(a) = -floor(-a): for 7/2, floor(-7/2) = -4, so the result is 4.
    return -floor_of(negative(a));
}

Formula pi_multiple(const Fraction& c) {
    return times_unit(c, formula(QStringLiteral("π")));
}

Formula surd(const Fraction& c, int root) {
    // A root of 1 or less has no radical, so only the number is written.
    if (root <= 1) return number(c);
    Formula radical;
    // The radical piece holds the digits of root, and times_unit puts the coefficient in front: c
    // = 1/2 with root 2 gives "½√2".
    radical << root_piece(formula(text_of(root)));
    return times_unit(c, radical);
}

QString decimal_text(const Fraction& c) {
    return format_fixed(c.value(), 6);
}

Formula position(const Position& p) {
    // The pi flag takes precedence over the decimals flag.
    if (p.pi) return pi_multiple(p.c);
    if (p.decimals) return formula(decimal_text(p.c));
    return number(p.c);
}

Formula bracketed_if_negative(const Position& p) {
    return p.c.negative() ? bracketed(position(p)) : position(p);
}

Formula plus_term(const Formula& absolute, bool negative) {
    return formula(negative ? QStringLiteral(" - ") : QStringLiteral(" + "), absolute);
}

}  // namespace cifrala::exact
