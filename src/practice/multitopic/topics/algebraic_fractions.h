#pragma once
// Algebraic fractions (topic 38, category 20): the sum, difference or
// product of two fractions whose numerators and denominators are linear in
// x, worked out to one fraction with quadratic numerator and denominator:
// onto the product of the denominators, expanded, collected, and divided by
// a common number when there is one. The operation comes from the "Type"
// list ("Door elkaar" draws one for every exercise).
#include <array>

#include "practice/multitopic/formula_pieces.h"
#include "practice/multitopic/topic_worker.h"

namespace cifrala {

// a x + b.
struct Binomial {
    int a = 0, b = 0;
    // The greatest common divisor of the two coefficients.
    int content() const;
};

// A polynomial c2 x^2 + c1 x + c0 as {c2, c1, c0}.
using Quadratic = std::array<long long, 3>;

struct AlgebraicFractionsExercise {
    Binomial p, q, r, s;  // p/q, r/s
    int operation = 1;    // 1 sum, 2 difference, 3 product

    // The result on the product of the denominators, collected.
    Quadratic numerator() const;
    Quadratic denominator() const;
    // The common divisor of the six coefficients of the result.
    long long common_divisor() const;
};

// A new exercise of the level (0..2) with the operation of the list (1..3;
// anything else draws one) from the program's random source.
AlgebraicFractionsExercise generate_algebraic_fractions(int level, int operation);

namespace algebraic_fraction_messages {
constexpr int kTitle = 1810;
constexpr int kCommonDenominator = 1562;  // the denominators differ
constexpr int kAddNumerators = 1566;      // the denominators are equal now
constexpr int kMultiply = 1493;           // numerators and denominators multiplied
constexpr int kExpand = 1616;             // multiply out the brackets
constexpr int kSimplify = 1513;
constexpr int kDivideBy = 1889;  // "Divide numerator and denominator by" g
constexpr int kDone = 1540;
}  // namespace algebraic_fraction_messages

class AlgebraicFractionsWorker : public TopicWorker {
public:
    using TopicWorker::TopicWorker;

    void generate(const TopicChoices& choices) override;
    void show_step() override;
    void start(const AlgebraicFractionsExercise& e);

    AlgebraicFractionsExercise exercise;

private:
    void sum_or_difference_step();
    void product_step();
    // A new line (each step starts on one) and the formula on it.
    void write_line(double f, const Formula& line);
    // Ends the exercise when the result has no common divisor, else
    // announces the division on a new line `announce_line` units down.
    void end_or_announce(const QString& equals, double announce_line);
    // The result divided by the common divisor, `line` units down; the end.
    void divided(double line);
};

}  // namespace cifrala
