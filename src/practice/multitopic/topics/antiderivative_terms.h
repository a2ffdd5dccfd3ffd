#pragma once
// The terms of an antiderivative exercise and how each is written at every
// stage of the worked solution: the function as given (school notation),
// as a power, the antiderivative by its rule before anything is simplified,
// simplified, in school notation again, and the check by differentiating.
// A stage of a term may give more than one term (x ln x - x), so each stage
// is a list of signed terms that the caller joins with " + " and " - ".
#include <vector>

#include "practice/multitopic/formula_pieces.h"
#include "practice/multitopic/topics/terms.h"

namespace cifrala {

struct AntiTerm {
    enum Kind {
        Power,        // c x^n (n = -1 has the antiderivative c ln|x|)
        LinearPower,  // c (ax + b)^n, n != -1
        Reciprocal,   // c / (ax + b): (c/a) ln|ax + b|
        Exponential,  // c e^(ax + b), or c g^(ax + b) for a base g
        NaturalLog,   // c ln x: c (x ln x - x)
        LinearLog,    // c ln(ax + b): (c/a)(ax + b) ln(ax + b) - c x (- cb/a)
        BaseLog,      // c g-log x = c ln x / ln g
        Sinusoid,     // c sin(f (x - shift)) or c cos(...), f possibly times pi
    };
    Kind kind = Power;
    Fraction c{1, 1};     // the coefficient
    Fraction n{1, 1};     // Power, LinearPower: the exponent
    int a = 1, b = 0;     // the inner line ax + b
    int base = 0;         // Exponential: 0 for e; Exponential, BaseLog: the base g
    bool cosine = false;  // Sinusoid
    Fraction f{1, 1};     // Sinusoid: the factor in front of x
    bool pi = false;      // Sinusoid: the factor is f times pi
    int shift = 0;        // Sinusoid: sin(f(x - shift))
};

struct SignedTerm {
    bool negative = false;
    Formula body;  // without its sign
};
using SignedTerms = std::vector<SignedTerm>;

// The terms joined: the first with "-" when negative, the others with
// " + " or " - "; "0" when there are none.
Formula joined_terms(const SignedTerms& terms);

// The stages of one term.
SignedTerms given_form(const AntiTerm& t);
SignedTerms power_form(const AntiTerm& t);
SignedTerms rule_form(const AntiTerm& t);
SignedTerms simplified_form(const AntiTerm& t);
SignedTerms school_form(const AntiTerm& t);
// The derivative of the simplified antiderivative, factor by factor.
SignedTerms check_form(const AntiTerm& t);
// The constant that the simplified form of ln(ax + b) carries (-cb/a); 0
// for the other kinds.
Fraction absorbed_constant(const AntiTerm& t);

// The term is written differently as a power than as given.
bool needs_power_form(const AntiTerm& t);
// The simplified antiderivative differs from its school notation.
bool needs_school_form(const AntiTerm& t);
// The power form holds x^-1 (its antiderivative is a logarithm).
bool is_reciprocal_power(const AntiTerm& t);

// The pieces the forms are made of (exposed for the cards and the tests).
// "ax + b" with blanks, or "x" / "2x".
QString linear_text(int a, int b);
// The root form of u^r (r > 0) where u is "x" or a bracketed line: u^k for a
// whole r, else u^(r div 1) times the q-th root of u^(p mod q).
Formula school_power(const Formula& base, const Formula& radicand, const Fraction& r);

}  // namespace cifrala
