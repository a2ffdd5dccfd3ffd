/*
 * Turns coefficients, substituted numbers and relations into the text pieces that the equation and
 * inequality sheets write. polynomial_formula walks the coefficients from the highest power down
 * and builds one Formula, and linear_formula reuses it for two whole coefficients. The relation
 * helpers map each Relation either to its sign text or to a numeric test. or_text and and_text pad
 * message texts with blanks so that callers can place them straight between formulas.
 */
#include "practice/multitopic/topics/solving_writing.h"

#include "practice/multitopic/topics/solving_texts.h"
#include "text/messages.h"
#include "util/format.h"

namespace cifrala {

QString whole(qint64 v) {
    return int_to_text(v);
}

Formula polynomial_formula(const std::vector<Fraction>& coefficients) {
    Formula f;
    bool first = true;
    // The degree follows from the length alone. An empty vector gives degree -1, the loop never
    // runs, and the formula becomes "0".
    const int degree = static_cast<int>(coefficients.size()) - 1;
    for (int i = 0; i <= degree; ++i) {
        const Fraction& c = coefficients[static_cast<size_t>(i)];
        if (c.p == 0) continue;
        const int power = degree - i;
        f << joining_sign(c.negative(), first);
        const Fraction size = c.abs();
        // The size is written for the constant term or when it is not 1. For {-1, 0, 3}, only the
        // sign and x with exponent 2 appear, then the sign and 3; the zero middle term is skipped.
        if (power == 0 || !(size == rational(1))) f << number(size);
        if (power >= 1) f << QStringLiteral("x");
        if (power > 1) f << power_piece(formula(whole(power)));
        first = false;
    }
    if (first) f << QStringLiteral("0");
    return f;
}

Formula linear_formula(qint64 m, qint64 n) {
    return polynomial_formula({rational(m), rational(n)});
}

Formula substituted(const Formula& number, bool negative) {
    return negative ? bracketed(number) : number;
}

QString relation_text(Relation r) {
    switch (r) {
        case Relation::Less:
            return QStringLiteral(" < ");
        case Relation::LessOrEqual:
            return QStringLiteral(" ≤ ");
        case Relation::Greater:
            return QStringLiteral(" > ");
        case Relation::GreaterOrEqual:
            return QStringLiteral(" ≥ ");
    }
    // Any Relation other than the four inequalities falls through to the equation's sign.
    return QStringLiteral(" = ");
}

bool is_strict(Relation r) {
    return r == Relation::Less || r == Relation::Greater;
}

bool holds_for(Relation r, double left, double right) {
    switch (r) {
        case Relation::Less:
            return left < right;
        case Relation::LessOrEqual:
            return left <= right;
        case Relation::Greater:
            return left > right;
        case Relation::GreaterOrEqual:
            return left >= right;
    }
    // A relation that is not one of the four inequalities never counts as holding here.
    return false;
}

QString or_text() {
    return QLatin1Char(' ') + msg(solving_messages::kOr) + QLatin1Char(' ');
}

QString and_text() {
    return QStringLiteral("  ") + msg(solving_messages::kAnd) + QStringLiteral("  ");
}

QString implies() {
    return QStringLiteral("  ⇒  ");
}

}  // namespace cifrala
