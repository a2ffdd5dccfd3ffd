#pragma once
// The graph of the sinusoid drawing (topic 63): the sinusoid of the exercise
// over its drawing range, with what the worksheet has named so far: the
// equilibrium line and the extremes, the starting point, the end of the
// first period, the step on the first axis and the points every quarter
// period.
namespace cifrala {

void register_sinusoid_drawing_cards();

}  // namespace cifrala
