#pragma once
// How the equations and inequalities are written (with the number
// conventions of terms.h): polynomials in x with
// whole or fractional coefficients and blanks around the signs between
// terms, numbers substituted for x (in brackets when negative), the
// relations, "of" between solutions and the implication arrow.
#include <QString>
#include <vector>

#include "drawing/graphs/graph_records.h"
#include "practice/multitopic/formula_pieces.h"
#include "practice/multitopic/topics/terms.h"

namespace cifrala {

// A whole number as its text ("-3").
QString whole(qint64 v);

// c_0 x^k + c_1 x^(k-1) + ... + c_k, highest power first: a coefficient 1
// left out and -1 written "-" before x, zero terms left out, fractions
// stacked in front of x; "0" when every coefficient is 0.
Formula polynomial_formula(const std::vector<Fraction>& coefficients);
// m x + n with whole coefficients.
Formula linear_formula(qint64 m, qint64 n);
// A number substituted for x: in brackets when it is negative.
Formula substituted(const Formula& number, bool negative);

// " < ", " ≤ ", " > ", " ≥ " (" = " for the equation).
QString relation_text(Relation r);
bool is_strict(Relation r);
bool holds_for(Relation r, double left, double right);

// " of " between solutions, " en " between the two sides of a check.
QString or_text();
QString and_text();
// "  ⇒  ".
QString implies();

}  // namespace cifrala
