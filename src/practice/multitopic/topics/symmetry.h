#pragma once
// Symmetry of graphs (topic 41, "Symmetrie bij grafieken"): show that the
// graph of f is line-symmetric in x = p (f(p + h) = f(p - h)) or
// point-symmetric in (p, q) (f(p + h) + f(p - h) = 2q), for a polynomial (a
// parabola or an even quartic; a cubic) or a sinusoid. The list "Type"
// chooses line (1) or point symmetry (2), the second list the polynomial (1)
// or the trigonometric function (2).
#include <array>

#include "practice/multitopic/topic_worker.h"
#include "practice/multitopic/topics/sinusoid_exercise.h"
#include "practice/multitopic/topics/worked_plan.h"

namespace cifrala {

struct SymmetryExercise {
    bool point = false;  // point symmetry (else line symmetry)
    bool trig = false;   // a sinusoid (else a polynomial)
    // The polynomial: coefficient[k] belongs to x^k.
    std::array<int, 5> coefficient{};
    int p = 0, q = 0;  // the axis x = p or the centre (p, q)
    SinusoidExercise sinusoid;

    int degree() const;
    double value(double x) const;
    // The sinusoid's candidate: a top (line) or a point on the equilibrium
    // line (point), as a position on its first axis.
    Fraction candidate() const;
};

// A new exercise from the program's random source.
SymmetryExercise generate_symmetry(bool point, bool trig);

class SymmetryWorker : public TopicWorker {
public:
    using TopicWorker::TopicWorker;

    void generate(const TopicChoices& choices) override;
    void show_step() override;
    QVariantMap explanation_values() const override;
    void start(const SymmetryExercise& e);

    SymmetryExercise exercise;
    WorkedPlan plan;
};

}  // namespace cifrala
