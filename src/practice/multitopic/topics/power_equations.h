#pragma once
// Power equations (topic 24, "Machtsvergelijkingen"): a·xⁿ + b = c, at
// "Expert" also a·(x - p)ⁿ + b = c and a·x^r = c with a fractional or
// negative exponent r (x > 0). The number b goes to the other side, the
// equation is divided by a, and the root is taken: two solutions for an
// even exponent and a positive number, none for a negative one, one for an
// odd exponent; exact values are recognised, other values are rounded to
// the decimals chosen in the window.
#include <optional>
#include <vector>

#include "practice/multitopic/topics/terms.h"
#include "practice/multitopic/topics/worked_rows.h"

namespace cifrala {

struct PowerEquationExercise {
    enum Form {
        Plain,         // a·xⁿ + b = c
        Shifted,       // a·(x - p)ⁿ + b = c
        RealExponent,  // a·x^r = c, x > 0
    };
    Form form = Plain;
    int a = 1;
    int b = 0;
    Fraction c;
    int n = 2;
    int p = 0;
    Fraction r{1};

    // What stands alone once b is gone and the equation is divided by a.
    Fraction power_value() const { return (c - rational(b)) / rational(a); }
};

// A new exercise of the level (0..2) from the program's random source.
PowerEquationExercise generate_power_equation_exercise(int level);

// q^(1/n) when it is a fraction (n >= 1; a negative q only for odd n).
std::optional<Fraction> exact_root(const Fraction& q, int n);

class PowerEquationWorker : public RowWorker {
public:
    using RowWorker::RowWorker;

    void generate(const TopicChoices& choices) override;
    QVariantMap explanation_values() const override;
    // Takes the exercise and makes its rows; values are rounded to `decimals`.
    void start(const PowerEquationExercise& e, int decimals);

    PowerEquationExercise exercise;
    int decimals = 2;
    // The solutions for x as the sheet gives them, and whether they are exact.
    std::vector<double> solutions;
    bool exact_solutions = true;

private:
    void make_whole_exponent_rows();
    void make_real_exponent_rows();
};

}  // namespace cifrala
