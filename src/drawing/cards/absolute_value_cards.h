#pragma once
// The side sheet of the absolute-value equations (topic 8): the definition
// of the absolute value applied to the expression in the bars, and the two
// cases with their conditions; for |E| = d with d > 0 the rule that gives
// E = d or E = -d.
namespace cifrala {

void register_absolute_value_cards();

}  // namespace cifrala
