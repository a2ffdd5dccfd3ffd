#pragma once
// "Haakjes uitwerken" (topics 5 "basis" and 4 "uitgebreid"): a number or a
// term times a bracket, or two brackets multiplied, expanded in steps: every
// product written out, the products worked out with the like terms in red,
// and the like terms collected. At "Expert" a minus before a product of
// brackets and a number before two brackets come last.
#include <vector>

#include "practice/multitopic/topics/worked_script.h"

namespace cifrala {

// factor·x^factor_power times one bracket (topic 5), or factor times two
// brackets (topic 4; the second equals the first in a square).
struct BracketGroup {
    int factor = 1;
    int factor_power = 0;
    std::vector<Polynomial> brackets;
    bool square = false;
};

struct BracketsExercise {
    int topic = 5;
    int level = 0;
    std::vector<BracketGroup> groups;
};

// A new exercise of the topic (4 or 5) and level whose result is not 0.
BracketsExercise generate_brackets(int topic, int level);
SheetScript brackets_script(const BracketsExercise& e);
// The expanded and collected result, highest power first.
Polynomial expanded_result(const BracketsExercise& e);

class BracketsWorker : public SheetScriptWorker {
public:
    using SheetScriptWorker::SheetScriptWorker;
    void generate(const TopicChoices& choices) override;
    void start(const BracketsExercise& e);
    BracketsExercise exercise;
};

}  // namespace cifrala
