#pragma once
// Root inequalities (topic 65, "Wortel ongelijkheden"): a√(bx + c) rel
// dx - e. The condition under the root gives the start point R; the
// equation is solved (at "Eenvoudig" the line is a constant k and
// x + c = k² at once, else by squaring, solving the quadratic equation and
// checking each solution: the line must have the sign of the root side);
// the graphs of both sides (the explanation card) show where the relation
// holds, and the answer is read off from R and the valid intersections.
// "Exact" writes irrational intersections as (p ± q√r)/s, else rounded to
// two decimals.
#include <vector>

#include "drawing/graphs/graph_records.h"
#include "practice/multitopic/root_table.h"
#include "practice/multitopic/topics/exact_value.h"
#include "practice/multitopic/topics/read_off.h"
#include "practice/multitopic/topics/worked_rows.h"

namespace cifrala {

struct RootInequalityExercise {
    int a = 1, b = 1, c = 0, d = 0, e = -1;
    Relation relation = Relation::Less;

    // The start point R = -c/b of the root.
    Fraction start() const { return rational(-c, b); }
    // Both sides at x (the root side fails below R).
    bool root_side(double x, double& y) const;
    double line(double x) const { return d * x - e; }
};

// A new exercise of the level (0..2); "Gevorderd" takes one of the records.
RootInequalityExercise generate_root_inequality(int level, const std::vector<RootRecord>& records);

// A solution of the squared equation and whether the line has the sign of
// the root side there.
struct LineCandidate {
    ExactValue x;
    bool valid = false;
};

class RootInequalityWorker : public RowWorker {
public:
    // Reads the table of root equations for "Gevorderd" (without it that
    // level is refused).
    explicit RootInequalityWorker(StepHost& host);

    QString refusal(const TopicChoices& choices) const override;
    void generate(const TopicChoices& choices) override;
    // The graph record of the card (a, b, c, d, e, relation), and `graph`:
    // whether the card is the graph (from the step that shows it) or the
    // text card.
    QVariantMap explanation_values() const override;
    void start(const RootInequalityExercise& e, bool simple, bool exact);

    RootInequalityExercise exercise;
    bool exact = true;
    std::vector<LineCandidate> candidates;
    std::vector<AnswerPart> answer;

private:
    void make_squaring_rows();
    void make_answer_rows();
    std::vector<RootRecord> records_;
    bool table_missing_ = false;
    int graph_row_ = 0;
};

}  // namespace cifrala
