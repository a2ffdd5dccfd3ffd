#pragma once
// Absolute-value equations (topic 8, category 10): |a x + b| = c x + d.
// With c != 0 the definition of the absolute value is applied on a side
// sheet (the explanation window) and the equation is solved once for each
// case, E >= 0 in the left half of the worksheet and E <= 0 in the right
// half, each solution judged against its case's condition. With c = 0 the
// shorter rules for |E| = d apply: no solution for d < 0, else E = d or
// E = -d.
#include "practice/multitopic/formula_pieces.h"
#include "practice/multitopic/topic_worker.h"

namespace cifrala {

struct AbsoluteValueExercise {
    int a = 1, b = 0;  // E = a x + b, a != 0
    int c = 0, d = 1;  // the right side c x + d, d != 0
};

// A new exercise of the level (0..2) from the program's random source.
AbsoluteValueExercise generate_absolute_value(int level);

// What a case of c != 0 gives: one solution N/D (D != 0) that holds or not,
// no solution (the x-terms cancel and the numbers differ) or every x of the
// case (they cancel and the numbers agree).
struct AbsoluteCase {
    enum Kind { Solution, None, EveryX };
    Kind kind = Solution;
    long long numerator = 0, denominator = 1;
    bool holds = false;  // the solution satisfies the case's condition
};
// Case 1 (E >= 0: E = c x + d) and case 2 (E <= 0: -E = c x + d).
AbsoluteCase absolute_case(const AbsoluteValueExercise& e, int which);

namespace absolute_value_messages {
constexpr int kTitle = 1802;
constexpr int kDefinition = 1640;  // the heading of the side sheet
constexpr int kRuleForPositive = 1641;
constexpr int kNeverNegative = 1642;
constexpr int kNoSolution = 1643;
constexpr int kNoneInCase = 1646;
constexpr int kEveryXOfCase = 1647;
constexpr int kHolds = 1648;
constexpr int kRejected = 1649;
constexpr int kIf = -56;
constexpr int kOr = -57;
constexpr int kSolve = 1554;
constexpr int kDone = 1540;
constexpr int kApplyDefinition = 3610;  // hints
constexpr int kTwoCases = 3611;
constexpr int kTwoEquations = 3612;
constexpr int kLookRight = 3613;
}  // namespace absolute_value_messages

class AbsoluteValueWorker : public TopicWorker {
public:
    using TopicWorker::TopicWorker;

    void generate(const TopicChoices& choices) override;
    void show_step() override;
    // a, b, c, d and how much of the side sheet is written ("sheet": 0
    // nothing, 1 the definition, 2 also the cases of this E).
    QVariantMap explanation_values() const override;
    void start(const AbsoluteValueExercise& e);

    AbsoluteValueExercise exercise;
    int sheet_stage = 0;

private:
    void show_sheet(int stage);
    void two_cases_step();
    void positive_right_step();
    // A new line of the left or the right half, `indent` pixels in.
    void left_line(int indent);
    void right_line(int indent);
    void write_condition(int which);
    void write_in_half(const Formula& f);
    void write_solution(int which);
};

}  // namespace cifrala
