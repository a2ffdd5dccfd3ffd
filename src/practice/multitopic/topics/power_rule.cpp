/*
 * Draws a sum of three powers of x (at level 2, sometimes a quotient) and writes its derivative on
 * the sheet one step at a time. generate_power_rule fills a PowerRuleExercise. start copies its
 * terms into the worker's working terms and picks the first step: -4 for a quotient, 0 otherwise.
 * Each show_step call writes the line for the current step. Steps -1 and 2 also rewrite the
 * working terms, so later steps print the divided-out and then the differentiated terms. The
 * notation helpers write a term without its sign; joined adds the signs, skips zero terms and
 * writes 0 when nothing is left.
 */
#include "practice/multitopic/topics/power_rule.h"

#include "formula/surface.h"
#include "practice/multitopic/formula_writer.h"
#include "practice/multitopic/topics/derivative_hints.h"
#include "practice/multitopic/topics/level_ranges.h"
#include "util/integer_math.h"
#include "util/random.h"

namespace cifrala {

using namespace derivative_hints;

namespace {

// A numerator in 2..b+1 over 1 (on a draw) or a denominator in 2..a+1
// coprime with it.
Fraction draw_fraction(int a, int b) {
    // Both parts are at least 2, so the fraction is never 0 and never 1. For example, a = 5 and b
    // = 3 give a top in 2..4 and, when a denominator is drawn, a bottom in 2..6.
    const int top = draw_between(2, b + 1);
    int bottom = 1;
    if (random(2) != 1) {
        // The bottom is redrawn until it is coprime with the top, so the fraction is already in
        // lowest terms; with top 4, a bottom of 2, 4 or 6 is rejected.
        do {
            bottom = draw_between(2, a + 1);
        } while (gcd(top, bottom) != 1);
    }
    return rational(top, bottom);
}

// ci/di, negative on a draw from {0, 1}.
Fraction draw_coefficient(int a, int b) {
    const Fraction c = draw_fraction(a, b);
    return random(2) == 1 ? Fraction{-c.p, c.q} : c;
}

// ni/mi, negative when a draw from {0, 1, 2} is below 2.
Fraction draw_exponent(int a, int b) {
    const Fraction n = draw_fraction(a, b);
    return random(3) < 2 ? Fraction{-n.p, n.q} : n;
}

// Only the first count terms are checked, the ones already filled in, so each new exponent differs
// from the earlier ones and no two terms are like terms.
bool used_before(const std::array<PowerTerm, 3>& terms, int count, const Fraction& exponent) {
    for (int j = 0; j < count; ++j)
        if (terms[j].exponent == exponent) return true;
    return false;
}

// k/1 with k in 1..b on a draw, otherwise 2/3, 1/2 or 1/3.
Fraction draw_quotient_exponent(int b) {
    if (random(2) == 1) return rational(draw_between(1, b));
    if (random(2) == 1) return rational(2, 3);
    return random(2) == 1 ? rational(1, 2) : rational(1, 3);
}

// A whole number in lo..hi, negated on a draw, so its size is never below lo.
int draw_signed_between(int lo, int hi) {
    const int n = draw_between(lo, hi);
    return random(2) == 1 ? -n : n;
}

// Overwrites all three terms drawn before. They get whole coefficients of size 2..b+1 and
// exponents from draw_quotient_exponent. The divisor c4 x^(r/s) gets r/s as a whole 1..b or as
// 1/2.
void make_quotient(PowerRuleExercise& e, int b) {
    e.quotient = true;
    e.divisor_coefficient = draw_signed_between(2, b + 1);
    const int c1 = draw_signed_between(2, b + 1);
    const int c3 = draw_signed_between(2, b + 1);
    int c2 = 0;
    // The first two coefficients are kept apart; the third may equal either of them.
    do {
        c2 = draw_signed_between(2, b + 1);
    } while (c2 == c1);
    e.divisor_exponent = random(2) == 1 ? rational(draw_between(1, b)) : rational(1, 2);
    const int c[3] = {c1, c2, c3};
    for (int i = 0; i < 3; ++i) {
        Fraction r = draw_quotient_exponent(b);
        // The exponents stay distinct, so after r/s is subtracted from each they still differ.
        while (used_before(e.terms, i, r))
            r = draw_quotient_exponent(b);
        e.terms[i] = {rational(c[i]), r};
    }
}

// A term in power notation without its sign: |c| (left out when 1) and x
// with its exponent; a constant alone.
Formula power_notation(const PowerTerm& t) {
    Formula f;
    const Fraction c = t.coefficient.abs();
    // Exponent 0 arises only after a quotient is divided out: 6x over 3x leaves the constant 2,
    // written as a plain number.
    if (t.exponent.p == 0) return number(c);
    if (!(c == Fraction{1, 1})) f << number(c);
    f << x_power(t.exponent);
    return f;
}

// A term in school notation without its sign: a negative exponent as a
// fraction with x (in root notation) in the denominator.
Formula school_notation(const PowerTerm& t) {
    const Fraction c = t.coefficient.abs();
    if (t.exponent.p == 0) return number(c);
    Formula f;
    // For example, -2/3 x^(-1/2) is written as 2 over 3 times the root of x; joined supplies the
    // minus sign.
    if (t.exponent.negative()) {
        Formula bottom;
        if (c.q != 1) bottom << int_text(c.q);
        bottom << x_root(t.exponent.abs());
        f << fraction_piece(formula(int_text(c.p)), bottom);
        return f;
    }
    if (!(c == Fraction{1, 1})) f << number(c);
    f << x_root(t.exponent);
    return f;
}

template <typename Write>
Formula joined(const std::array<PowerTerm, 3>& terms, Write write_term) {
    Formula f;
    // first tells joining_sign whether a term opens the sum; it stays true when every coefficient
    // is 0, and then 0 is written.
    bool first = true;
    for (const PowerTerm& t : terms) {
        if (t.coefficient.p == 0) continue;
        f << joining_sign(t.coefficient.negative(), first) << write_term(t);
        first = false;
    }
    if (first) f << QStringLiteral("0");
    return f;
}

// The three numerator terms of the quotient with their whole coefficients.
Formula numerator_terms(const std::array<PowerTerm, 3>& terms, bool roots) {
    return joined(terms, [roots](const PowerTerm& t) {
        return roots ? school_notation(t) : power_notation(t);
    });
}

}  // namespace

PowerRuleExercise generate_power_rule(int level) {
    PowerRuleExercise e;
    const int b = level == 0 ? 3 : 6;
    const int a = level == 0 ? 5 : 10;
    for (int i = 0; i < 3; ++i) {
        e.terms[i].coefficient = draw_coefficient(a, b);
        Fraction n = draw_exponent(a, b);
        while (used_before(e.terms, i, n))
            n = draw_exponent(a, b);
        e.terms[i].exponent = n;
    }
    // Only level 2 can turn into a quotient, when random(3) returns 1; make_quotient then replaces
    // the terms drawn above.
    if (level == 2 && random(3) == 1) make_quotient(e, b);
    return e;
}

void PowerRuleWorker::generate(const TopicChoices& choices) {
    start(generate_power_rule(choices.level));
}

void PowerRuleWorker::start(const PowerRuleExercise& e) {
    exercise = e;
    terms = e.terms;
    // For a quotient, steps -4..-1 divide it out first, and step -1 sets step to 0 itself.
    step = e.quotient ? -4 : 0;
    finished = false;
}

void PowerRuleWorker::write(const Formula& f) {
    FormulaWriter(sheet()).write_fitting(f);
}

void PowerRuleWorker::write_on_new_line(const Formula& f) {
    FormulaWriter(sheet()).newline(1, f);
    write(f);
}

// Callers pass the same formula twice: once led by " = " to continue the running line, and once
// led by "= " for a fresh line.
void PowerRuleWorker::append(const Formula& same_line, const Formula& new_line) {
    FormulaWriter w(sheet());
    if (w.fits(same_line)) {
        w.write(same_line);
    } else {
        write_on_new_line(new_line);
    }
}

// The numerator's terms over c4 x^(r/s), in root or in power notation.
Formula PowerRuleWorker::quotient_fraction(bool roots) const {
    // c4 may be negative; its sign is written by joining_sign as the leading sign of the
    // denominator.
    const PowerTerm divisor{rational(exercise.divisor_coefficient), exercise.divisor_exponent};
    Formula bottom;
    bottom << joining_sign(divisor.coefficient.negative(), true)
           << (roots ? school_notation(divisor) : power_notation(divisor));
    Formula f;
    f << fraction_piece(numerator_terms(exercise.terms, roots), bottom);
    return f;
}

// Each term over the divisor.
Formula PowerRuleWorker::divided_terms() const {
    const PowerTerm divisor{rational(exercise.divisor_coefficient), exercise.divisor_exponent};
    Formula bottom;
    bottom << joining_sign(divisor.coefficient.negative(), true) << power_notation(divisor);
    return joined(exercise.terms, [&](const PowerTerm& t) {
        Formula f;
        f << fraction_piece(power_notation(t), bottom);
        return f;
    });
}

// Each term as ci/c4 x^(ni/mi - r/s).
Formula PowerRuleWorker::subtracted_exponents() const {
    // The fractions are left unreduced here; only their signs are combined. 6x^2 over -3x^(1/2) is
    // written as minus 6/3 x^(2-1/2), negative because exactly one of ci and c4 is negative.
    const int c4 = exercise.divisor_coefficient;
    Formula f;
    bool first = true;
    for (const PowerTerm& t : exercise.terms) {
        const bool negative = (t.coefficient.p < 0) != (c4 < 0);
        Formula power;
        power << exponent(t.exponent) << QStringLiteral("-") << exponent(exercise.divisor_exponent);
        f << joining_sign(negative, first)
          << fraction_piece(formula(int_text(std::abs(t.coefficient.p))),
                            formula(int_text(std::abs(c4))))
          << QStringLiteral("x") << power_piece(power);
        first = false;
    }
    return f;
}

// Each term's coefficient, its exponent as a factor and x^(n/m - 1).
Formula PowerRuleWorker::derivative_factors() const {
    Formula f;
    bool first = true;
    for (const PowerTerm& t : terms) {
        // Constants (exponent 0) drop out because their derivative is 0, and vanished terms are
        // skipped.
        if (t.exponent.p == 0 || t.coefficient.p == 0) continue;
        const Fraction c = t.coefficient.abs();
        f << joining_sign(t.coefficient.negative(), first);
        // A coefficient of 1 is left out, so x^(3/2) gives 3/2 x^(3/2-1).
        if (!(c == Fraction{1, 1})) f << number(c) << kDot;
        Formula power;
        power << exponent(t.exponent) << QStringLiteral("-1");
        f << number_factor(t.exponent) << QStringLiteral("x") << power_piece(power);
        first = false;
    }
    if (first) f << QStringLiteral("0");
    return f;
}

void PowerRuleWorker::show_step() {
    // Writes the current working terms in school notation (true) or in power notation.
    const auto all = [this](bool school) {
        return joined(terms, [school](const PowerTerm& t) {
            return school ? school_notation(t) : power_notation(t);
        });
    };
    switch (step) {
        case -4:
            write(formula(kFunctionLead, quotient_fraction(true)));
            host().hint(kWriteAsPowers);
            return;
        case -3:
            append(formula(QStringLiteral(" = "), quotient_fraction(false)),
                   formula(QStringLiteral("= "), quotient_fraction(false)));
            host().hint(kSplitFraction);
            return;
        case -2:
            write_on_new_line(formula(QStringLiteral("= "), divided_terms()));
            host().hint(kWriteAsPowers);
            return;
        case -1: {
            append(formula(QStringLiteral(" = "), subtracted_exponents()),
                   formula(QStringLiteral("= "), subtracted_exponents()));
            const int c4 = exercise.divisor_coefficient;
            // Rewrites the working terms as ci/c4 x^(ni/mi - r/s) so that steps 0..4 use them. For
            // example, 6x^2 over -3x^(1/2) gets the coefficient 6/(-3) and the exponent 2 - 1/2 =
            // 3/2. The product c4·q is taken in long long so it cannot overflow int.
            for (PowerTerm& t : terms) {
                t.coefficient =
                    rational(t.coefficient.p, static_cast<long long>(c4) * t.coefficient.q);
                t.exponent = t.exponent - exercise.divisor_exponent;
            }
            step = 0;
            host().hint(kWorkOutExponents);
            return;
        }
        case 0:
            write(formula(kFunctionLead, all(true)));
            host().hint(kWriteAsPowers);
            return;
        case 1:
            write_on_new_line(formula(kFunctionLead, all(false)));
            host().hint(kDifferentiateTerms);
            return;
        case 2:
            write_on_new_line(formula(kDerivativeLead, derivative_factors()));
            // Applies the power rule to the working terms: 3/2 x^(1/2) becomes 3/4 x^(-1/2).
            for (PowerTerm& t : terms) {
                t.coefficient = t.coefficient * t.exponent;
                t.exponent = t.exponent - Fraction{1, 1};
                // A constant becomes 0 times x^(-1); resetting its exponent to 0 leaves a plain
                // zero term, which joined skips.
                if (t.coefficient.p == 0) t.exponent = Fraction{0, 1};
            }
            host().hint(kSimplify);
            return;
        case 3:
            write_on_new_line(formula(kDerivativeLead, all(false)));
            host().hint(kSchoolNotation);
            return;
        case 4:
            write_on_new_line(formula(kDerivativeLead, all(true)));
            // The school-notation derivative is the last line, so the worker finishes here.
            finish(kDone);
            return;
        default:
            return;
    }
}

}  // namespace cifrala
