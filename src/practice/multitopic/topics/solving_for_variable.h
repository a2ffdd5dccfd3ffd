#pragma once
// "Variabele vrijmaken" (topic 40): a formula y = f(x) of the chosen type
// (linear, quadratic, power, exponential, logarithmic, rational; or one of
// them drawn for every exercise) solved for x from the outside in, one rule
// of the card per step with its number beside the line. The last line is
// framed, with the condition under which it holds.
#include "practice/multitopic/topics/worked_script.h"

namespace cifrala {

enum class FormulaType {
    Linear = 1,   // y = a·x + b
    Quadratic,    // y = a(x - p)^2 + q
    Power,        // y = a·x^n + b (x > 0)
    Exponential,  // y = b·g^x + c
    Logarithmic,  // y = a + b·glog(x)
    Fractional,   // y = a + b/(x - c)
};

struct SolveExercise {
    FormulaType type = FormulaType::Linear;
    Fraction a{1, 1};  // Linear: a whole number or +-1/2, +-1/3
    int b = 0, c = 0, p = 0, q = 0;
    int whole_a = 1;   // the other types' a
    Fraction n{2, 1};  // Power: the exponent
    Fraction g{2, 1};  // Exponential: the base; Logarithmic: the base (whole)
};

// A new formula of the type (1..6; 7 or another value: one of them drawn).
SolveExercise generate_solve(int type);
SheetScript solve_script(const SolveExercise& e);

class SolvingForVariableWorker : public SheetScriptWorker {
public:
    using SheetScriptWorker::SheetScriptWorker;
    void generate(const TopicChoices& choices) override;
    void start(const SolveExercise& e);
    SolveExercise exercise;
};

}  // namespace cifrala
