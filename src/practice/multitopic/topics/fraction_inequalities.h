#pragma once
// Fractional inequalities (topic 64, "Gebroken ongelijkheden"):
// (ax + b)/(x - c) rel k or rel mx + n, in four kinds drawn with equal
// chance: 1 and 2 solved with the graphs (asymptotes, the equation solved
// by multiplying by x - c, the graphs on the explanation card, read off),
// 3 and 4 algebraically (everything to the left, one fraction, the zeros of
// numerator and denominator, a sign chart, read off); 1 and 3 have a
// constant on the right, 2 and 4 a line. The pole x = c never belongs to
// the answer. "Exact" writes irrational intersections as (p ± q√r)/s, else
// rounded to two decimals.
#include <vector>

#include "drawing/graphs/graph_records.h"
#include "practice/multitopic/topics/exact_value.h"
#include "practice/multitopic/topics/read_off.h"
#include "practice/multitopic/topics/worked_rows.h"

namespace cifrala {

struct FractionInequalityExercise {
    int kind = 1;
    int a = 1, b = 0, c = 0;
    Fraction m{0}, n{0};  // the right-hand side m x + n (a constant when m is 0)
    Relation relation = Relation::Less;

    bool constant() const { return kind == 1 || kind == 3; }
    bool algebraic() const { return kind >= 3; }
    double left(double x) const { return (a * x + b) / (x - c); }
    double right(double x) const { return m.value() * x + n.value(); }
    // The least common denominator of m and n.
    qint64 common_denominator() const;
    // The numerator of left - right over L·(x - c), L the common
    // denominator, highest power first: whole coefficients.
    std::vector<qint64> numerator() const;
};

// A new exercise (the topic has no levels).
FractionInequalityExercise generate_fraction_inequality();

class FractionInequalityWorker : public RowWorker {
public:
    using RowWorker::RowWorker;

    void generate(const TopicChoices& choices) override;
    // The graph record (a, b, c, p, q, r, s, relation), `graph` (the graph
    // card or the text card of the algebraic kinds), and the zeros of the
    // numerator (zero_a, zero_b, zero_r, zero_d: (a + b√r)/d each).
    QVariantMap explanation_values() const override;
    void start(const FractionInequalityExercise& e, bool exact);

    FractionInequalityExercise exercise;
    bool exact = true;
    // Where both sides are equal, smallest first.
    std::vector<ExactValue> intersections;
    std::vector<AnswerPart> answer;

private:
    void make_graph_rows();
    void make_algebra_rows();
    void make_answer_row(int announce, int lead);
};

}  // namespace cifrala
