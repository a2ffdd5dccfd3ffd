#pragma once
// Trigonometric equations (topic 27, category 13, "Goniometrische
// vergelijkingen") on the closed interval [0, 2pi]: a f(b(x - c)) + d = e with
// f sin, cos or tan, as the 13 formula types of the list "Type" give them
// (14: a type drawn per exercise), and sin(px) = cos(qx). The right-hand side
// comes from the exact values of the unit circle, so every solution is a
// fraction of pi. All values are exact; angles and positions on the first
// axis are in multiples of pi.
#include <vector>

#include "practice/multitopic/topic_worker.h"
#include "practice/multitopic/topics/terms.h"
#include "practice/multitopic/topics/worked_plan.h"

namespace cifrala {

enum class TrigFunction { Sin, Cos, Tan };

// c times the square root of `root` (1, 2 or 3).
struct Surd {
    Fraction c;
    int root = 1;
    double value() const;
    bool operator==(const Surd&) const = default;
};

struct TrigEquation {
    int type = 1;  // 1..13
    TrigFunction f = TrigFunction::Sin;
    int a = 1;
    Fraction b{1, 1};
    Fraction c{0, 1};  // the shift, in multiples of pi
    int d = 0;
    Surd e;            // the right-hand side
    Surd v;            // f(u) = v after isolating; |v| > 1 when there is no solution
    int p = 1, q = 1;  // type 13: sin(px) = cos(qx)

    bool sine_equals_cosine() const { return type == 13; }
    bool without_solution() const;  // |v| > 1 for sin or cos
    // The argument u = b(x - c) as the types write it.
    bool argument_is_x() const;
};

// x = start + k period (multiples of pi), for every whole k.
struct SolutionFamily {
    Fraction start;
    Fraction period;
};

// The values of f(u) the right-hand side is drawn from, and the angle alpha
// with f(alpha) = v (sin and tan: in [-pi/2, pi/2], cos: in [0, pi]); false
// when v is not one of them.
std::vector<Surd> unit_circle_values(TrigFunction f);
bool unit_circle_angle(TrigFunction f, const Surd& v, Fraction& alpha);

// The families of u with f(u) = f(alpha): one where v is 0 or +-1 (and for
// tan), else two.
std::vector<SolutionFamily> argument_families(TrigFunction f, const Surd& v, const Fraction& alpha);
// The families of x: u = b(x - c), or for sin(px) = cos(qx) the two
// branches px = pi/2 - qx + k 2pi and px = pi/2 + qx + k 2pi (the second has
// none when p = q); each with a positive period.
std::vector<SolutionFamily> x_families(const TrigEquation& e);
// The members of a family in [0, 2pi], by k: (k, x) in increasing k.
struct Member {
    long long k;
    Fraction x;
};
std::vector<Member> members_in_interval(const SolutionFamily& family);
// Every solution in [0, 2pi], increasing, each once.
std::vector<Fraction> solutions_in_interval(const TrigEquation& e);

// A new equation of the type (1..14) from the program's random source.
TrigEquation generate_trig_equation(int type);

class TrigEquationsWorker : public TopicWorker {
public:
    using TopicWorker::TopicWorker;

    void generate(const TopicChoices& choices) override;
    void show_step() override;
    // The step routine keeps its own count: each press writes the next
    // planned row.
    void rekenstap() override { show_step(); }
    QVariantMap explanation_values() const override;

    // Takes the equation and plans its solution with the approach (1
    // "Traditioneel", 2 "Eerst op één periode").
    void start(const TrigEquation& e, int approach);

    TrigEquation exercise;
    int approach = 1;
    WorkedPlan plan;

private:
    enum class Card { None, UnitCircle, Graph };
    void show_card(Card card);
    Card card_ = Card::None;
};

}  // namespace cifrala
