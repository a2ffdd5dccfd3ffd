/*
 * Builds "expand the brackets" exercises and their worked solutions. Topic 5 is a factor times one
 * bracket; topic 4 is two brackets, or a square, optionally times a number. generate_brackets
 * draws groups through basic() or extended() and redraws until the collected result is non-zero.
 * brackets_script turns an exercise into a SheetScript line by line: the exercise, a square
 * written as two brackets, every product written out, the products worked out with like terms in
 * red, and then the collected terms. For the two Expert shapes, one or two closing lines follow.
 * add() puts each line's announcing hint on the line before it, so the order of the add calls
 * decides which hint comes before which line.
 */
#include "practice/multitopic/topics/brackets.h"

#include <map>

#include "formula/surface.h"

#include "practice/multitopic/topics/algebra_hints.h"
#include "practice/multitopic/topics/level_ranges.h"
#include "util/random.h"

namespace cifrala {

using namespace algebra_hints;

namespace {

const QString kIs = QStringLiteral("= ");

// The magnitude comes from draw_between(lo, hi) and is negated when random(2) returns 1.
int signed_between(int lo, int hi) {
    const int n = draw_between(lo, hi);
    return random(2) == 1 ? -n : n;
}

// Builds ax + b with the x term first; for example, linear(2, -3) is {2x, -3}.
Polynomial linear(int a, int b) {
    return {{a, 1}, {b, 0}};
}

// Two brackets multiplied (a square is the bracket twice).
bool two_brackets(const BracketGroup& g) {
    // A square counts as two brackets; products() then uses the first bracket as its own second
    // factor.
    return g.square || g.brackets.size() == 2;
}

// Multiplies the coefficients and adds the powers: 3x times -2x^2 gives -6x^3.
Term times(const Term& a, const Term& b) {
    return {a.coefficient * b.coefficient, a.power + b.power};
}

// The products of a group in the order in which they are written: the
// factor times each term of the bracket, or each term of the first bracket
// times each term of the second (the group's number stays in front).
std::vector<std::pair<Term, Term>> products(const BracketGroup& g) {
    // Terms with coefficient 0 are skipped, so they never give a "0·" product. For a single
    // bracket the left factor is factor·x^factor_power. For two brackets the group factor is left
    // out; group_result and wrapped() apply it.
    std::vector<std::pair<Term, Term>> out;
    const Polynomial& first = g.brackets.front();
    if (!two_brackets(g)) {
        for (const Term& t : first)
            if (t.coefficient != 0) out.push_back({{g.factor, g.factor_power}, t});
        return out;
    }
    const Polynomial& second = g.square ? first : g.brackets[1];
    for (const Term& t : first)
        for (const Term& u : second)
            if (t.coefficient != 0 && u.coefficient != 0) out.push_back({t, u});
    return out;
}

// Gives one term per product in writing order, with like terms not yet combined.
Polynomial worked_out(const BracketGroup& g) {
    Polynomial p;
    for (const auto& [a, b] : products(g))
        p.push_back(times(a, b));
    return p;
}

// Like terms added, highest power first, zero terms left out.
Polynomial collected(const Polynomial& p) {
    // A std::map ordered by std::greater keeps the powers descending while like coefficients are
    // summed. Sums of 0 are dropped, so 2x^2 + 3x - 3x + 1 gives 2x^2 + 1, and a fully cancelling
    // sum gives an empty polynomial.
    std::map<int, int, std::greater<int>> by_power;
    for (const Term& t : p)
        by_power[t.power] += t.coefficient;
    Polynomial out;
    for (const auto& [power, c] : by_power)
        if (c != 0) out.push_back({c, power});
    return out;
}

// p is taken by value, so the caller's polynomial is left unchanged.
Polynomial scaled(Polynomial p, int k) {
    for (Term& t : p)
        t.coefficient *= k;
    return p;
}

// Compares every pair of terms; a single power that appears twice is enough to return true.
bool has_like_terms(const Polynomial& p) {
    for (size_t i = 0; i < p.size(); ++i)
        for (size_t j = i + 1; j < p.size(); ++j)
            if (p[i].power == p[j].power) return true;
    return false;
}

// What a group contributes to the result.
Polynomial group_result(const BracketGroup& g) {
    // For two brackets the factor is applied after collecting: 2(x + 1)(x - 1) collects to x^2 - 1
    // and then scales to 2x^2 - 2. A single bracket already holds its factor in products().
    const Polynomial p = collected(worked_out(g));
    return two_brackets(g) ? scaled(p, g.factor) : p;
}

// A term as a factor of a product: in brackets when it is negative.
Formula factor_of(const Term& t) {
    // A negative term such as -3 is bracketed so that "2·(-3)" does not read as a subtraction.
    const Formula f = polynomial_in({t});
    return t.coefficient < 0 ? bracketed(f) : f;
}

// The group's number (with its sign) in front of its brackets: "3", "-",
// " - 5", "2x".
Formula lead(int factor, int power, bool first) {
    // The first group gets only a "-" for a negative factor, and later groups get " + " or " - ".
    // The digits are left out when the magnitude is 1, so a factor of -1 in a later group writes "
    // - ".
    Formula f;
    if (first) {
        if (factor < 0) f << QStringLiteral("-");
    } else {
        f << (factor < 0 ? QStringLiteral(" - ") : QStringLiteral(" + "));
    }
    if (std::abs(factor) != 1) f << int_text(std::abs(factor));
    f << letter_power(QLatin1Char('x'), power);
    return f;
}

// The group's number around an inner sum of a product of two brackets:
// nothing for the first group with 1, else the number and brackets.
Formula wrapped(const BracketGroup& g, bool first, const Formula& inner) {
    // The first group with factor 1 shows its inner sum bare. Every other group gets its signed
    // number and brackets, for example " - (" … ")" for a second group with factor -1.
    if (g.factor == 1 && first) return inner;
    Formula f = lead(g.factor, 0, first);
    f << bracketed(inner);
    return f;
}

// The SheetLine version copies the inner runs one by one, so red like terms stay red inside the
// added brackets.
SheetLine wrapped(const BracketGroup& g, bool first, const SheetLine& inner) {
    if (g.factor == 1 && first) return inner;
    SheetLine l;
    l << lead(g.factor, 0, first) << QStringLiteral("(");
    for (const Run& r : inner.runs)
        l << r;
    l << QStringLiteral(")");
    return l;
}

// A single bracket gets its lead with factor_power; two brackets are written side by side, and a
// square as one bracket with exponent 2.
Formula group_formula(const BracketGroup& g, bool first) {
    Formula f;
    const QChar x = QLatin1Char('x');
    if (!two_brackets(g)) {
        f << lead(g.factor, g.factor_power, first) << bracketed(polynomial_in(g.brackets[0], x));
        return f;
    }
    Formula inner = bracketed(polynomial_in(g.brackets[0], x));
    if (g.square) {
        inner << power_piece(formula(QStringLiteral("2")));
    } else {
        inner << bracketed(polynomial_in(g.brackets[1], x));
    }
    if (g.factor == 1 && first) return inner;
    f << lead(g.factor, 0, first) << inner;
    return f;
}

// first only decides whether a " + " comes before the first product; every later product is joined
// with " + ", and negative factors are bracketed instead of turning into a minus.
Formula written_products(const BracketGroup& g, bool first) {
    Formula f;
    for (const auto& [a, b] : products(g)) {
        if (!first) f << QStringLiteral(" + ");
        f << factor_of(a) << kTimes << factor_of(b);
        first = false;
    }
    return f;
}

// Terms joined with their signs; a term that has a like term in the same
// sum is red.
SheetLine marked_terms(const Polynomial& p, bool mark_like) {
    // Like terms are looked for only when mark_like is set; an empty polynomial is written as "0".
    SheetLine l;
    bool first = true;
    for (size_t i = 0; i < p.size(); ++i) {
        bool like = false;
        for (size_t j = 0; j < p.size() && mark_like; ++j)
            if (j != i && p[j].power == p[i].power) like = true;
        const Formula term =
            signed_term(p[i].coefficient, letter_power(QLatin1Char('x'), p[i].power), first);
        if (like) {
            l << red(term);
        } else {
            l << term;
        }
        first = false;
    }
    if (first) l << QStringLiteral("0");
    return l;
}

SheetLine continued(const SheetLine& rest) {
    SheetLine l;
    l << kIs;
    for (const Run& r : rest.runs)
        l << r;
    return l;
}

// The hint is stored on the line before the new one, so it announces the new line. The new line
// starts with hint 0, and the last line of a script keeps it. With an empty script nothing is set,
// which is why the exercise line is added with hint 0.
void add(SheetScript& s, const SheetLine& line, int announcing_hint) {
    if (!s.empty()) s.back().hint = announcing_hint;
    s.push_back({{line}, 0});
}

// Of the groups drawn here, only extended's two-pair case, with -1 on the second pair, has this
// shape.
bool is_two_products_minus(const BracketsExercise& e) {
    return e.groups.size() == 2 && two_brackets(e.groups[0]);
}

// Of the groups drawn here, only extended's level-2 case with a signed factor from 2 to 9 has this
// shape.
bool is_number_before_two(const BracketsExercise& e) {
    return e.groups.size() == 1 && two_brackets(e.groups[0]) && e.groups[0].factor != 1;
}

// --- generation ---

BracketGroup single(int factor, int power, Polynomial bracket) {
    return {factor, power, {std::move(bracket)}, false};
}

BracketGroup pair(int factor, Polynomial first, Polynomial second) {
    return {factor, 0, {std::move(first), std::move(second)}, false};
}

BracketGroup square(Polynomial p) {
    return {1, 0, {std::move(p)}, true};
}

Polynomial any_linear(int max_x) {
    return linear(draw_between(1, max_x), signed_between(1, 9));
}

// Level 0 is one positive factor; level 1 brings a negative factor, a factor times x, or two
// groups; every higher level is treated as Expert.
BracketsExercise basic(int level) {
    BracketsExercise e;
    e.topic = 5;
    if (level == 0) {
        e.groups = {single(draw_between(2, 9), 0, any_linear(9))};
        return e;
    }
    if (level == 1) {
        switch (random(3)) {
            case 0:
                e.groups = {single(-draw_between(1, 9), 0, any_linear(9))};
                break;
            case 1:
                e.groups = {single(draw_between(1, 5), 1, any_linear(6))};
                break;
            default:
                e.groups = {single(draw_between(2, 9), 0, any_linear(9)),
                            single(signed_between(2, 9), 0, any_linear(9))};
                break;
        }
        return e;
    }
    // At Expert, either a positive group followed by a negative one, or a factor times x over a
    // three-term bracket with an x^2 term.
    if (random(2) == 0) {
        e.groups = {single(draw_between(2, 9), 0, any_linear(9)),
                    single(-draw_between(1, 9), 0, any_linear(9))};
    } else {
        e.groups = {single(
            draw_between(1, 5), 1,
            {{draw_between(1, 6), 2}, {signed_between(1, 9), 1}, {signed_between(1, 9), 0}})};
    }
    return e;
}

// Level 0 is (x + p)(x + q). Level 1 is a special product one time in three, otherwise two general
// brackets. Higher levels give a minus between two products, a number before two brackets, or a
// bracket times a trinomial.
BracketsExercise extended(int level) {
    BracketsExercise e;
    e.topic = 4;
    if (level == 0) {
        e.groups = {pair(1, linear(1, signed_between(1, 9)), linear(1, signed_between(1, 9)))};
        return e;
    }
    if (level == 1) {
        if (random(3) == 0) {
            const int a = draw_between(1, 12);
            switch (random(4)) {
                case 0:
                    e.groups = {square(linear(1, a))};
                    break;
                case 1:
                    e.groups = {square(linear(1, -a))};
                    break;
                case 2:
                    e.groups = {pair(1, linear(1, a), linear(1, -a))};
                    break;
                default:
                    e.groups = {square(linear(draw_between(2, 4), signed_between(1, 9)))};
                    break;
            }
            return e;
        }
        e.groups = {pair(1, any_linear(5), any_linear(5))};
        return e;
    }
    switch (random(3)) {
        case 0:
            e.groups = {pair(1, any_linear(3), any_linear(3)),
                        pair(-1, any_linear(3), any_linear(3))};
            break;
        case 1:
            e.groups = {pair(signed_between(2, 5), linear(1, signed_between(1, 9)),
                             linear(1, signed_between(1, 9)))};
            break;
        default:
            e.groups = {pair(
                1, any_linear(3),
                {{draw_between(1, 3), 2}, {signed_between(1, 9), 1}, {signed_between(1, 9), 0}})};
            break;
    }
    return e;
}

}  // namespace

// Groups are combined through group_result, so a two-bracket group's factor is applied before the
// final collect.
Polynomial expanded_result(const BracketsExercise& e) {
    Polynomial all;
    for (const BracketGroup& g : e.groups)
        for (const Term& t : group_result(g))
            all.push_back(t);
    return collected(all);
}

// Any topic other than 4 is drawn as basic. The draw is repeated while the collected result is
// empty, that is while every term cancels. The level is set after the loop because basic and
// extended do not set it.
BracketsExercise generate_brackets(int topic, int level) {
    BracketsExercise e;
    do {
        e = topic == 4 ? extended(level) : basic(level);
    } while (expanded_result(e).empty());
    e.level = level;
    return e;
}

SheetScript brackets_script(const BracketsExercise& e) {
    SheetScript s;
    const bool topic5 = e.topic == 5;
    // The exercise.
    {
        Formula f;
        bool first = true;
        for (const BracketGroup& g : e.groups) {
            f << group_formula(g, first);
            first = false;
        }
        add(s, sheet_line(f), 0);
    }
    // next_hint ends up on the line before the written-out products. In topic 5 it becomes
    // kMinusBeforeBracket as soon as any group has a negative factor.
    int next_hint = kDoubleBrackets;
    if (topic5) {
        next_hint = kMultiplyEachTerm;
        for (const BracketGroup& g : e.groups)
            if (g.factor < 0) next_hint = kMinusBeforeBracket;
    } else if (is_number_before_two(e)) {
        next_hint = kDoubleBracketsFirst;
    }
    // A square written as the bracket twice.
    if (!topic5 && e.groups[0].square) {
        const Polynomial& p = e.groups[0].brackets[0];
        add(s, sheet_line(formula(kIs, bracketed(polynomial_in(p)) << bracketed(polynomial_in(p)))),
            kSquareIsTwice);
        next_hint = kDoubleBrackets;
    }
    // Every product written out.
    {
        Formula f;
        bool first = true;
        for (const BracketGroup& g : e.groups) {
            if (topic5) {
                f << written_products(g, first);
            } else {
                // Each two-bracket group's products start with first set, so that no " + " comes
                // right after its opening bracket; wrapped() then puts the group's number around
                // them.
                f << wrapped(g, first, written_products(g, true));
            }
            first = false;
        }
        add(s, sheet_line(formula(kIs, f)), next_hint);
    }
    // The products worked out, the like terms in red: in topic 5 over the
    // whole sum, in topic 4 within each product of brackets.
    std::vector<Polynomial> scopes;
    if (topic5) {
        Polynomial all;
        for (const BracketGroup& g : e.groups)
            for (const Term& t : worked_out(g))
                all.push_back(t);
        scopes.push_back(all);
    } else {
        for (const BracketGroup& g : e.groups)
            scopes.push_back(worked_out(g));
    }
    bool any_like = false;
    {
        SheetLine l;
        for (size_t i = 0; i < scopes.size(); ++i) {
            any_like = any_like || has_like_terms(scopes[i]);
            const SheetLine terms = marked_terms(scopes[i], true);
            const SheetLine part = topic5 ? terms : wrapped(e.groups[i], i == 0, terms);
            for (const Run& r : part.runs)
                l << r;
        }
        add(s, continued(l), kWorkOutProducts);
    }
    std::vector<Polynomial> results;
    for (const Polynomial& p : scopes)
        results.push_back(collected(p));
    // Without any like terms, the worked-out line is already collected, so no collect line is
    // added.
    if (any_like) {
        SheetLine l;
        for (size_t i = 0; i < results.size(); ++i) {
            const SheetLine terms = marked_terms(results[i], false);
            const SheetLine part = topic5 ? terms : wrapped(e.groups[i], i == 0, terms);
            for (const Run& r : part.runs)
                l << r;
        }
        add(s, continued(l), kCollectLikeTerms);
    }
    // results[0] stays black. The second result, scaled by its group factor, is written in red
    // with its new signs. first is true only when results[0] is empty, so the first red term gets
    // no leading " + ".
    if (is_two_products_minus(e)) {
        // The minus before the second product: its terms change sign (red).
        SheetLine l = marked_terms(results[0], false);
        Polynomial flipped = scaled(results[1], e.groups[1].factor);
        Polynomial total = results[0];
        bool first = results[0].empty();
        for (const Term& t : flipped) {
            l << red(signed_term(t.coefficient, letter_power(QLatin1Char('x'), t.power), first));
            total.push_back(t);
            first = false;
        }
        add(s, continued(l), kMinusBeforeBracket);
        if (has_like_terms(total))
            add(s, continued(marked_terms(collected(total), false)), kCollectLikeTerms);
    } else if (is_number_before_two(e)) {
        add(s, continued(marked_terms(scaled(results[0], e.groups[0].factor), false)),
            kMultiplyEachTerm);
    }
    return s;
}

void BracketsWorker::generate(const TopicChoices& choices) {
    // Any topic other than 4 is passed on as 5.
    start(generate_brackets(choices.topic == 4 ? 4 : 5, choices.level));
}

void BracketsWorker::start(const BracketsExercise& e) {
    exercise = e;
    // The script is built once here, from the exercise just stored.
    SheetScriptWorker::start(brackets_script(e));
}

}  // namespace cifrala
