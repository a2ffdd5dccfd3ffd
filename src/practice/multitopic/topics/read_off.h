#pragma once
// Reading the answer of an inequality off its critical points, the rule the
// fractional and root inequalities share: the line is cut at the start of
// the domain, the valid intersections and the poles; a piece belongs to the
// answer when the inequality holds at its middle (or 1 beyond the outer
// critical points), a critical point when the caller says it does (in the
// domain, no pole, and the relation holds there). Neighbouring parts that
// belong join into one interval. The answer is written as inequalities
// ("x < 2 of 3 ≤ x < 5") and in interval notation ("⟨← ; 2⟩ ∪ [3 ; 5⟩").
#include <functional>
#include <optional>
#include <vector>

#include "practice/multitopic/topics/exact_value.h"

namespace cifrala {

struct CriticalPoint {
    ExactValue at;
    bool included = false;
};

// One interval of the answer; an end that is missing is ← or →. A single
// point has equal closed ends.
struct AnswerPart {
    std::optional<ExactValue> lo, hi;
    bool lo_closed = false, hi_closed = false;
    bool single_point() const { return lo && hi && *lo == *hi; }
};

// `holds` tells whether the inequality holds at an x that is no critical
// point. Points at the same value are one point (included when any is).
std::vector<AnswerPart> read_off(std::vector<CriticalPoint> points,
                                 const std::function<bool(double)>& holds);

// Whether x lies in the answer (for checks and graphs).
bool in_answer(const std::vector<AnswerPart>& parts, double x);

// The answer as inequalities joined by " of ", the numbers exact or with
// `decimals` decimals; empty for no answer.
Formula inequalities_formula(const std::vector<AnswerPart>& parts, bool exact, int decimals = 2);
// The answer in interval notation joined by " ∪ " ({p} for a single point).
Formula intervals_formula(const std::vector<AnswerPart>& parts, bool exact, int decimals = 2);

}  // namespace cifrala
