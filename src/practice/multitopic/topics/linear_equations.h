#pragma once
// "Lineaire vergelijkingen" (topic 2): a linear equation solved by moving
// the terms across ("overbrengen": what changes sides changes sign) or, with
// "Weegschaalmethode", by doing the same to both sides; fractions are
// cleared by cross-multiplying and brackets multiplied out first. The
// answer is checked by substitution at "Eenvoudig" and "Gevorderd"; an
// equation in which x cancels is named as having no solution or every
// number as solution.
#include "practice/multitopic/topics/linear_equation_exercise.h"
#include "practice/multitopic/topics/worked_script.h"

namespace cifrala {

// The worked solution of the exercise by either method.
SheetScript linear_script(const LinearExercise& e, bool balance_method);

class LinearEquationsWorker : public SheetScriptWorker {
public:
    using SheetScriptWorker::SheetScriptWorker;

    void generate(const TopicChoices& choices) override;
    // The card lists the step of the brackets only with "Ook haakjes".
    QVariantMap explanation_values() const override;
    void start(const LinearExercise& e, bool balance_method, bool with_brackets);

    LinearExercise exercise;
    bool balance_method = false;
    bool with_brackets = false;
};

}  // namespace cifrala
