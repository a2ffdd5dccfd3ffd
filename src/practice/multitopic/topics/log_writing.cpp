/*
 * Turns numbers, powers and logarithms into formula pieces and text, and holds the small exact and
 * rounding helpers the topics share. The logarithm writers build on number, in_brackets and
 * plain_argument, and decimal text goes through the shared number settings.
 */
#include "practice/multitopic/topics/log_writing.h"

#include <cmath>

#include "util/format.h"
#include "util/number_settings.h"

namespace cifrala::logs {

QString whole_text(qint64 n) {
    return int_to_text(n);
}

QString grouped_text(qint64 n) {
    // Digits of the absolute value are grouped only from five digits on, so 1234 stays whole and
    // 12345 becomes 12 345; the sign is put back in front after grouping.
    QString digits = QString::number(n < 0 ? -n : n);
    if (digits.size() >= 5)
        for (qsizetype i = digits.size() - 3; i > 0; i -= 3)
            digits.insert(i, QLatin1Char(' '));
    return n < 0 ? QLatin1Char('-') + digits : digits;
}

QString decimal_text(double x, int decimals) {
    // The shared settings are changed for this one call and put back afterwards, so later
    // formatting keeps its own decimals.
    NumberSettings& s = number_settings;
    const bool fixed = s.fixed_decimals;
    const int kept = s.decimals;
    s.fixed_decimals = true;
    s.decimals = decimals;
    const QString text = format_real(x);
    s.fixed_decimals = fixed;
    s.decimals = kept;
    return text;
}

bool is_rounded(double x, int decimals) {
    // Compares x scaled by 10^decimals with its nearest whole number, with a tolerance relative to
    // its size: 0.5 to 3 places gives exactly 500 (false), 1/3 gives 333.33… (true).
    const double scale = std::pow(10.0, decimals);
    return std::fabs(std::round(x * scale) - x * scale) >
           1e-9 * std::max(1.0, std::fabs(x * scale));
}

QString equals_or_approx(double x, int decimals) {
    return is_rounded(x, decimals) ? kApprox : QStringLiteral(" = ");
}

Formula number(const Rational& r) {
    if (r.whole()) return formula(whole_text(r.n));
    Formula f;
    if (r.n < 0) f << "-";
    // The sign goes before the fraction, and the fraction gets the absolute numerator.
    f << fraction_piece(formula(whole_text(r.n < 0 ? -r.n : r.n)), formula(whole_text(r.d)));
    return f;
}

Formula substituted(const Rational& r) {
    return r.n < 0 ? in_brackets(number(r)) : number(r);
}

Formula exponent(const Rational& r) {
    return number(r);
}

Formula power(const Formula& base, const Rational& e) {
    Formula f = base;
    f << power_piece(exponent(e));
    return f;
}

Formula power(const QString& base, const Rational& e) {
    return power(formula(base), e);
}

Formula in_brackets(const Formula& f) {
    Formula out = formula(QStringLiteral("("));
    out << f << ")";
    return out;
}

double real(const Rational& r) {
    return static_cast<double>(r.n) / static_cast<double>(r.d);
}

Rational rational_power(const Rational& g, int k) {
    Rational out(1);
    // A negative k multiplies by 1/g, so (1/2)^-3 = 8; k = 0 gives 1.
    const Rational factor = k < 0 ? Rational(1) / g : g;
    for (int i = 0; i < std::abs(k); ++i)
        out = out * factor;
    return out;
}

bool power_of(qint64 n, qint64 g, int* k) {
    // Divides g out as often as it goes and succeeds only if 1 is left: 8 with g = 2 gives k = 3,
    // 12 stops at 3 and fails, n = 1 gives k = 0.
    if (n < 1 || g < 2) return false;
    int e = 0;
    while (n % g == 0) {
        n /= g;
        ++e;
    }
    if (n != 1) return false;
    if (k) *k = e;
    return true;
}

double LogBase::value() const {
    return natural ? std::exp(1.0) : real(g);
}

Formula LogBase::number() const {
    return natural ? formula(QStringLiteral("e")) : logs::number(g);
}

Formula LogBase::head() const {
    if (natural) return formula(QStringLiteral("ln"));
    // Base 10 is written as plain log, with no small number.
    if (g == Rational(10)) return formula(QStringLiteral("log"));
    // A thin space keeps the small base clear of a sign or dot before it.
    Formula f = formula(QStringLiteral("\u2009"));
    f << power_piece(logs::number(g)) << "log";
    return f;
}

bool plain_argument(const Formula& argument) {
    if (argument.size() != 1) return false;
    // One root or one letter is plain; text is plain only when it holds just digits, the decimal
    // separator and grouping spaces, so a minus sign or an operator brings brackets.
    if (argument.front().kind == Piece::Root) return true;
    if (argument.front().kind != Piece::Text) return false;
    const QString t = argument.front().text;
    if (t.size() == 1 && t[0].isLetter()) return true;
    if (t.isEmpty()) return false;
    for (QChar c : t)
        if (!c.isDigit() && c != number_settings.decimal_separator && c != QLatin1Char(' '))
            return false;
    return true;
}

Formula logarithm(const LogBase& base, const Formula& argument) {
    Formula f = base.head();
    if (plain_argument(argument)) {
        // A plain argument follows after a space, as in log 5.
        f << " " << argument;
    } else {
        f << in_brackets(argument);
    }
    return f;
}

Formula logarithm(const LogBase& base, const Rational& argument) {
    return logarithm(base, number(argument));
}

}  // namespace cifrala::logs
