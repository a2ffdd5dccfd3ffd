#pragma once
// Root equations (topic 23, "Wortelvergelijkingen"): √(ax + b) = x + c from
// the table of root equations ("awortel.txt"), at "Gevorderd" written as
// √(ax + b) - x = c, at "Expert" with x shifted (and now and then the right
// side mirrored to -x - c). The root is isolated, both sides squared, the
// quadratic equation solved by factoring, and every solution checked in the
// original equation: squaring can add a false solution.
#include <vector>

#include "practice/multitopic/root_table.h"
#include "practice/multitopic/topics/worked_rows.h"

namespace cifrala {

// √(a x + b) = sign·(x + c); `isolated`: written so (else √(a x + b) - x = c).
struct RootEquationExercise {
    int a = 1, b = 0, c = 0;
    int sign = 1;
    bool isolated = true;
};

// A new exercise of the level (0..2) from a record of the table.
RootEquationExercise root_equation_from(const RootRecord& record, int level);

// One solution of the squared equation and whether it satisfies the
// original equation.
struct RootCandidate {
    qint64 x = 0;
    bool valid = false;
};

class RootEquationWorker : public RowWorker {
public:
    // Reads the table of root equations.
    explicit RootEquationWorker(StepHost& host);

    QString refusal(const TopicChoices& choices) const override;
    void generate(const TopicChoices& choices) override;
    QVariantMap explanation_values() const override;
    void start(const RootEquationExercise& e);

    RootEquationExercise exercise;
    // The solutions of the squared equation, smallest first.
    std::vector<RootCandidate> candidates;

private:
    RootTable table_;
};

}  // namespace cifrala
