#pragma once
// "Logaritmen (1)" (topic 30): the rules for logarithms one at a time, each
// exercise with an exact result. "Eenvoudig": the definition (the log of a
// power of the base, written as a number); "Gevorderd": the product rule
// (base 10), the quotient rule, or a root as argument; "Expert": a factor
// in front combined with the product or quotient rule, or another base.
#include "practice/multitopic/topics/log_writing.h"
#include "practice/multitopic/topics/scripted_worker.h"

namespace cifrala {

enum class LogRule { Definition, Product, Quotient, RootArgument, Combination, ChangeOfBase };

struct LogRulesExercise {
    LogRule rule = LogRule::Definition;
    Formula expression;  // as the exercise states it
    Rational value;      // its exact value
    Script script;
};

// A new exercise of the level (0..2) from the program's random source.
LogRulesExercise generate_log_rules(int level);

}  // namespace cifrala
