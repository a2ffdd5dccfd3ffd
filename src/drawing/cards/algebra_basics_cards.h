#pragma once
// The cards of the algebra basics of the multi-topic window: the steps of a
// linear equation (topic 2), the power rules (topic 3), expanding brackets
// (topics 4 and 5) and the rules for solving a formula for x (topic 40).

namespace cifrala {

void register_algebra_basics_cards();

}  // namespace cifrala
