/*
 * Builds the product-rule and quotient-rule exercises for two quadratics g and h, and writes their
 * worked solutions one line per press. generate_two_quadratics draws the six coefficients. start
 * stores them and resets step and finished. Each show_step then switches on step, writes one line,
 * and either gives the hint for the next step or calls finish. The product rule runs steps 0 to 4.
 * The quotient rule can finish at step 4 when the collected numerator is zero or nothing needs
 * simplifying; otherwise step 5 writes the reduced fraction. Every quotient line goes through
 * write_over_square, which puts the numerator over h squared.
 */
#include "practice/multitopic/topics/two_quadratics.h"

#include "formula/surface.h"
#include "practice/multitopic/formula_writer.h"
#include "practice/multitopic/topics/derivative_hints.h"
#include "practice/multitopic/topics/level_ranges.h"

namespace cifrala {

using namespace derivative_hints;

namespace {

// The twelve products of g'h and gh' (the second six negated for the
// quotient rule), in the order in which they are multiplied out.
Polynomial twelve_products(const TwoQuadratics& q, int sign) {
    // The first six terms are g'h and the last six are gh' times sign. So sign 1 gives the
    // product-rule sum and sign -1 the quotient-rule numerator g'h - gh'. The terms are kept
    // uncollected: like powers appear several times, exactly as the brackets are multiplied out.
    const int a = q.a, b = q.b, c = q.c, d = q.d, e = q.e, f = q.f;
    return {{2 * a * d, 3},
            {2 * a * e, 2},
            {2 * a * f, 1},
            {b * d, 2},
            {b * e, 1},
            {b * f, 0},
            {sign * 2 * a * d, 3},
            {sign * a * e, 2},
            {sign * 2 * b * d, 2},
            {sign * b * e, 1},
            {sign * 2 * c * d, 1},
            {sign * c * e, 0}};
}

// top/bottom with the sign of the top in front; a bottom of 1 is left out.
Formula signed_fraction(const Product& top, const Product& bottom) {
    Formula f;
    // Only the sign of the top's number decides the leading minus, whether or not a bottom is
    // written.
    if (top.number < 0) f << QStringLiteral("-");
    if (is_one(bottom)) {
        f << product_formula(top);
    } else {
        f << fraction_piece(product_formula(top), product_formula(bottom));
    }
    return f;
}

void write_line(StepHost& host, const Formula& f, double lines) {
    FormulaWriter w(host.surface());
    if (lines > 0) w.newline(lines, f);
    w.write_fitting(f);
}

}  // namespace

Polynomial collected_quotient_numerator(const TwoQuadratics& q) {
    return {
        {q.a * q.e - q.b * q.d, 2}, {2 * q.a * q.f - 2 * q.c * q.d, 1}, {q.b * q.f - q.c * q.e, 0}};
}

TwoQuadratics generate_two_quadratics(int level) {
    // The leading coefficients a and d use draw_signed and the others use draw_signed_or_zero, so
    // only b, c, e and f may come out zero.
    const int limit = level_limit(level);
    TwoQuadratics q;
    q.a = draw_signed(limit);
    q.b = draw_signed_or_zero(limit);
    q.c = draw_signed_or_zero(limit);
    q.d = draw_signed(limit);
    q.e = draw_signed_or_zero(limit);
    q.f = draw_signed_or_zero(limit);
    return q;
}

void TwoQuadraticsWorker::generate(const TopicChoices& choices) {
    start(generate_two_quadratics(choices.level));
}

void TwoQuadraticsWorker::start(const TwoQuadratics& e) {
    // Resetting step and finished makes the next show_step begin again at case 0.
    exercise = e;
    step = 0;
    finished = false;
}

// --- the product rule ---

void ProductRuleWorker::show_step() {
    const TwoQuadratics& q = exercise;
    // The second factor after the first: "(h)" or "·dx^2".
    const auto second = [](const Polynomial& p) {
        // A factor with more than one nonzero term is written in brackets straight after the first
        // factor. A single term follows a dot instead.
        return nonzero_terms(p) > 1 ? factor(p) : formula(kDot, factor(p, true));
    };
    switch (step) {
        case 0: {
            Formula f = formula(kFunctionLead, factor(q.g()));
            f << second(q.h());
            write_line(host(), f, 0);
            host().hint(kApplyProductRule);
            return;
        }
        case 1: {
            // Step 1 writes the rule itself: [g]'·h + g·[h]', with g and h in full inside the
            // square brackets.
            Formula f = formula(kDerivativeLead + QStringLiteral("["), polynomial(q.g()));
            f << QStringLiteral("]' · ") << factor(q.h(), true) << plus_factor(q.g())
              << QStringLiteral(" · [") << polynomial(q.h()) << QStringLiteral("]'");
            write_line(host(), f, 1);
            host().hint(kDifferentiateFactors);
            return;
        }
        case 2: {
            Formula f = formula(kDerivativeLead, factor(q.g_derivative()));
            f << second(q.h()) << plus_factor(q.g()) << second(q.h_derivative());
            write_line(host(), f, 1);
            host().hint(kExpandBrackets);
            return;
        }
        case 3:
            write_line(host(), formula(kDerivativeLead, polynomial(twelve_products(q, 1))), 1);
            host().hint(kCollectTerms);
            return;
        case 4: {
            // Collecting the twelve products: 2ad + 2ad at x^3, 2ae + bd + ae + 2bd at x^2, 2af +
            // be + be + 2cd at x, and bf + ce at the constant. For a=1, b=2, c=0, d=1, e=0, f=3
            // this gives 4x^3 + 6x^2 + 6x + 6, the derivative of (x^2+2x)(x^2+3).
            const Polynomial collected{{4 * q.a * q.d, 3},
                                       {3 * q.a * q.e + 3 * q.b * q.d, 2},
                                       {2 * q.a * q.f + 2 * q.c * q.d + 2 * q.b * q.e, 1},
                                       {q.c * q.e + q.b * q.f, 0}};
            write_line(host(), formula(kDerivativeLead, polynomial(collected)), 1);
            finish(kDone);
            return;
        }
        default:
            return;
    }
}

// --- the quotient rule ---

void QuotientRuleWorker::write_over_square(const QString& lead, const Formula& numerator) {
    // The bottom is h in brackets raised to 2; the numerator is written over it unchanged.
    Formula bottom = bracketed(polynomial(exercise.h()));
    bottom << power_piece(formula(QStringLiteral("2")));
    Formula f = formula(lead);
    f << fraction_piece(numerator, bottom);
    // The step is 1.5 line units, leaving room for the fraction's height.
    write_line(host(), f, 1.5);
}

void QuotientRuleWorker::show_step() {
    const TwoQuadratics& q = exercise;
    // g and h in brackets are built once and used by steps 1 and 2.
    const Formula g = bracketed(polynomial(q.g()));
    const Formula h = bracketed(polynomial(q.h()));
    switch (step) {
        case 0: {
            Formula f = formula(kFunctionLead);
            f << fraction_piece(polynomial(q.g()), polynomial(q.h()));
            write_line(host(), f, 0);
            host().hint(kWhichRule);
            return;
        }
        case 1: {
            Formula top = formula(QStringLiteral("["), polynomial(q.g()));
            top << QStringLiteral("]'") << kDot << h << QStringLiteral(" - ") << g
                << QStringLiteral("·[") << polynomial(q.h()) << QStringLiteral("]'");
            write_over_square(kDerivativeLead, top);
            host().hint(kDifferentiateNumeratorAndDenominator);
            return;
        }
        case 2: {
            Formula top = bracketed(polynomial(q.g_derivative()));
            top << h << QStringLiteral(" - ") << g << bracketed(polynomial(q.h_derivative()));
            write_over_square(kDerivativeLead, top);
            host().hint(kExpandBrackets);
            return;
        }
        case 3:
            write_over_square(kDerivativeLead, polynomial(twelve_products(q, -1)));
            host().hint(kCollectTerms);
            return;
        case 4: {
            const Polynomial top = collected_quotient_numerator(q);
            // For example, g = 2x^2+4 and h = x^2+2 give ae-bd = 0, 2af-2cd = 8-8 = 0 and bf-ce =
            // 0.
            if (nonzero_terms(top) == 0) {
                // g is a multiple of h: the quotient is a constant.
                write_line(host(), formula(kDerivativeLead + QStringLiteral("0")), 1.5);
                finish(kDone);
                return;
            }
            write_over_square(kDerivativeLead, polynomial(top));
            // When no simplification is needed the exercise ends here, so case 5 is never reached.
            if (simplified_quotient(q).needed) {
                host().hint(kSimplifyFraction);
            } else {
                finish(kDone);
            }
            return;
        }
        case 5:
            write_simplified();
            finish(kDone);
            return;
        default:
            return;
    }
}

// The numerator and the squared denominator as products, and the fraction
// with what they share divided out.
SimplifiedQuotient simplified_quotient(const TwoQuadratics& q) {
    SimplifiedQuotient out;
    // The collected numerator and h are factorised from their coefficients. The bottom is h's
    // product squared, and cancel divides out what top and bottom share.
    out.top = factorise(coefficients_of(collected_quotient_numerator(q)));
    const Product h = factorise(coefficients_of(q.h()));
    out.bottom = squared(h);
    out.reduced = cancel(out.top, out.bottom);
    // A square of a single term is written out ((-3x^2)^2 = 9x^4) even when
    // nothing cancels.
    const bool monomial = h.factors.empty();
    out.needed = out.reduced.any || monomial;
    return out;
}

// "-12x/(9x^4) = -4/(3x^3)": the square written out with the factors of
// both, then the fraction with the common factors divided out.
void QuotientRuleWorker::write_simplified() {
    const SimplifiedQuotient s = simplified_quotient(exercise);
    Formula f = signed_fraction(s.top, s.bottom);
    // The "= reduced" part is added only when something cancelled; otherwise just the written-out
    // square appears.
    if (s.reduced.any)
        f << QStringLiteral(" = ") << signed_fraction(s.reduced.top, s.reduced.bottom);
    write_line(host(), formula(kDerivativeLead, f), 1.5);
}

}  // namespace cifrala
