/*
 * Builds the worked solution of a linear equation as a SheetScript and hands it to the sheet
 * worker. linear_script writes the equation as given, clears denominators by multiplying each
 * side's groups by the other side's denominator, multiplies out the brackets into LinearTerms, and
 * passes both term lists to balance (the same operation on both sides) or overbrengen (terms
 * change side with changed sign). Every step is appended through add, which sets the hint of the
 * step before it, so each hint announces what comes next. Both methods end either in
 * finish_with_answer or, when the x-coefficients cancel, in a verdict line.
 */
#include "practice/multitopic/topics/linear_equations.h"

#include <cstdlib>

#include "formula/surface.h"
#include "practice/multitopic/topics/algebra_hints.h"

namespace cifrala {

using namespace algebra_hints;

namespace {

const QString kEquals = QStringLiteral(" = ");

// Adds a step; the step before it gets the hint that announces it.
void add(SheetScript& s, SheetScriptStep step, int announcing_hint) {
    // The first step has no predecessor, so it announces nothing; a step's hint is overwritten
    // only when a later step is added.
    if (!s.empty()) s.back().hint = announcing_hint;
    s.push_back(std::move(step));
}

SheetScriptStep one_line(SheetLine line) {
    // Hint 0 here is a placeholder; the next add replaces it.
    return SheetScriptStep{{std::move(line)}, 0};
}

SheetLine equation(const Formula& left, const Formula& right) {
    SheetLine l;
    l << left << kEquals << right;
    return l;
}

SheetLine equation(const Formula& left, long long right) {
    return equation(left, formula(int_text(right)));
}

// a·x + b collected.
Formula collected(long long x, long long n) {
    return terms_formula({{x, true}, {n, false}});
}

// The operation of the balance method, in red after the current line.
SheetLine operation(const Formula& op) {
    SheetLine l;
    l.continues = true;
    l << red(formula(QStringLiteral("     | "), op));
    return l;
}

Formula subtracted(long long c, const QString& body) {
    Formula f;
    // Subtracting a negative amount is written as adding its size: c = -2 with body "x" gives "+ "
    // followed by a 2x term.
    f << (c > 0 ? QStringLiteral("- ") : QStringLiteral("+ "));
    f << signed_term(std::llabs(c), body, true);
    return f;
}

// "x = D/A", reduced, and as a mixed number (Expert).
SheetLine answer(long long D, long long A, bool mixed) {
    SheetLine l;
    l << QStringLiteral("x = ");
    // Dividing by ±1 is multiplying by it: D = 5, A = -1 gives "x = -5".
    if (A == 1 || A == -1) {
        l << int_text(A * D);
        return l;
    }
    // A is nonzero here, so D = 0 gives x = 0 without writing a fraction "0/A".
    if (D == 0) {
        l << QStringLiteral("0");
        return l;
    }
    Formula f;
    f << fraction_piece(formula(int_text(D)), formula(int_text(A)));
    const Fraction r = rational(D, A);
    // The second form is added only when r differs from D over A in numerator or denominator.
    if (r.p != D || r.q != A) f << kEquals << number(r);
    // The mixed form is shown only at Expert and only for an improper fraction whose numerator is
    // larger in size than its denominator.
    if (mixed && !r.is_whole() && std::abs(r.p) > r.q) f << kEquals << mixed_formula(r);
    l << f;
    return l;
}

// x cancelled: the verdict on the sheet.
SheetLine verdict(long long left_number, long long right_number) {
    // Called with 0 and D for "0 = D": every number solves it only when D is 0, otherwise none
    // does.
    return message_line(left_number == right_number ? kEveryNumber : kNoSolution, kRuleBlue);
}

// The check by substitution of the solution into both sides.
SheetScriptStep check(const LinearExercise& e, long long x) {
    SheetScriptStep s;
    s.lines.push_back(message_line(kCheckHeading));
    const std::pair<const LinearSide*, int> sides[] = {{&e.left, kLeftSide},
                                                       {&e.right, kRightSide}};
    for (const auto& [side, message] : sides) {
        SheetLine l;
        l.runs.push_back({Formula{}, Qt::black, message});
        const Formula value = number(side_value(*side, x));
        const Formula shown = substituted_side(*side, x);
        l << shown;
        // A side that is a bare number would otherwise be followed by the same number again.
        if (plain_text(shown) != plain_text(value)) l << kEquals << value;
        s.lines.push_back(l);
    }
    return s;
}

// Moves the x-terms left and the numbers right; the moved terms in red with
// their signs changed. Empty when nothing moves.
SheetLine moved_terms(const LinearTerms& left, const LinearTerms& right, bool& anything) {
    SheetLine l;
    // anything becomes true only when a term is written in red, i.e. really changes side. Example:
    // 3x + 5 = x + 11 gives 3x - x = 11 - 5; a side left without terms is written as "0".
    anything = false;
    bool first = true;
    for (const LinearTerm& t : left) {
        if (!t.x) continue;
        l << signed_term(t.c, QStringLiteral("x"), first);
        first = false;
    }
    for (const LinearTerm& t : right) {
        if (!t.x) continue;
        l << red(signed_term(-t.c, QStringLiteral("x"), first));
        first = false;
        anything = true;
    }
    if (first) l << QStringLiteral("0");
    l << kEquals;
    first = true;
    for (const LinearTerm& t : right) {
        if (t.x) continue;
        l << signed_term(t.c, QString(), first);
        first = false;
    }
    for (const LinearTerm& t : left) {
        if (t.x) continue;
        l << red(signed_term(-t.c, QString(), first));
        first = false;
        anything = true;
    }
    if (first) l << QStringLiteral("0");
    return l;
}

bool needs_collecting(const LinearTerms& t) {
    int xs = 0, numbers = 0;
    for (const LinearTerm& term : t)
        (term.x ? xs : numbers) += 1;
    // 2x + 3 needs no collecting; 2x + 3 + x does.
    return xs > 1 || numbers > 1;
}

// The answer x = D/A (A != 0): its step, then the check at "Eenvoudig" and
// "Gevorderd".
void finish_with_answer(SheetScript& s, const LinearExercise& e, long long D, long long A,
                        bool divide_step) {
    const bool expert = e.level >= 2;
    if (divide_step) add(s, one_line(answer(D, A, expert)), kDivideByCoefficient);
    // The check substitutes a whole x, so it is skipped when A does not divide D (D = 7, A = 2),
    // as well as at Expert.
    if (expert || D % A != 0) return;
    add(s, check(e, D / A), kCheck);
}

void overbrengen(SheetScript& s, const LinearExercise& e, const LinearTerms& left,
                 const LinearTerms& right) {
    bool anything = false;
    SheetLine moved = moved_terms(left, right, anything);
    if (anything) add(s, one_line(moved), kMoveTerms);
    // A is the left x-sum minus the right one and D the right numbers minus the left ones: 3x + 5
    // = x + 11 gives A = 2, D = 6, so x = 3.
    const long long A = x_sum(left) - x_sum(right);
    const long long D = number_sum(right) - number_sum(left);
    SheetScriptStep collect;
    collect.lines.push_back(equation(collected(A, 0), D));
    if (A == 0) {
        collect.lines.push_back(verdict(0, D));
        add(s, collect, kCollectSides);
        return;
    }
    add(s, collect, kCollectSides);
    // With A = 1 the collected line already reads x = D, so no division step is written.
    finish_with_answer(s, e, D, A, A != 1);
}

void balance(SheetScript& s, const LinearExercise& e, const LinearTerms& left,
             const LinearTerms& right) {
    // Example 3x + 5 = x + 11: "| - x" gives 2x + 5 = 11, "| - 5" gives 2x = 6, ": 2" gives x = 3.
    long long lx = x_sum(left), ln = number_sum(left);
    long long rx = x_sum(right), rn = number_sum(right);
    // The collecting step appears only when a side has more than one x-term or more than one
    // number.
    if (needs_collecting(left) || needs_collecting(right))
        add(s, one_line(equation(collected(lx, ln), collected(rx, rn))), kCollectSides);
    if (rx != 0) {
        SheetScriptStep step;
        step.lines.push_back(operation(subtracted(rx, QStringLiteral("x"))));
        lx -= rx;
        rx = 0;
        step.lines.push_back(equation(collected(lx, ln), rn));
        add(s, step, kBalanceXTerm);
    }
    if (ln != 0) {
        SheetScriptStep step;
        step.lines.push_back(operation(subtracted(ln, QString())));
        rn -= ln;
        ln = 0;
        step.lines.push_back(equation(collected(lx, 0), rn));
        add(s, step, kBalanceNumber);
    }
    // s.back() exists because linear_script always writes the equation as the first step.
    if (lx == 0) {
        // x has cancelled: "0 = D" is true or false whatever x is.
        s.back().lines.push_back(verdict(0, rn));
        return;
    }
    // With lx = 1 the previous line already reads x = rn.
    if (lx != 1) {
        SheetScriptStep step;
        step.lines.push_back(operation(formula(QStringLiteral(": ") + bracketed_number(lx))));
        step.lines.push_back(answer(rn, lx, e.level >= 2));
        add(s, step, kDivideByCoefficient);
    }
    // divide_step is false because the division, if needed, was just added above.
    finish_with_answer(s, e, rn, lx, false);
}

bool has_brackets(const LinearSide& side) {
    for (const LinearGroup& g : side.groups)
        if (g.bracket) return true;
    return false;
}

}  // namespace

SheetScript linear_script(const LinearExercise& e, bool balance_method) {
    SheetScript s;
    s.push_back(one_line(equation(side_formula(e.left), side_formula(e.right))));
    LinearSide left = e.left, right = e.right;
    const bool fractions = left.denominator != 1 || right.denominator != 1;
    if (fractions) {
        // Both sides times both denominators: q(ax + b) = p(cx + d).
        const int p = left.denominator, q = right.denominator;
        // Each group takes the other side's denominator as extra factor and is bracketed: (2x +
        // 1)/3 = (x - 4)/2 becomes 2(2x + 1) = 3(x - 4).
        for (LinearGroup& g : left.groups)
            g = {g.factor * q, true, g.x, g.n};
        for (LinearGroup& g : right.groups)
            g = {g.factor * p, true, g.x, g.n};
        left.denominator = right.denominator = 1;
        add(s, one_line(equation(side_formula(left), side_formula(right))), kCrossMultiply);
    }
    const LinearTerms lt = expanded(left), rt = expanded(right);
    // Without fractions or brackets the expanded terms would only repeat the first line.
    if (fractions || has_brackets(left) || has_brackets(right))
        add(s, one_line(equation(terms_formula(lt), terms_formula(rt))), kExpandBrackets);
    if (balance_method) {
        balance(s, e, lt, rt);
    } else {
        overbrengen(s, e, lt, rt);
    }
    return s;
}

void LinearEquationsWorker::generate(const TopicChoices& choices) {
    start(generate_linear(choices.level, choices.with_brackets), choices.balance_method,
          choices.with_brackets);
}

void LinearEquationsWorker::start(const LinearExercise& e, bool balance, bool brackets) {
    // The choices are stored before the script starts, so explanation_values and later use see
    // this exercise.
    exercise = e;
    balance_method = balance;
    with_brackets = brackets;
    SheetScriptWorker::start(linear_script(e, balance));
}

QVariantMap LinearEquationsWorker::explanation_values() const {
    return {{QStringLiteral("with_brackets"), with_brackets}};
}

}  // namespace cifrala
