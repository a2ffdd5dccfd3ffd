#pragma once
// The writing conventions of the logarithm and growth topics (namespace
// logs, beside the differentiation topics' own number writing): exact numbers
// (whole, or a stacked fraction with its sign in front), exponents, powers,
// logarithms with their base as a small number before "log" ("log" alone
// for base 10, "ln" for base e), decimals rounded to a given number of
// places, and the exact arithmetic the topics share.
#include <QString>

#include "practice/multitopic/formula_pieces.h"
#include "util/rational.h"

namespace cifrala::logs {

// The multiplication dot, the implication arrow and "approximately".
inline const QString kTimes = QStringLiteral("·");
inline const QString kImplies = QStringLiteral("  ⇒  ");
inline const QString kApprox = QStringLiteral(" ≈ ");

// A whole number, "-" in front of a negative one.
QString whole_text(qint64 n);
// A whole number with its digits grouped by three from 10 000 on ("10 000").
QString grouped_text(qint64 n);
// x rounded to `decimals` places with the locale's separator, trailing
// zeros left out.
QString decimal_text(double x, int decimals);
// The rounded text differs from x.
bool is_rounded(double x, int decimals);
// " = " when the text of x to `decimals` places is exact, else " ≈ ".
QString equals_or_approx(double x, int decimals);

// A number: whole, or "-" and the stacked fraction of its absolute value.
Formula number(const Rational& r);
// The same in brackets when it is negative (a number put in for x).
Formula substituted(const Rational& r);
// An exponent: whole, or "-" and a fraction (small inside a superscript).
Formula exponent(const Rational& r);
// The base followed by the exponent as superscript.
Formula power(const Formula& base, const Rational& e);
Formula power(const QString& base, const Rational& e);
// The text in brackets.
Formula in_brackets(const Formula& f);

// The fraction as a real. The fraction's sign, size and value are read
// from its numerator and denominator here, not with its members: the
// differentiation topics have a fraction type of the same name whose
// inline members share those names.
double real(const Rational& r);
// g^k for a whole k (g != 0 when k < 0).
Rational rational_power(const Rational& g, int k);
// The k with g^k = n for a base g > 1, or false when n is no power of g.
bool power_of(qint64 n, qint64 g, int* k = nullptr);

// The base of a logarithm: a positive number other than 1, or e.
struct LogBase {
    Rational g{10};
    bool natural = false;

    double value() const;
    // "e", the whole number or the fraction.
    Formula number() const;
    // "log", "ln", or the base as a small number before "log".
    Formula head() const;
    bool increasing() const { return natural || g.n > g.d; }
};

// The logarithm of an argument: without brackets when the argument is one
// positive number, one letter or one root ("log 5", "²log x", "³log √3"),
// else in brackets ("²log(8x)").
Formula logarithm(const LogBase& base, const Formula& argument);
Formula logarithm(const LogBase& base, const Rational& argument);
// What needs no brackets after "log".
bool plain_argument(const Formula& argument);

}  // namespace cifrala::logs
