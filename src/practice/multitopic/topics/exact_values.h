#pragma once
// Exact numbers of the graph and trigonometry topics: fractions (terms.h)
// with their arithmetic, multiples of pi, fractions times a square root and
// the positions on a first axis that is measured in multiples of pi or in
// plain numbers, and how the worksheet writes each of them.
#include <QString>

#include "practice/multitopic/topics/terms.h"

namespace cifrala::exact {

Fraction whole(long long n);
Fraction sum(const Fraction& a, const Fraction& b);
Fraction difference(const Fraction& a, const Fraction& b);
Fraction product(const Fraction& a, const Fraction& b);
// b must not be 0.
Fraction quotient(const Fraction& a, const Fraction& b);
Fraction negative(const Fraction& a);
bool less(const Fraction& a, const Fraction& b);
bool is_zero(const Fraction& a);
// The largest whole number not above a, and the smallest not below it.
long long floor_of(const Fraction& a);
long long ceil_of(const Fraction& a);

// c pi: "0", "π", "-π", "2π", or a stacked fraction followed by "π" (a minus
// sign in front).
Formula pi_multiple(const Fraction& c);
// c times the square root of `root` (1: the number alone): "3", "½√2",
// "-√3", "2√2".
Formula surd(const Fraction& c, int root);

// A value on the first axis: c pi, or the plain number c; plain numbers are
// written as fractions or, for the waves, as decimals ("0,75").
struct Position {
    Fraction c;
    bool pi = false;
    bool decimals = false;
};
Formula position(const Position& p);
// The same in brackets when it is negative (a factor or a term after a sign).
Formula bracketed_if_negative(const Position& p);
// A terminating fraction as a decimal with the locale's separator.
QString decimal_text(const Fraction& c);

// " + " and the value, or " - " and its absolute value; nothing for 0.
Formula plus_term(const Formula& absolute, bool negative);

}  // namespace cifrala::exact
