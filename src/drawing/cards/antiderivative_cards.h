#pragma once
// The cards of the antiderivative topics (topics 17 to 21): under the
// heading "Primitieven" the rules of the family, one line per rule, the
// function on the left and its antiderivative on the right.

namespace cifrala {

void register_antiderivative_cards();

}  // namespace cifrala
