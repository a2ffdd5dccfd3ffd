#pragma once
// The card of the symmetry of graphs (topic 41): the two criteria with the
// rules the proof needs (the squares and cube of a sum for polynomials, the
// identities of sin and cos for sinusoids), and from the candidate on the
// graph with its axis or centre and a point A to drag with its image A'.

namespace cifrala {

namespace symmetry_card_messages {
constexpr int kHeading = 1830;
constexpr int kLineRule = 1866;
constexpr int kPointRule = 1867;
constexpr int kSquareOfSum = 1868;
constexpr int kSquareOfDifference = 1869;
constexpr int kSineCosineOfMinus = 1870;
constexpr int kSineOfQuarterTurn = 1871;
constexpr int kCubeOfSum = 3390;
constexpr int kCosineOfQuarterTurn = 3391;
}  // namespace symmetry_card_messages

void register_symmetry_cards();

}  // namespace cifrala
