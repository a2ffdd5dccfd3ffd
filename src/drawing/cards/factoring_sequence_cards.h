#pragma once
// The cards of the multi-topic window's factoring out (topic 36: the rule
// and the coefficients of the exercise with their greatest common divisor)
// and sequences (topic 37: the formulas of arithmetic and geometric
// sequences and their sums).

namespace cifrala {

namespace factoring_sequence_card_messages {
constexpr int kFactoringOut = 3545;
constexpr int kFactoringRule = 3546;
constexpr int kFactoringCheck = 3547;
constexpr int kInThisExercise = 3548;
constexpr int kGcd = 3549;
constexpr int kLowestPower = 3543;
constexpr int kSequences = 1809;
constexpr int kSequenceTerms = 1791;
constexpr int kArithmetic = 1903;
constexpr int kGeometric = 1904;
constexpr int kSumOfTerms = 3556;
}  // namespace factoring_sequence_card_messages

void register_factoring_sequence_cards();

}  // namespace cifrala
