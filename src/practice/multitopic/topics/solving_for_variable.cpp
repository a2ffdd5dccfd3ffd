/*
 * Generates "solve y = f(x) for x" exercises for six formula types and turns each one into a
 * SheetScript of equations. generate_solve draws the coefficients that suit the type. solve_script
 * starts a Builder with the stated y = f(x) line, and a per-type function then adds one equation
 * for each rewriting step. Each equation is tagged with the Rule the card shows and with the hint
 * that announces it. The last line is framed as the answer, either by answer or by frame_last.
 * SolvingForVariableWorker stores the exercise and hands the finished script to SheetScriptWorker.
 */
#include "practice/multitopic/topics/solving_for_variable.h"

#include <cstdlib>

#include "formula/surface.h"
#include "practice/multitopic/topics/algebra_hints.h"
#include "practice/multitopic/topics/level_ranges.h"
#include "text/messages.h"
#include "util/format.h"
#include "util/random.h"

namespace cifrala {

using namespace algebra_hints;

namespace {

const QString kEquals = QStringLiteral(" = ");
const QString kX = QStringLiteral("x");
const QString kY = QStringLiteral("y");

// The rules of the card.
enum Rule {
    kAdd = 1,         // x + a = b  =>  x = b - a
    kDivide = 2,      // a·x = b  =>  x = b/a
    kMultiply = 3,    // x/a = b  =>  x = a·b
    kReciprocal = 4,  // a/x = b  =>  x = a/b
    kRoot = 5,        // x^n = b  =>  x = b^(1/n)
    kLogarithm = 6,   // g^x = b  =>  x = glog(b), and back
};

int signed_between(int lo, int hi) {
    // The magnitude comes from draw_between and is negated when random(2) is 1.
    const int n = draw_between(lo, hi);
    return random(2) == 1 ? -n : n;
}

// 0 with chance 1/4, else +-(1..9).
int zero_or_signed() {
    return random(4) == 0 ? 0 : signed_between(1, 9);
}

// "v - k", "v + 3", or "v" for k = 0.
Formula minus_number(const QString& v, long long k) {
    Formula f = formula(v);
    f << signed_term(-k, Formula{}, false);
    return f;
}

// (y - k)/d: a negative divisor turns the numerator round, (k - y)/|d|;
// a divisor 1 leaves the fraction out.
Formula y_minus_over(long long k, long long d) {
    Formula top;
    // d > 0 gives y - k over d. A negative d flips the numerator instead: k = 3 and d = -2 give (3
    // - y)/2, while k = 0 gives "-y".
    if (d > 0) {
        top = minus_number(kY, k);
    } else if (k == 0) {
        top = formula(QStringLiteral("-y"));
    } else {
        top << int_text(k) << QStringLiteral(" - y");
    }
    // For |d| = 1 no fraction is drawn, so d = -1 and k = 4 give "4 - y".
    if (std::llabs(d) == 1) return top;
    Formula f;
    f << fraction_piece(top, formula(int_text(std::llabs(d))));
    return f;
}

// A number as a base: whole, or with the decimal separator.
QString base_text(const Fraction& g) {
    // Whole bases are written as integers; for example, 3/2 is written as a decimal through
    // format_real.
    return g.is_whole() ? int_text(g.p) : format_real(g.value());
}

// glog(argument); the base 10 is not written.
Formula logarithm(const Fraction& g, const Formula& argument) {
    Formula f;
    // The base is raised before "log" for every base except 10.
    if (!(g == Fraction{10, 1})) f << power_piece(formula(base_text(g)));
    f << QStringLiteral("log") << bracketed(argument);
    return f;
}

// The coefficient c before a factor written with a dot ("5 · 2^x"): nothing
// for 1, "-" for -1.
Formula times_factor(long long c, const Formula& factor) {
    Formula f;
    if (c == -1) f << QStringLiteral("-");
    // A coefficient of 1 writes the factor alone, and any coefficient other than ±1 writes the
    // number, kTimes and the factor.
    if (std::llabs(c) != 1)
        f << int_text(c) << QStringLiteral(" ") << kTimes << QStringLiteral(" ");
    f << factor;
    return f;
}

SheetLine equation(const Formula& left, const Formula& right, int rule = 0) {
    SheetLine l;
    l << left << kEquals << right;
    l.rule = rule;
    return l;
}

// The last line: framed, with its condition in grey.
SheetLine answer(const Formula& right, int rule, const Formula& condition = {}) {
    SheetLine l = equation(formula(kX), right, rule);
    l.framed = true;
    l.condition = condition;
    return l;
}

class Builder {
public:
    // The script's first entry is the exercise line, with hint 0 until add fills it in.
    explicit Builder(const Formula& f) {
        SheetLine first;
        first.runs.push_back({formula(QStringLiteral("   ")), Qt::black, kSolveForX});
        first << equation(formula(kY), f).runs.front().formula;
        s.push_back({{first}, 0});
    }
    // A step; the first after the exercise is announced by "from the
    // outside in".
    // The last line written so far becomes the framed answer.
    void frame_last() { s.back().lines.back().framed = true; }
    // add sets the hint of the current last entry before pushing a new one with hint 0. While only
    // the exercise exists, that hint is always kOutsideIn, whatever hint is passed.
    void add(const SheetLine& line, int announcing_hint) {
        s.back().hint = s.size() == 1 ? kOutsideIn : announcing_hint;
        s.push_back({{line}, 0});
    }
    SheetScript s;
};

// --- the types ---

void linear(Builder& b, const SolveExercise& e) {
    const Fraction a = e.a;
    // The first step always isolates the term with x: y - b = a·x.
    b.add(equation(minus_number(kY, e.b), signed_term(a, formula(kX), true), kAdd), kRuleSubtract);
    if (a.is_whole()) {
        b.add(equation(formula(kX), y_minus_over(e.b, a.p), kDivide), kRuleDivide);
        // When b divides by a, a simplest form is added. For a = 2 and b = 6, x = (y - 6)/2
        // becomes x = ½y - 3.
        if (e.b % a.p == 0) {
            Formula simple = signed_term(rational(1, a.p), formula(kY), true);
            simple << signed_term(-e.b / a.p, Formula{}, false);
            b.add(equation(formula(kX), simple), kSimplest);
        }
        b.frame_last();
        return;
    }
    // a = +-1/q: x/(+-q) = y - b, so x = +-q(y - b).
    const int k = a.q * (a.p < 0 ? -1 : 1);
    b.add(equation(formula(kX), formula(coefficient_text(k), bracketed(minus_number(kY, e.b))),
                   kMultiply),
          kRuleMultiply);
    Formula simple = signed_term(k, formula(kY), true);
    simple << signed_term(-static_cast<long long>(k) * e.b, Formula{}, false);
    b.add(equation(formula(kX), simple), kSimplest);
    b.frame_last();
}

void quadratic(Builder& b, const SolveExercise& e) {
    Formula square = bracketed(minus_number(kX, e.p));
    square << power_piece(formula(QStringLiteral("2")));
    // q = 0 skips the subtraction step.
    if (e.q != 0)
        b.add(equation(minus_number(kY, e.q), formula(coefficient_text(e.whole_a), square), kAdd),
              kRuleSubtract);
    const Formula r = y_minus_over(e.q, e.whole_a);
    // Only a = 1 skips the division; a = -1 still divides.
    if (e.whole_a != 1) b.add(equation(r, square, kDivide), kRuleDivide);
    Formula root = formula(QStringLiteral("± "));
    root << root_piece(r);
    b.add(equation(minus_number(kX, e.p), root, kRoot), kPlusAndMinus);
    Formula x;
    x << int_text(e.p) << QStringLiteral(" ± ") << root_piece(r);
    const QString word = msg(kForWord);
    Formula condition;
    // The + branch holds for x ≥ p and the - branch for x ≤ p.
    condition << QStringLiteral("(+ ") << word << QStringLiteral(" x ≥ ") << int_text(e.p)
              << QStringLiteral(",  - ") << word << QStringLiteral(" x ≤ ") << int_text(e.p)
              << QStringLiteral(")");
    b.add(answer(x, kAdd, condition), kRuleSubtract);
}

void power(Builder& b, const SolveExercise& e) {
    Formula xn = formula(kX);
    xn << power_piece(number(e.n));
    // b = 0 skips the subtraction step.
    if (e.b != 0)
        b.add(equation(minus_number(kY, e.b), formula(int_text(e.whole_a), xn), kAdd),
              kRuleSubtract);
    const Formula r = y_minus_over(e.b, e.whole_a);
    b.add(equation(xn, r, kDivide), kRuleDivide);
    Formula x;
    // A whole n takes an n-th root. A fractional n raises to the reciprocal; for example, n = 3/2
    // gives (r)^(2/3).
    if (e.n.is_whole()) {
        x << root_piece(r, e.n.p);
    } else {
        x << bracketed(r) << power_piece(number(rational(e.n.q, e.n.p)));
    }
    b.add(answer(x, kRoot, formula(QStringLiteral("(x > 0)"))), kRuleRoot);
}

void exponential(Builder& b, const SolveExercise& e) {
    Formula gx = formula(base_text(e.g));
    gx << power_piece(formula(kX));
    // c = 0 skips the subtraction step.
    if (e.c != 0)
        b.add(equation(minus_number(kY, e.c), times_factor(e.whole_a, gx), kAdd), kRuleSubtract);
    const Formula r = y_minus_over(e.c, e.whole_a);
    b.add(equation(gx, r, kDivide), kRuleDivide);
    b.add(answer(logarithm(e.g, r), kLogarithm,
                 formula(QStringLiteral("(y > ") + int_text(e.c) + QStringLiteral(")"))),
          kRuleLogarithm);
}

void logarithmic(Builder& b, const SolveExercise& e) {
    const Formula log = logarithm(e.g, formula(kX));
    // In this type whole_a is the added constant and b is the coefficient of the log. whole_a is
    // never 0, so this step always appears.
    b.add(equation(minus_number(kY, e.whole_a), times_factor(e.b, log), kAdd), kRuleSubtract);
    const Formula r = y_minus_over(e.whole_a, e.b);
    // Only b = 1 skips the division; b = -1 still divides.
    if (e.b != 1) b.add(equation(log, r, kDivide), kRuleDivide);
    Formula x = formula(base_text(e.g));
    x << power_piece(r);
    b.add(answer(x, kLogarithm), kRuleLogarithmBack);
}

// b/(v - k), with the sign of b in front.
Formula fraction_over(long long top, const QString& v, long long k) {
    Formula f;
    // The sign of the numerator is written in front, so the fraction itself shows only |top|.
    if (top < 0) f << QStringLiteral("-");
    f << fraction_piece(formula(int_text(std::llabs(top))), minus_number(v, k));
    return f;
}

void fractional(Builder& b, const SolveExercise& e) {
    b.add(equation(minus_number(kY, e.whole_a), fraction_over(e.b, kX, e.c), kAdd), kRuleSubtract);
    // Taking the reciprocal of both sides swaps which side the fraction is on: x - c = b/(y - a).
    b.add(equation(minus_number(kX, e.c), fraction_over(e.b, kY, e.whole_a), kReciprocal),
          kRuleReciprocal);
    Formula x = formula(int_text(e.c));
    x << (e.b < 0 ? QStringLiteral(" - ") : QStringLiteral(" + "))
      << fraction_piece(formula(int_text(std::llabs(e.b))), minus_number(kY, e.whole_a));
    b.add(answer(x, kAdd,
                 formula(QStringLiteral("(y ≠ ") + int_text(e.whole_a) + QStringLiteral(")"))),
          kRuleSubtract);
}

// The formula y = f(x) as the exercise states it.
Formula stated(const SolveExercise& e) {
    // Logarithmic and fractional formulas are stated as a constant plus a term. The other types
    // are stated as a coefficient times a term plus a constant.
    Formula f;
    switch (e.type) {
        case FormulaType::Linear:
            f << signed_term(e.a, formula(kX), true) << signed_term(e.b, Formula{}, false);
            break;
        case FormulaType::Quadratic:
            f << coefficient_text(e.whole_a) << bracketed(minus_number(kX, e.p))
              << power_piece(formula(QStringLiteral("2"))) << signed_term(e.q, Formula{}, false);
            break;
        case FormulaType::Power:
            f << int_text(e.whole_a) << kX << power_piece(number(e.n))
              << signed_term(e.b, Formula{}, false);
            break;
        case FormulaType::Exponential:
            f << times_factor(e.whole_a, formula(base_text(e.g)) << power_piece(formula(kX)))
              << signed_term(e.c, Formula{}, false);
            break;
        case FormulaType::Logarithmic:
            f << int_text(e.whole_a) << (e.b < 0 ? QStringLiteral(" - ") : QStringLiteral(" + "))
              << times_factor(std::abs(e.b), logarithm(e.g, formula(kX)));
            break;
        case FormulaType::Fractional:
            f << int_text(e.whole_a) << (e.b < 0 ? QStringLiteral(" - ") : QStringLiteral(" + "))
              << fraction_piece(formula(int_text(std::abs(e.b))), minus_number(kX, e.c));
            break;
    }
    return f;
}

}  // namespace

SolveExercise generate_solve(int type) {
    // A type outside 1 to 6 is replaced by a random one. The number is then cast directly to
    // FormulaType.
    if (type < 1 || type > 6) type = draw_between(1, 6);
    SolveExercise e;
    e.type = static_cast<FormulaType>(type);
    switch (e.type) {
        case FormulaType::Linear:
            // A draw of random(4) == 0 gives a = ±1/2 or ±1/3; otherwise a is a whole number from
            // ±2 to ±9. b is never 0.
            if (random(4) == 0) {
                e.a = Fraction{random(2) == 1 ? -1 : 1, draw_between(2, 3)};
            } else {
                e.a = rational(signed_between(2, 9));
            }
            e.b = signed_between(1, 20);
            break;
        case FormulaType::Quadratic:
            e.whole_a = signed_between(1, 4);
            e.p = signed_between(1, 6);
            e.q = draw_between(-9, 9);
            break;
        case FormulaType::Power: {
            static const Fraction exponents[] = {{2, 1}, {3, 1}, {4, 1}, {5, 1}, {3, 2}, {5, 2}};
            e.whole_a = draw_between(2, 9);
            e.n = exponents[random(6)];
            // The constant is 0 in about a quarter of cases, and then the subtraction step is
            // skipped.
            e.b = zero_or_signed();
            break;
        }
        case FormulaType::Exponential: {
            static const Fraction bases[] = {{2, 1}, {3, 1}, {5, 1}, {10, 1}, {3, 2}, {4, 5}};
            e.whole_a = draw_between(2, 9);
            e.g = bases[random(6)];
            e.c = zero_or_signed();
            break;
        }
        case FormulaType::Logarithmic: {
            static const int bases[] = {2, 3, 10};
            e.whole_a = signed_between(1, 9);
            e.b = signed_between(1, 5);
            // Logarithm bases are always whole numbers.
            e.g = rational(bases[random(3)]);
            break;
        }
        case FormulaType::Fractional:
            e.whole_a = signed_between(1, 9);
            e.b = signed_between(1, 12);
            e.c = signed_between(1, 6);
            break;
    }
    return e;
}

SheetScript solve_script(const SolveExercise& e) {
    // The script starts with the stated formula, and the per-type function adds the steps after
    // it.
    Builder b(stated(e));
    switch (e.type) {
        case FormulaType::Linear:
            linear(b, e);
            break;
        case FormulaType::Quadratic:
            quadratic(b, e);
            break;
        case FormulaType::Power:
            power(b, e);
            break;
        case FormulaType::Exponential:
            exponential(b, e);
            break;
        case FormulaType::Logarithmic:
            logarithmic(b, e);
            break;
        case FormulaType::Fractional:
            fractional(b, e);
            break;
    }
    return b.s;
}

void SolvingForVariableWorker::generate(const TopicChoices& choices) {
    start(generate_solve(choices.type));
}

void SolvingForVariableWorker::start(const SolveExercise& e) {
    exercise = e;
    // The whole script is built here, before it is handed to SheetScriptWorker::start.
    SheetScriptWorker::start(solve_script(e));
}

}  // namespace cifrala
