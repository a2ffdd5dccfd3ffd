#pragma once
// The card of the symmetry of graphs (topic 41): the two criteria with the
// rules the proof needs (the squares and cube of a sum for polynomials, the
// identities of sin and cos for sinusoids), and from the candidate on the
// graph with its axis or centre and a point A to drag with its image A'.

namespace cifrala {

void register_symmetry_cards();

}  // namespace cifrala
