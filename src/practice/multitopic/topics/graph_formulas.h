#pragma once
// Finding the formula of a graph (topic 33, "Functievoorschrift opstellen"
// and "Golven en trillingen"): the explanation window shows the graph, the
// worksheet names the points to read from it and works out the formula.
// Types of the list "Type": 1 a line through A and B (levels), 2 an
// exponential function N = b g^t through A and B (levels), 3 a sinusoid (the
// structure group; the waves write u(t) with the period in seconds), 4 a
// parabola from its vertex and a point, 5 a root function from its start
// point and a point, 6 a hyperbola from its asymptotes and a point.
#include "practice/multitopic/topic_worker.h"
#include "practice/multitopic/topics/sinusoid_exercise.h"
#include "practice/multitopic/topics/worked_plan.h"

namespace cifrala {

struct GraphFormulaExercise {
    int type = 1;
    int level = 0;
    // 1: the points A and B (x1 < x2); 2: A = (t_a, n_a), B = (t_b, n_b);
    // 4: the vertex (r, s) and P; 5: the start (r, s) and T; 6: the
    // asymptotes x = r, y = s and T.
    int x1 = 0, y1 = 0, x2 = 1, y2 = 1;
    int r = 0, s = 0;
    // 2: the factor g as drawn (E: 2, 3 or 1/2 exactly; else 2 decimals).
    double g = 2;
    Fraction exact_g{2, 1};
    // 4, 5: the factor a; 6: k.
    Fraction a{1, 1};
    bool mirrored = false;  // 5: y = a V(r - x) + s
    // 3
    SinusoidExercise sinusoid;
    int structure = 2;
    bool waves = false;

    // 1: the slope and the intercept.
    Fraction slope() const;
    Fraction intercept() const;
    // 2: the factor and start value as the worked solution finds them
    // (g from the two points, unrounded).
    double found_g() const;
    double found_b() const;
};

// A new exercise of the type (1..6) and level (0..2) from the program's
// random source; `choices` holds the structure group and the waves preset.
GraphFormulaExercise generate_graph_formula(int type, int level, const TopicChoices& choices);

class GraphFormulasWorker : public TopicWorker {
public:
    using TopicWorker::TopicWorker;

    void generate(const TopicChoices& choices) override;
    void show_step() override;
    QVariantMap explanation_values() const override;
    void start(const GraphFormulaExercise& e);

    GraphFormulaExercise exercise;
    WorkedPlan plan;
};

}  // namespace cifrala
