/*
 * Builds the random exercises for logarithmic equations and inequalities. The level picks one of
 * four form generators, and each draws its numbers backwards from the answer, redrawing until the
 * numbers are tidy. generate_log_equation then fills in the fields every form shares, and writes
 * the worked script last from the finished exercise. LogEquationWorker owns one exercise and
 * overwrites it on each generate call before starting its script.
 */
#include "practice/multitopic/topics/log_equations.h"

#include "practice/multitopic/topics/logarithm_workers.h"

#include <cmath>
#include <vector>

#include "practice/multitopic/topics/level_ranges.h"
#include "util/random.h"

namespace cifrala {

using namespace logs;

namespace {

// The largest exponent c for each whole base: 2^5, 3^4, 5^3 and 10^2.
int largest_exponent(int g) {
    // Every other base, which for the callers here is only 10, gets 2, so g^c stays at most 32,
    // 81, 125 or 100.
    switch (g) {
        case 2:
            return 5;
        case 3:
            return 4;
        case 5:
            return 3;
        default:
            return 2;
    }
}

// The whole number behind a base: g, or h for the base 1/h.
int handy(const LogBase& b) {
    return b.g.d == 1 ? static_cast<int>(b.g.n) : static_cast<int>(b.g.d);
}

// With unit_fractions set, one draw in three gives base 1/2 or 1/3; otherwise a whole number is
// picked uniformly from the list, copied into a vector so it can be indexed.
LogBase draw_base(std::initializer_list<int> wholes, bool unit_fractions) {
    const std::vector<int> w(wholes);
    if (unit_fractions && random(3) == 0) return LogBase{Rational(1, random(2) == 0 ? 2 : 3)};
    return LogBase{Rational(w[random(static_cast<int>(w.size()))])};
}

// c in lo..hi for a whole base; mirrored (-hi..-lo) for a base 1/h, so that
// g^c stays in the same range.
int draw_exponent(const LogBase& b, int lo, int hi) {
    const int c = draw_between(lo, hi);
    return b.g.d == 1 ? c : -c;
}

Relation draw_relation(bool equation) {
    static constexpr Relation kRelations[] = {Relation::Less, Relation::LessEqual,
                                              Relation::Greater, Relation::GreaterEqual};
    // An equation always gets Equal; an inequality gets one of the four other relations with equal
    // chance.
    return equation ? Relation::Equal : kRelations[random(4)];
}

// Built backwards from the answer: b is chosen so that a·x0 + b equals g^c, e.g. g = 2, c = 3, a =
// 2, x0 = 3 gives b = 8 - 6 = 2.
LogEquationExercise single(bool equation) {
    LogEquationExercise e;
    e.form = LogForm::Single;
    int x0 = 0;
    do {
        e.base = draw_base({2, 3, 5, 10}, false);
        const int g = handy(e.base);
        e.c = draw_between(1, largest_exponent(g));
        e.a = draw_between(1, 5);
        x0 = draw_between(-10, 20);
        e.b = static_cast<int>(rational_power(e.base.g, e.c).n) - e.a * x0;
    } while (e.b == 0 || std::abs(e.b) > 30);
    e.x0 = Rational(x0);
    return e;
}

LogEquationExercise isolate(bool equation) {
    LogEquationExercise e;
    e.form = LogForm::Isolate;
    do {
        e.base = draw_base({2, 3, 5, 10}, !equation);
        // c starts at -2 for a whole base and is mirrored for 1/h, so g^c has the same sizes with
        // either kind of base.
        e.c = draw_exponent(e.base, -2, largest_exponent(handy(e.base)));
        e.a = draw_between(1, 5) * (random(4) == 0 ? -1 : 1);
        e.b = draw_signed(12);
        // x0 solves a·x + b = g^c exactly, e.g. g = 2, c = 3, a = 2, b = -4 gives x0 = (8 + 4) / 2
        // = 6; the loop keeps x0's denominator at most 8.
        e.x0 = (rational_power(e.base.g, e.c) - Rational(e.b)) / Rational(e.a);
    } while (e.x0.d > 8);
    e.q = draw_between(2, 5) * (random(2) == 1 ? -1 : 1);
    e.p = draw_signed(9);
    // r = p + q·c, so isolating the logarithm in p + q·log = r gives back c.
    e.r = e.p + e.q * e.c;
    return e;
}

// The product (x + m)(x + n) = N = g^c with N = u v: x0 = u - m makes both
// arguments positive, the other root -v - m makes both negative.
LogEquationExercise sum(bool equation) {
    LogEquationExercise e;
    e.form = LogForm::Sum;
    int u = 0, v = 0;
    do {
        e.base = draw_base({2, 3, 10}, !equation);
        const int h = handy(e.base);
        e.c = draw_exponent(e.base, 1, largest_exponent(h));
        // N is whole for both kinds of base: for 1/h the exponent is negative, so the power is a
        // power of h.
        const int N = static_cast<int>(rational_power(e.base.g, e.c).n);
        std::vector<int> divisors;
        for (int d = 1; d <= N; ++d)
            if (N % d == 0) divisors.push_back(d);
        // Example N = 8, u = 2, v = 4, m = 1: n = 3, x0 = 1 gives arguments 2 and 4, and the
        // rejected root -5 gives -4 and -2.
        u = divisors[random(static_cast<int>(divisors.size()))];
        v = N / u;
        e.m = draw_between(0, 9) * (random(2) == 1 ? -1 : 1);
        e.n = v - u + e.m;
    } while (u == v || std::abs(e.n) > 12);
    e.x0 = Rational(u - e.m);
    e.rejected = -v - e.m;
    return e;
}

LogEquationExercise natural(bool equation) {
    LogEquationExercise e;
    e.form = LogForm::Natural;
    // Base e, marked by natural; x0 stays unset because the solution (e^c - b)/a is not rational.
    e.base = LogBase{Rational(1), true};
    e.c = draw_between(1, 3);
    e.a = draw_between(1, 5) * (random(4) == 0 ? -1 : 1);
    e.b = draw_signed(9);
    return e;
}

}  // namespace

LogEquationExercise generate_log_equation(int level, bool equation) {
    LogEquationExercise e;
    // Levels below 0 count as 0 and above 1 as 2; at the top level one exercise in four uses ln.
    if (level <= 0) {
        e = single(equation);
    } else if (level == 1) {
        e = isolate(equation);
    } else {
        e = random(4) == 0 ? natural(equation) : sum(equation);
    }
    // The shared fields are set after the form is built, and the script comes last because it
    // reads the whole exercise, x0_value included.
    e.equation = equation;
    e.relation = draw_relation(equation);
    // Natural has no exact x0, so its real solution is computed from e^c, e.g. c = 1, a = 1, b = 0
    // gives about 2.718.
    e.x0_value = e.form == LogForm::Natural ? (std::exp(double(e.c)) - e.b) / e.a : real(e.x0);
    e.script = log_equation_script(e);
    return e;
}

LogEquationWorker::LogEquationWorker(StepHost& host)
    : ScriptedWorker(host), exercise_(std::make_unique<LogEquationExercise>()) {}

LogEquationWorker::~LogEquationWorker() = default;

void LogEquationWorker::generate(const TopicChoices& choices) {
    *exercise_ = generate_log_equation(choices.level, choices.solve_as_equation);
    start(exercise_->script);
}

QVariantMap LogEquationWorker::explanation_values() const {
    // Only the equation flag is passed on to the explanation.
    return {{QStringLiteral("equation"), exercise_->equation}};
}

}  // namespace cifrala
