#pragma once
// Sinusoid drawing (topic 63): how to draw y = d + a sin(p/q (x - r/s)) (or
// cos, or a sin(...) + d) from its formula. The steps name the amplitude
// and the equilibrium line, the period, the starting point, the end of the
// first period, the step between the points to mark and the drawing order;
// the explanation window draws the sinusoid beside them and is redrawn
// after each step. pi goes either with the factor (x is a plain number) or
// with the shift (x in multiples of pi); every value is exact.
#include "practice/multitopic/topic_worker.h"
#include "practice/multitopic/topics/terms.h"

namespace cifrala {

struct SinusoidDrawingExercise {
    int a = 1;         // amplitude factor, negative only with "sin, cos, -sin, -cos"
    int d = 0;         // vertical shift
    int p = 1, q = 1;  // factor of the angle, lowest terms
    int r = 0, s = 1;  // horizontal shift, lowest terms
    bool cosine = false;
    bool pi_with_factor = false;  // angle p/q pi (x - r/s), else p/q (x - r/s pi)
    int structure = 2;            // 1: a sin(...) + d; 2: d + a sin(...)

    Fraction shift() const { return rational(r, s); }
    // The period 2q/p, the end of the first period and the step between the
    // points to mark; the drawing range from -T/4 to the shift + 9T/4 (in
    // multiples of pi when pi goes with the shift).
    Fraction period() const;
    Fraction period_end() const;
    Fraction marking_step() const;
    Fraction range_from() const;
    Fraction range_to() const;
};

// A new exercise from the structure group's choices (structure 1 or 2;
// functions 1 "alleen sin", 2 "sin en cos", 3 "sin, cos, -sin, -cos") and
// the program's random source.
SinusoidDrawingExercise generate_sinusoid(int structure, int functions);

// The formula as the worksheet writes it ("y = " not included).
Formula sinusoid_formula(const SinusoidDrawingExercise& e);
// A value in pi form: the fraction when pi goes with the factor, else the
// fraction (left out when 1, "-" when -1) followed by pi.
Formula pi_form(const SinusoidDrawingExercise& e, const Fraction& v);

namespace sinusoid_drawing_messages {
constexpr int kTitle = 2176;
constexpr int kDraw = 2189;        // "Draw the graph of"
constexpr int kOnInterval = 2190;  // "on the interval ["
constexpr int kAmplitude = 2177;
constexpr int kEquilibrium = 2178;
constexpr int kFactor = 2179;
constexpr int kPeriod = 2180;
constexpr int kWhereStart = 2196;
constexpr int kStart = 2181;
constexpr int kPeriodEnd = 2182;
constexpr int kOnePeriod = 2195;
constexpr int kStepBetween = 2186;
constexpr int kStepAfter = 2187;
constexpr int kStepRemark = 2188;
constexpr int kMarkPoints = 2194;
constexpr int kShape = 2191;
constexpr int kConnect = 2192;
constexpr int kDone = 1540;
constexpr int kHintAmplitude = 3620;  // hints
constexpr int kHintPeriod = 3621;
constexpr int kHintStart = 3622;
constexpr int kHintEnd = 3623;
constexpr int kHintStep = 3624;
constexpr int kHintPoints = 3625;
constexpr int kHintShape = 3626;
constexpr int kHintDraw = 3627;
}  // namespace sinusoid_drawing_messages

class SinusoidDrawingWorker : public TopicWorker {
public:
    using TopicWorker::TopicWorker;

    void generate(const TopicChoices& choices) override;
    void show_step() override;
    // The sinusoid, the drawing range (world units), the starting point, the
    // period, the marking step and the step reached: the card marks the
    // equilibrium line from step 1, the starting point from step 3, the end
    // of the first period from step 4, the step on the first axis from
    // step 5 and every quarter-period point from step 6.
    QVariantMap explanation_values() const override;
    void start(const SinusoidDrawingExercise& e);

    SinusoidDrawingExercise exercise;
};

}  // namespace cifrala
