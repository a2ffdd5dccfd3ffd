/*
 * Does exact fraction arithmetic and builds the Formula pieces that write polynomials, numbers and
 * powers of x. Each binary operator forms its products in long long and passes them to rational,
 * which reduces the result and puts the sign in the numerator. polynomial, factor and plus_factor
 * decide the signs and brackets of terms. number, exponent, x_power and x_root write whole
 * numbers, stacked fractions, superscripts and roots.
 */
#include "practice/multitopic/topics/terms.h"

#include <cstdlib>
#include <numeric>

#include "util/format.h"

namespace cifrala {

namespace {

QString number_text(long long n) {
    return int_to_text(static_cast<qint64>(n));
}

}  // namespace

// Worked example: rational(4, -6) first moves the sign up to get -4/6, then divides by gcd 2 to
// get -2/3. Zero comes out as 0/1. The reduced parts are narrowed back to int.
Fraction rational(long long p, long long q) {
    if (q < 0) {
        p = -p;
        q = -q;
    }
    const long long g = std::gcd(p, q);
    if (g > 1) {
        p /= g;
        q /= g;
    }
    if (p == 0) q = 1;
    return {static_cast<int>(p), static_cast<int>(q)};
}

Fraction operator*(const Fraction& a, const Fraction& b) {
    return rational(static_cast<long long>(a.p) * b.p, static_cast<long long>(a.q) * b.q);
}

Fraction operator-(const Fraction& a, const Fraction& b) {
    return rational(static_cast<long long>(a.p) * b.q - static_cast<long long>(b.p) * a.q,
                    static_cast<long long>(a.q) * b.q);
}

Fraction operator+(const Fraction& a, const Fraction& b) {
    return rational(static_cast<long long>(a.p) * b.q + static_cast<long long>(b.p) * a.q,
                    static_cast<long long>(a.q) * b.q);
}

// Negating the numerator keeps lowest terms and a positive denominator, so no call to rational is
// needed.
Fraction operator-(const Fraction& a) {
    return {-a.p, a.q};
}

// A negative b.p makes the second argument negative, and rational moves that sign up: (1/2)/(-3/4)
// = rational(4, -6) = -2/3.
Fraction operator/(const Fraction& a, const Fraction& b) {
    return rational(static_cast<long long>(a.p) * b.q, static_cast<long long>(a.q) * b.p);
}

QString joining_sign(bool negative, bool first) {
    if (first) return negative ? QStringLiteral("-") : QString();
    return negative ? QStringLiteral(" - ") : QStringLiteral(" + ");
}

int nonzero_terms(const Polynomial& p) {
    int n = 0;
    for (const Term& t : p)
        if (t.coefficient != 0) ++n;
    return n;
}

// Trace: {{2,2},{-3,1},{1,0}} gives "2", "x", superscript 2, then "-3x", then "+1". A constant
// term of 1 still writes "1", because power 0 forces the number.
Formula polynomial(const Polynomial& p) {
    Formula f;
    bool first = true;
    for (const Term& t : p) {
        if (t.coefficient == 0) continue;
        const long long c = std::llabs(static_cast<long long>(t.coefficient));
        // first turns false only after a nonzero term, so leading zero terms never leave a stray
        // "+".
        f << (t.coefficient < 0 ? QStringLiteral("-") : first ? QString() : QStringLiteral("+"));
        if (c != 1 || t.power == 0) f << number_text(c);
        if (t.power >= 1) f << QStringLiteral("x");
        if (t.power > 1) f << power_piece(formula(number_text(t.power)));
        first = false;
    }
    if (first) f << QStringLiteral("0");
    return f;
}

Formula bracketed(const Formula& f) {
    Formula out;
    out << QStringLiteral("(") << f << QStringLiteral(")");
    return out;
}

// Example: a single term -3x gives "-3x" on its own but "(-3x)" after a multiplication dot.
Formula factor(const Polynomial& p, bool after_factor) {
    const Formula f = polynomial(p);
    if (nonzero_terms(p) > 1) return bracketed(f);
    bool negative = false;
    for (const Term& t : p)
        if (t.coefficient < 0) negative = true;
    return negative && after_factor ? bracketed(f) : f;
}

Polynomial negated(Polynomial p) {
    for (Term& t : p)
        t.coefficient = -t.coefficient;
    return p;
}

// A single negative term such as -2x becomes " - 2x" rather than " + -2x". Anything else goes
// through factor, which brackets multi-term polynomials.
Formula plus_factor(const Polynomial& p) {
    if (nonzero_terms(p) == 1) {
        for (const Term& t : p)
            if (t.coefficient < 0) return formula(QStringLiteral(" - "), polynomial(negated(p)));
    }
    return formula(QStringLiteral(" + "), factor(p));
}

// A coefficient of 0 is written as "0".
QString coefficient_text(int c) {
    if (c == 1) return QString();
    if (c == -1) return QStringLiteral("-");
    return number_text(c);
}

// Example: -3/4 gives "-" followed by the stacked fraction 3 over 4. A whole r gives its plain
// text, minus sign included.
Formula number(const Fraction& r) {
    Formula f;
    if (r.is_whole()) return formula(number_text(r.p));
    if (r.negative()) f << QStringLiteral("-");
    f << fraction_piece(formula(number_text(std::llabs(static_cast<long long>(r.p)))),
                        formula(number_text(r.q)));
    return f;
}

Formula number_factor(const Fraction& r) {
    return r.negative() ? bracketed(number(r)) : number(r);
}

Formula exponent(const Fraction& r) {
    return number(r);
}

Formula x_power(const Fraction& r) {
    Formula f = formula(QStringLiteral("x"));
    // Exponent 1 is left out. For r = 1/2 the superscript holds a small fraction.
    if (r == Fraction{1, 1}) return f;
    f << power_piece(exponent(r));
    return f;
}

// Example: r = 3/2 gives the square root (index r.q = 2) of x³. A whole r falls back to power
// notation.
Formula x_root(const Fraction& r) {
    if (r.is_whole()) return x_power(r);
    Formula f;
    f << root_piece(x_power(Fraction{r.p, 1}), r.q);
    return f;
}

}  // namespace cifrala
