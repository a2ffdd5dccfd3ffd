#pragma once
// The cards of the power equations (topic 24: xⁿ = c gives x = ⁿ√c) and of
// the root equations (topic 23: isolate the root, square both sides with
// the square of a binomial, solve, check in the original equation). The
// root-equation card reads the exercise's c (and sign) to show the square
// of its right-hand side.

namespace cifrala {

void register_power_root_equations_cards();

}  // namespace cifrala
