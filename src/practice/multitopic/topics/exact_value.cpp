/*
 * Builds and writes the exact numbers of the worked equations. exact_root_form takes the square
 * part out of a radicand and reduces (a + b√r)/d, and exact_zeros uses it for the two roots of the
 * quadratic formula. exact_formula, rounded_text and terminating_decimal turn an ExactValue into a
 * formula or text, with written choosing among them.
 */
#include "practice/multitopic/topics/exact_value.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>

#include "util/format.h"
#include "util/number_settings.h"

namespace cifrala {

namespace {

qint64 magnitude(qint64 v) {
    return v < 0 ? -v : v;
}

QString whole_text(qint64 v) {
    return int_to_text(v);
}

// The largest square that divides n (n > 0), and its root.
qint64 square_root_of_square_part(qint64 n) {
    // For 72 it divides out 4 (root 2), then 9 (root 6), leaving 2; the bound k² <= n uses the
    // shrinking n.
    qint64 root = 1;
    for (qint64 k = 2; k * k <= n; ++k) {
        while (n % (k * k) == 0) {
            n /= k * k;
            root *= k;
        }
    }
    return root;
}

}  // namespace

double ExactValue::value() const {
    return (static_cast<double>(a) + static_cast<double>(b) * std::sqrt(static_cast<double>(r))) /
           static_cast<double>(d);
}

ExactValue as_exact(const Fraction& q) {
    ExactValue v;
    v.a = q.p;
    v.d = q.q;
    return v;
}

ExactValue exact_root_form(qint64 a, qint64 b, qint64 radicand, qint64 d) {
    if (b == 0 || radicand == 0) return as_exact(rational(a, d));
    const qint64 root = square_root_of_square_part(radicand);
    const qint64 rest = radicand / (root * root);
    b *= root;
    // A perfect square radicand such as 9 leaves a rational value.
    if (rest == 1) return as_exact(rational(a + b, d));
    // The denominator is made positive before reducing by the gcd of |a|, |b| and d.
    if (d < 0) {
        a = -a;
        b = -b;
        d = -d;
    }
    const qint64 g = std::gcd(std::gcd(magnitude(a), magnitude(b)), d);
    ExactValue v;
    v.a = a / g;
    v.b = b / g;
    v.r = rest;
    v.d = d / g;
    return v;
}

std::vector<ExactValue> exact_zeros(qint64 A, qint64 B, qint64 C) {
    if (A == 0) {
        if (B == 0) return {};
        return {as_exact(rational(-C, B))};
    }
    const qint64 D = B * B - 4 * A * C;
    if (D < 0) return {};
    if (D == 0) return {as_exact(rational(-B, 2 * A))};
    // When 2A is negative the "-" root is the larger, so the pair is sorted by value.
    std::vector<ExactValue> zeros{exact_root_form(-B, -1, D, 2 * A),
                                  exact_root_form(-B, 1, D, 2 * A)};
    std::sort(zeros.begin(), zeros.end(),
              [](const ExactValue& x, const ExactValue& y) { return x.value() < y.value(); });
    return zeros;
}

Formula exact_formula(const ExactValue& v) {
    Formula f;
    if (v.is_rational()) {
        if (v.d == 1) return formula(whole_text(v.a));
        // The sign stands before the stacked fraction, which holds only magnitudes.
        if (v.a < 0) f << QStringLiteral("-");
        f << fraction_piece(formula(whole_text(magnitude(v.a))), formula(whole_text(v.d)));
        return f;
    }
    Formula root;
    if (magnitude(v.b) != 1) root << whole_text(magnitude(v.b));
    root << root_piece(formula(whole_text(v.r)));
    if (v.a == 0) {
        if (v.b < 0) f << QStringLiteral("-");
        if (v.d == 1) return f << root;
        return f << fraction_piece(root, formula(whole_text(v.d)));
    }
    Formula top = formula(whole_text(v.a));
    // The root is written with |b| so its sign becomes the operator.
    top << (v.b < 0 ? QStringLiteral(" - ") : QStringLiteral(" + ")) << root;
    if (v.d == 1) return top;
    return f << fraction_piece(top, formula(whole_text(v.d)));
}

QString rounded_text(double v, int decimals) {
    QString t = QString::number(v, 'f', std::clamp(decimals, 0, 15));
    // -0.001 with 2 decimals prints "-0.00", whose sign is dropped; the separator is replaced only
    // afterwards because this check looks for '.'.
    if (t.startsWith(QLatin1Char('-')) &&
        std::all_of(t.begin() + 1, t.end(), [](QChar c) { return c == '0' || c == '.'; }))
        t.remove(0, 1);
    t.replace(QLatin1Char('.'), number_settings.decimal_separator);
    return t;
}

QString terminating_decimal(const Fraction& q, int most) {
    qint64 d = q.q;
    int twos = 0, fives = 0;
    while (d % 2 == 0) {
        d /= 2;
        ++twos;
    }
    while (d % 5 == 0) {
        d /= 5;
        ++fives;
    }
    const int places = std::max(twos, fives);
    // Only denominators made of 2s and 5s end: 3/40 with 40 = 2³·5 needs 3 places, 0.075.
    if (d != 1 || places > most) return {};
    return rounded_text(q.value(), places);
}

WrittenValue written(const ExactValue& v, bool exact, int decimals) {
    if (exact || v.is_whole()) return {exact_formula(v), false};
    if (v.is_rational()) {
        const QString t = terminating_decimal(v.fraction(), decimals);
        // A decimal that ends is exact, so approximate stays false.
        if (!t.isEmpty()) return {formula(t), false};
    }
    return {formula(rounded_text(v.value(), decimals)), true};
}

}  // namespace cifrala
