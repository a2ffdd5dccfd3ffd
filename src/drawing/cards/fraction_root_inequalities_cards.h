#pragma once
// The cards of the fractional inequalities (topic 64) and the root
// inequalities (topic 65). Each is a graph of the exercise or a text card,
// as the exercise says with `graph`:
//   64: the graph (a x + b)/(x - c) against p/q x + r/s with the
//       intersections and the solution (teken_breukongelijkheid), or for
//       the algebraic kinds the method with the zeros of the numerator
//       (zero_a, zero_b, zero_r, zero_d: (a + b√r)/d each) and of the
//       denominator;
//   65: the graph a√(b x + c) against d x - e with R, S1, S2 and the
//       solution (teken_wortelongelijkheid), or before it the text card
//       with the zero of the line.
// Both read `relation` (1 <, 2 ≤, 3 >, 4 ≥).

namespace cifrala {

void register_fraction_root_inequalities_cards();

}  // namespace cifrala
