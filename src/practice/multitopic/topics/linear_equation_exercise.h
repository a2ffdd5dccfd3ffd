#pragma once
// The exercises of "Lineaire vergelijkingen" (topic 2): a linear equation
// in x whose sides are sums of groups factor·(x-coefficient·x + number),
// written with brackets where the group has them, over a denominator in the
// fraction form. The solution is drawn first and the numbers are made to
// fit it; at "Expert" a few equations have no solution or every number as
// solution.
#include <vector>

#include "practice/multitopic/formula_pieces.h"
#include "practice/multitopic/topics/terms.h"

namespace cifrala {

struct LinearGroup {
    int factor = 1;
    bool bracket = false;  // factor(x·X + n), else x·X + n
    int x = 0;             // the coefficient of x
    int n = 0;             // the number
};

struct LinearSide {
    std::vector<LinearGroup> groups;
    int denominator = 1;
};

enum class LinearForm {
    Plain,      // a·x + b = c·x + d
    Brackets,   // one side or both with brackets
    Fractions,  // (ax + b)/p = (cx + d)/q
};

struct LinearExercise {
    int level = 0;  // 0 "Eenvoudig", 1 "Gevorderd", 2 "Expert"
    LinearForm form = LinearForm::Plain;
    LinearSide left, right;
};

// One term c·x or c of an expanded side.
struct LinearTerm {
    long long c = 0;
    bool x = false;
};
using LinearTerms = std::vector<LinearTerm>;

// A new exercise of the level; brackets with "Ook haakjes".
LinearExercise generate_linear(int level, bool with_brackets);

// The side multiplied out, term by term in the order of writing (zero terms
// left out); the side's denominator is not applied.
LinearTerms expanded(const LinearSide& side);
// The sum of the x-coefficients and of the numbers.
long long x_sum(const LinearTerms& t);
long long number_sum(const LinearTerms& t);

// The side as it is written, and the terms of a multiplied-out side ("0"
// when there are none).
Formula side_formula(const LinearSide& side);
Formula terms_formula(const LinearTerms& t);
// The side with x replaced by the value: "3 · (-2) + 5", "2(4 + 3)".
Formula substituted_side(const LinearSide& side, long long x);
// The side's value at x (an exact fraction over its denominator).
Fraction side_value(const LinearSide& side, long long x);

}  // namespace cifrala
