#pragma once
// "Logaritmen (2)" (topic 29): the rules used backwards. "Eenvoudig": a sum,
// a difference or a multiple of logarithms written as one logarithm;
// "Gevorderd": a loose number written as a logarithm first; "Expert": a
// variable in the logarithms, or a logarithm to another base worked out
// with the calculator. The steps: loose numbers as logarithms (in red),
// factors inside as exponents, one logarithm, the argument worked out; a
// step with nothing to do is left out.
#include "practice/multitopic/topics/log_writing.h"
#include "practice/multitopic/topics/scripted_worker.h"

namespace cifrala {

enum class Rewriting { Numbers, LooseNumber, Variable, Calculator };

struct RewritingExercise {
    Rewriting kind = Rewriting::Numbers;
    logs::LogBase base;
    Formula expression;
    Script script;
};

// A new exercise of the level (0..2) from the program's random source.
RewritingExercise generate_rewriting(int level);

}  // namespace cifrala
