#include "practice/multitopic/topics/exact_values.h"

#include <cstdlib>

#include "util/format.h"

namespace cifrala::exact {

namespace {

QString text_of(long long n) {
    return int_to_text(static_cast<qint64>(n));
}

// |c| with the sign in front, followed by `unit` (left out behind 1).
Formula times_unit(const Rational& c, const Formula& unit) {
    Formula f;
    if (c.p == 0) return formula(QStringLiteral("0"));
    if (c.negative()) f << QStringLiteral("-");
    const Rational a = c.abs();
    if (!(a == Rational{1, 1})) f << number(a);
    f << unit;
    return f;
}

}  // namespace

Rational whole(long long n) {
    return rational(n, 1);
}

Rational sum(const Rational& a, const Rational& b) {
    return rational(static_cast<long long>(a.p) * b.q + static_cast<long long>(b.p) * a.q,
                    static_cast<long long>(a.q) * b.q);
}

Rational difference(const Rational& a, const Rational& b) {
    return a - b;
}

Rational product(const Rational& a, const Rational& b) {
    return a * b;
}

Rational quotient(const Rational& a, const Rational& b) {
    return rational(static_cast<long long>(a.p) * b.q, static_cast<long long>(a.q) * b.p);
}

Rational negative(const Rational& a) {
    return {-a.p, a.q};
}

bool less(const Rational& a, const Rational& b) {
    return static_cast<long long>(a.p) * b.q < static_cast<long long>(b.p) * a.q;
}

bool is_zero(const Rational& a) {
    return a.p == 0;
}

long long floor_of(const Rational& a) {
    const long long p = a.p, q = a.q;
    return p >= 0 ? p / q : -((-p + q - 1) / q);
}

long long ceil_of(const Rational& a) {
    return -floor_of(negative(a));
}

Formula pi_multiple(const Rational& c) {
    return times_unit(c, formula(QStringLiteral("π")));
}

Formula surd(const Rational& c, int root) {
    if (root <= 1) return number(c);
    Formula radical;
    radical << root_piece(formula(text_of(root)));
    return times_unit(c, radical);
}

QString decimal_text(const Rational& c) {
    return format_fixed(c.value(), 6);
}

Formula position(const Position& p) {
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
