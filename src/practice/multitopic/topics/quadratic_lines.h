#pragma once
// How a quadratic equation A x² + B x + C = 0 with whole coefficients is
// solved on the sheet: by factoring when A is 1 and the solutions are
// whole, else with the discriminant D = B² - 4AC and the quadratic formula;
// a linear equation (A = 0) at once. The solutions are written exactly or,
// without "Exact", rounded.
#include <vector>

#include "practice/multitopic/formula_pieces.h"
#include "practice/multitopic/topics/exact_value.h"

namespace cifrala {

// The parts of the working: the first begins a line, each next one follows
// it after an implication arrow when it fits. With `short_discriminant`
// the discriminant is given without its working ("D = 452").
std::vector<Formula> quadratic_parts(qint64 A, qint64 B, qint64 C, bool exact, int decimals = 2,
                                     bool short_discriminant = false);

// "x = v1 of x = v2", the values exact or rounded ("x ≈ 1,78").
Formula solutions_formula(const std::vector<ExactValue>& xs, bool exact, int decimals = 2);

}  // namespace cifrala
