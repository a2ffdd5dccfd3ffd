#pragma once
// The worked antiderivative (category 12, topics 17 to 21 and "alle
// varianten"): the function as given, written as powers when it holds
// roots, fractions or a quotient, the antiderivative term by term by its
// rule, simplified with "+ C", in school notation again when that differs,
// and the check that differentiating it gives the function back. A step
// that has nothing to do for the exercise is passed over; the hint always
// announces the step that comes next.
#include "practice/multitopic/topic_worker.h"
#include "practice/multitopic/topics/antiderivative_exercise.h"

namespace cifrala {

namespace antiderivative_messages {
constexpr int kWriteAsPowers = 1607;    // each term as a power of x
constexpr int kSplitFraction = 1608;    // one fraction per term
constexpr int kPowerRule = 3401;        // x^n becomes x^(n+1)/(n+1)
constexpr int kLinearPowerRule = 3402;  // also divide by a
constexpr int kExponentialRule = 3403;
constexpr int kReciprocalRule = 3404;  // 1/x gives ln|x|
constexpr int kLogarithmRule = 3405;   // x ln x - x; g-log x = ln x / ln g
constexpr int kSinusoidRule = 3406;
constexpr int kSimplify = 3407;
constexpr int kSchoolNotation = 3408;
constexpr int kCheck = 3409;
constexpr int kLinearAsPower = 3410;    // a root or fraction as a power of (ax + b)
constexpr int kAbsorbConstant = 3411;   // a loose number goes into C
constexpr int kReciprocalPower = 3412;  // x^-1 = 1/x gives ln|x|
constexpr int kCheckLead = 3413;        // "Controle:"
constexpr int kDone = 1540;
// Titles by family, and the heading of the cards.
constexpr int kCardHeading = 200;
}  // namespace antiderivative_messages

class AntiderivativeWorker : public TopicWorker {
public:
    using TopicWorker::TopicWorker;

    void generate(const TopicChoices& choices) override;
    void show_step() override;
    // Takes the exercise and starts at step 0.
    void start(const AntiderivativeExercise& e);
    QVariantMap explanation_values() const override;

    // The steps: 0 the function, 1 as powers, 2 by the rule, 3 simplified,
    // 4 school notation, 5 the check.
    static constexpr int kLastStep = 5;
    // The step is worked for this exercise (1 and 4 only when needed).
    bool applies(int step) const;
    // The hint that announces the step.
    int hint_before(int step) const;

    AntiderivativeExercise exercise;

private:
    void write_line(const QString& lead, const Formula& f);
    // " = " and the formula on the line when it fits, else on a new line.
    void append(const Formula& f);
    Formula quotient() const;
    Formula split_quotient() const;
};

}  // namespace cifrala
