#pragma once
// Sequences (topic 37 "Rijen"): an arithmetic or geometric sequence of
// which two terms are given; the steps find the difference or the ratio,
// the first term, the formula of the n-th term and a partial sum. The rank
// number of the first term is typed by the pupil; a value the topic cannot
// use is refused with a reason.
#include <QVariantMap>
#include <optional>

#include "practice/multitopic/topic_worker.h"
#include "util/rational.h"

namespace cifrala {

namespace sequence_messages {
constexpr int kAnd = -58;
constexpr int kDifferenceIs = 1785;     // the difference is D : steps
constexpr int kFirstTerm = 1786;        // the first term
constexpr int kSteps = 1787;            // "steps" after the distance of the two ranks
constexpr int kFormula = 1788;          // the formula of the n-th term
constexpr int kCalculate = 1789;        // calculate (the sum)
constexpr int kRatioIs = 1790;          // the ratio is the root of R
constexpr int kArithmetic = 1903;       // arithmetic sequence
constexpr int kGeometric = 1904;        // geometric sequence
constexpr int kTimesDifference = 5259;  // # times the difference is
constexpr int kRatioToThe = 5260;       // the ratio to the power # is
constexpr int kFindDifference = 3550;   // hints
constexpr int kFindRatio = 3551;
constexpr int kBackToFirst = 3552;
constexpr int kWriteFormula = 3553;
constexpr int kSumFormula = 3554;
constexpr int kBadRank = 3555;  // the refusal of a rank number
constexpr int kDone = 1540;
}  // namespace sequence_messages

// The rank numbers of the first term the topic takes: beyond them the
// geometric terms outgrow the program's whole numbers.
inline constexpr int kLowestFirstRank = 0;
inline constexpr int kHighestFirstRank = 5;

struct SequenceExercise {
    bool geometric = false;
    int first_rank = 1;  // i0
    Rational first;      // u0 = p/q, the term of rank i0
    Rational step{1};    // v = r/s: the difference or the ratio
    int i1 = 3, i2 = 6;  // the ranks of the given terms
    int i3 = 3, i4 = 7;  // the bounds of the sum

    // The term of rank n >= i0.
    Rational term(int n) const;
    // The sum of the terms i3..i4 by the sum formula.
    Rational sum() const;
    int count() const { return i4 - i3 + 1; }
};

// A new exercise of the level (0..2) and kind, first term of rank i0.
SequenceExercise generate_sequence(int level, bool geometric, int first_rank);
// The rank number typed by the pupil, or nothing when it cannot be used.
std::optional<int> read_first_rank(const QString& typed);

class SequencesWorker : public TopicWorker {
public:
    using TopicWorker::TopicWorker;

    QString refusal(const TopicChoices& choices) const override;
    void generate(const TopicChoices& choices) override;
    void show_step() override;
    void start(const SequenceExercise& e);
    // geometric, i0, the first term and the step as numerator and denominator.
    QVariantMap explanation_values() const override;

    SequenceExercise exercise;

private:
    void arithmetic_step();
    void geometric_step();
};

}  // namespace cifrala
