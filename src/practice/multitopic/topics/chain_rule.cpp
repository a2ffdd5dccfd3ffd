/*
 * Generates chain-rule exercises in five categories and works their derivatives one line per
 * show_step call. The categories are powers or roots of a quadratic, the same times x, a linear
 * factor times a logarithm, a linear factor times an exponential, and a sinusoid. show_step sends
 * the stored exercise, by category, to one step function. That function reads step, writes its
 * line through write() or write_on_same_line(), and then either sends the hint for the next line
 * or calls finish(kDone). start() resets step and finished. generate_chain draws the numbers in a
 * fixed order in which later category rules overwrite earlier draws.
 */
#include "practice/multitopic/topics/chain_rule.h"

#include <cstdlib>

#include "formula/surface.h"
#include "practice/multitopic/formula_writer.h"
#include "practice/multitopic/topics/derivative_hints.h"
#include "practice/multitopic/topics/level_ranges.h"
#include "util/integer_math.h"
#include "util/random.h"

namespace cifrala {

using namespace derivative_hints;

namespace {

// The exponent n, or 1/2 for the square root (n = 0).
Formula exponent_of(int n) {
    // Step lines for a root rely on this: exponent_of(0) gives 1/2, while every other n is written
    // as a whole-number exponent.
    return n == 0 ? exponent(Fraction{1, 2}) : exponent(rational(n));
}

// (q) with the exponent.
Formula bracket_power(const Polynomial& q, const Formula& power) {
    Formula f = bracketed(polynomial(q));
    f << power_piece(power);
    return f;
}

Formula root_of(const Polynomial& q) {
    Formula f;
    f << root_piece(polynomial(q));
    return f;
}

// The linear factor in front of the logarithm or power: "(Ax+B)·", "Ax·"
// (nothing for 1, "-" for -1) or "B·".
Formula linear_factor(int a, int b) {
    // For example, a = 2 and b = -3 give "(2x - 3)·". With a = 0 only b is written: b = -1 gives
    // "-" with no dot, and b = 5 gives "5·".
    if (a != 0 && b != 0) return bracketed(polynomial({{a, 1}, {b, 0}})) << kDot;
    if (a != 0) return formula(coefficient_text(a) + QStringLiteral("x") + kDot);
    return formula(coefficient_text(b) + (std::abs(b) == 1 ? QString() : kDot));
}

// A number as the first factor of a product: nothing for 1, "-" for -1,
// else the number and "·".
QString leading_factor(int c) {
    // For example, -3 gives "-3·", while 1 and -1 give only what coefficient_text makes of them.
    if (c == 1 || c == -1) return coefficient_text(c);
    return int_text(c) + kDot;
}

// The logarithm of base n (ln for 0) of Cx + D.
Formula logarithm(int n, const Polynomial& inner) {
    Formula f;
    // Base 0 stands for ln. Any other base is set as a raised number before "log", followed by the
    // bracketed argument.
    if (n == 0) {
        f << QStringLiteral("ln");
    } else {
        f << power_piece(formula(int_text(n))) << QStringLiteral("log");
    }
    f << bracketed(polynomial(inner));
    return f;
}

// The power of base n (e for 0) with the exponent Cx + D.
Formula exponential(int n, const Polynomial& inner) {
    Formula f = formula(n == 0 ? QStringLiteral("e") : int_text(n));
    f << power_piece(polynomial(inner));
    return f;
}

}  // namespace

// n picks the shape: -5 to -2 for a negative power, 3 to 7 for a positive power, or 0 for a square
// root. The loop redraws until B or C is non-zero and B^2 - 4AC is at least 1. For example, A = 1,
// B = 0, C = -4 gives 16 and is kept, while A = 1, B = 2, C = 1 gives 0 and is redrawn.
ChainExercise generate_chain(int category, int level) {
    const int limit = level_limit(level);
    ChainExercise e;
    e.category = category;
    switch (random(3)) {
        case 0:
            e.n = draw_between(-5, -2);
            break;
        case 1:
            e.n = draw_between(3, 7);
            break;
        default:
            e.n = 0;
    }
    do {
        e.A = draw_signed(limit);
        e.B = draw_signed_or_zero(limit);
        e.C = draw_signed_or_zero(limit);
    } while ((e.B == 0 && e.C == 0) || e.B * e.B - 4 * e.A * e.C < 1);
    // For categories 3 and 4, n becomes the base: 0 (ln or e) at level 0; at level 1, 100 for
    // category 4 and 2 for category 3; higher, 10, 100 or 1000 for category 4 and 2 to 6 for
    // category 3. C is redrawn, so the loop's C is discarded.
    if (category == 3 || category == 4) {
        if (level == 0) {
            e.n = 0;
        } else if (level == 1) {
            e.n = category == 4 ? 100 : 2;
        } else {
            e.n = category == 4 ? int_power(10, draw_between(1, 3)) : draw_between(2, 6);
        }
        e.C = draw_signed(limit);
    }
    if (category == 5) {
        // Sine or cosine: the tangent is no sinusoid.
        e.n = draw_between(0, 1);
        // A B of zero from the loop is replaced by 2 to 21.
        if (e.B == 0) e.B = draw_between(2, 21);
    }
    // D has magnitude 2 to 11 and a random sign.
    e.D = draw_between(2, 11) * (random(2) == 1 ? -1 : 1);
    return e;
}

TopicChoices draw_chain_category(const TopicChoices& from_menu) {
    TopicChoices c = from_menu;
    // The topic follows the category with an offset of 11.
    c.category = 1 + random(5);
    c.topic = 11 + c.category;
    return c;
}

void ChainRuleWorker::generate(const TopicChoices& choices) {
    start(generate_chain(choices.category, choices.level));
}

void ChainRuleWorker::start(const ChainExercise& e) {
    exercise = e;
    step = 0;
    finished = false;
}

// Every line of the worked solution starts 1.5 line units below the last.
void ChainRuleWorker::write(const QString& lead, const Formula& f) {
    const Formula line = formula(lead, f);
    FormulaWriter w(sheet());
    if (step > 0) w.newline(1.5, line);
    w.write_fitting(line);
}

// When " = f" does not fit, the formula is written again with its lead on a new line.
void ChainRuleWorker::write_on_same_line(const QString& lead, const Formula& f) {
    const Formula same = formula(QStringLiteral(" = "), f);
    FormulaWriter w(sheet());
    if (w.fits(same)) {
        w.write(same);
    } else {
        write(lead, f);
    }
}

void ChainRuleWorker::show_step() {
    // Any category outside 1 to 4 is worked as a sinusoid.
    switch (exercise.category) {
        case 1:
        case 2:
            power_steps();
            return;
        case 3:
            logarithm_steps();
            return;
        case 4:
            exponential_steps();
            return;
        default:
            sinusoid_steps();
            return;
    }
}

// Categories 1 and 2: (q)^n, the root of q, or 1 over (q)^-n; in category 2
// multiplied by x.
void ChainRuleWorker::power_steps() {
    const ChainExercise& e = exercise;
    const Polynomial q = e.quadratic();
    const bool times_x = e.category == 2;
    // Only category 2 puts "x·" in front.
    const QString x = times_x ? QStringLiteral("x") + kDot : QString();
    // With a positive exponent there is nothing to rewrite: the chain rule
    // follows at once.
    if (step == 1 && e.n > 0) step = 2;
    switch (step) {
        case 0: {
            Formula f = formula(x);
            if (e.n > 0) {
                f << bracket_power(q, exponent_of(e.n));
            } else if (e.n == 0) {
                f << root_of(q);
            } else {
                f << fraction_piece(formula(QStringLiteral("1")),
                                    bracket_power(q, exponent_of(-e.n)));
            }
            write(kFunctionLead, f);
            // For positive n, step 1 is skipped, so the next line is the chain rule itself.
            host().hint(e.n > 0 ? kApplyChainRule : kWhichRule);
            return;
        }
        case 1:
            // The root or the fraction rewritten as one power: exponent 1/2 for n = 0, and the
            // negative exponent n otherwise.
            write(kFunctionLead, formula(x, bracket_power(q, exponent_of(e.n))));
            host().hint(kApplyChainRule);
            return;
        case 2: {
            Formula f = formula(x);
            // The outer derivative's coefficient is 1/2 for a root and n otherwise; the exponent
            // drops to -1/2 or n - 1 and is followed by q'. With n = 3 this reads 3·(q)^2·(2Ax +
            // B). Category 2 then adds the plain power as the other half of the product rule.
            if (e.n == 0) {
                f << number(Fraction{1, 2}) << kDot;
            } else if (times_x) {
                f << number_factor(rational(e.n)) << kDot;
            } else {
                f << int_text(e.n) << kDot;
            }
            f << bracket_power(q, e.n == 0 ? exponent(Fraction{-1, 2}) : exponent_of(e.n - 1));
            f << kDot << factor(e.quadratic_derivative(), true);
            if (times_x) {
                f << QStringLiteral(" + ")
                  << (e.n == 0 ? root_of(q) : bracket_power(q, exponent_of(e.n)));
            }
            write(kDerivativeLead, f);
            // Only category 1 with a positive n is done after this line; every other case has more
            // lines to come.
            if (e.n < 0) {
                host().hint(kNegativePowerAsFraction);
            } else if (e.n == 0) {
                host().hint(kPowerAsRoot);
            } else if (times_x) {
                host().hint(kCommonFactor);
            } else {
                finish(kDone);
            }
            return;
        }
        case 3:
            if (!times_x) {
                // The power written back as a fraction.
                const Polynomial top = e.n == 0 ? e.quadratic_derivative()
                                                : Polynomial{{2 * e.A * e.n, 1}, {e.B * e.n, 0}};
                Formula bottom = e.n == 0 ? formula(QStringLiteral("2"), root_of(q))
                                          : bracket_power(q, exponent_of(1 - e.n));
                Formula f;
                f << fraction_piece(polynomial(top), bottom);
                write(kDerivativeLead, f);
                if (e.n == 0 && e.B % 2 == 0) {
                    // (2Ax + B)/(2V(q)) with B even: the 2 cancels.
                    Formula halved;
                    halved << fraction_piece(polynomial({{e.A, 1}, {e.B / 2, 0}}), root_of(q));
                    write_on_same_line(kDerivativeLead, halved);
                }
                finish(kDone);
                return;
            }
            // Category 2 goes on to power_times_x_steps from step 3.
            [[fallthrough]];
        default:
            power_times_x_steps(e.n < 0, e.n == 0);
            return;
    }
}

// Category 2 from step 3 on: the two terms brought together.
void ChainRuleWorker::power_times_x_steps(bool negative, bool root) {
    const ChainExercise& e = exercise;
    const Polynomial q = e.quadratic();
    const int A = e.A, B = e.B, C = e.C, n = e.n;
    // Taking out (q)^(n-1) turns x·n(q)^(n-1)q' + (q)^n into (q)^(n-1)(n x q' + q). Step 4 expands
    // n x(2Ax + B) + Ax^2 + Bx + C, and from step 5 the like terms are combined. For n = 3, A = 1,
    // B = 2, C = -3, this gives 7x^2 + 8x - 3.
    if (!negative && !root) {
        // (q)^(n-1) taken out: (q)^(n-1)(n x (2Ax + B) + q).
        Formula f = bracket_power(q, exponent_of(n - 1));
        f << kDot << QStringLiteral("(");
        switch (step) {
            case 3:
                f << coefficient_text(n) << QStringLiteral("x") << kDot
                  << factor(e.quadratic_derivative(), true) << plus_factor(q);
                f << QStringLiteral(")");
                write(kDerivativeLead, f);
                host().hint(kExpandBrackets);
                return;
            case 4:
                f << polynomial({{2 * n * A, 2}, {n * B, 1}, {A, 2}, {B, 1}, {C, 0}})
                  << QStringLiteral(")");
                write(kDerivativeLead, f);
                host().hint(kCollectTerms);
                return;
            default:
                f << polynomial({{(2 * n + 1) * A, 2}, {(n + 1) * B, 1}, {C, 0}})
                  << QStringLiteral(")");
                write_on_same_line(kDerivativeLead, f);
                finish(kDone);
                return;
        }
    }
    // Over the common denominator (q)^(1-n), or 2 times the root of q.
    const Formula bottom =
        root ? formula(QStringLiteral("2"), root_of(q)) : bracket_power(q, exponent_of(1 - n));
    // The first numerator is x times the step-2 numerator, which is 2kAx^2 + kBx. For a root,
    // x(2Ax + B)/(2√q) gives k = 1.
    const int k = root ? 1 : n;  // the factor in front of x (2Ax + B)
    const Polynomial first{{2 * k * A, 2}, {k * B, 1}};
    Formula f;
    switch (step) {
        case 3:
            f << fraction_piece(polynomial(first), bottom) << QStringLiteral(" + ");
            if (root) {
                f << root_of(q);
            } else {
                f << fraction_piece(formula(QStringLiteral("1")),
                                    bracket_power(q, exponent_of(-n)));
            }
            write(kDerivativeLead, f);
            host().hint(kCommonDenominator);
            return;
        case 4: {
            // m turns the second term into a fraction over the same bottom: √q = 2q/(2√q), so m =
            // 2, and (q)^n = q/(q)^(1-n), so m = 1.
            const int m = root ? 2 : 1;
            f << fraction_piece(polynomial(first), bottom) << QStringLiteral(" + ")
              << fraction_piece(polynomial({{m * A, 2}, {m * B, 1}, {m * C, 0}}), bottom);
            write(kDerivativeLead, f);
            host().hint(kAddNumerators);
            return;
        }
        case 5: {
            const int m = root ? 2 : 1;
            f << fraction_piece(
                polynomial({{2 * k * A, 2}, {k * B, 1}, {m * A, 2}, {m * B, 1}, {m * C, 0}}),
                bottom);
            write(kDerivativeLead, f);
            host().hint(kCollectNumerator);
            return;
        }
        default: {
            // For n = -2, A = 1, B = 1, C = -2, the sum is (-3x^2 - x - 2)/(q)^3. For a root it is
            // (4Ax^2 + 3Bx + 2C)/(2√q).
            const int m = root ? 2 : 1;
            f << fraction_piece(polynomial({{(2 * k + m) * A, 2}, {(k + m) * B, 1}, {m * C, 0}}),
                                bottom);
            write_on_same_line(kDerivativeLead, f);
            if (root && B % 2 == 0) {
                // (4Ax^2 + 3Bx + 2C)/(2V(q)) with B even: the 2 cancels.
                Formula halved;
                halved << fraction_piece(polynomial({{2 * A, 2}, {3 * B / 2, 1}, {C, 0}}),
                                         root_of(q));
                write_on_same_line(kDerivativeLead, halved);
            }
            finish(kDone);
            return;
        }
    }
}

// Category 3: (Ax + B) times the logarithm of Cx + D.
LogarithmFraction logarithm_fraction(const ChainExercise& e) {
    // The second half of the product rule, (Ax + B)·C/(Cx + D), as factored top C(Ax + B) and
    // bottom inner_line(). A negative number in the bottom's factorisation is moved to the top,
    // and cancel() then records in reduced whatever top and bottom share.
    LogarithmFraction out;
    out.top = factorise(coefficients_of({{e.C * e.A, 1}, {e.C * e.B, 0}}));
    out.bottom = factorise(coefficients_of(e.inner_line()));
    if (out.bottom.number < 0) {  // the sign goes to the top
        out.bottom.number = -out.bottom.number;
        out.top.number = -out.top.number;
    }
    out.reduced = cancel(out.top, out.bottom);
    return out;
}

namespace {

// " + top/bottom" or " - |top|/bottom", with "·ln(n)" after the bottom for a
// base n; a bottom of 1 without a base is left out.
Formula fraction_term(const Product& top, const Product& bottom, int base) {
    // Only a bottom that factorises into a lone factor, as is_lone_factor reports, is bracketed
    // before "·ln"; when no bottom and no base remain, the top is written without a fraction bar.
    Formula f = formula(top.number < 0 ? QStringLiteral(" - ") : QStringLiteral(" + "));
    Formula under;
    if (!is_one(bottom)) {
        under = product_formula(bottom);
        // A sum before "·ln" goes in brackets.
        if (base != 0 && is_lone_factor(bottom)) under = bracketed(under);
    }
    if (base != 0) {
        if (!is_empty(under)) under << kDot;
        under << QStringLiteral("ln(") << int_text(base) << QStringLiteral(")");
    }
    if (is_empty(under)) {
        f << product_formula(top);
    } else {
        f << fraction_piece(product_formula(top), under);
    }
    return f;
}

}  // namespace

// Steps: 0 the function, 1 the product and chain rule written in full, 2 one fraction, and 3 or
// later the factored fraction and its reduced form.
void ChainRuleWorker::logarithm_steps() {
    const ChainExercise& e = exercise;
    const Polynomial inner = e.inner_line();
    // A times the logarithm: the derivative of the linear factor.
    Formula first = formula(leading_factor(e.A), logarithm(e.n, inner));
    const LogarithmFraction fraction = logarithm_fraction(e);
    switch (step) {
        case 0:
            write(kFunctionLead, linear_factor(e.A, e.B) << logarithm(e.n, inner));
            host().hint(kProductAndChainRule);
            return;
        case 1: {
            Formula bottom = e.n == 0 ? polynomial(inner) : bracketed(polynomial(inner));
            if (e.n != 0)
                bottom << kDot << QStringLiteral("ln(") << int_text(e.n) << QStringLiteral(")");
            Formula f = first;
            f << plus_factor(e.linear_factor()) << kDot
              << fraction_piece(formula(QStringLiteral("1")), bottom) << kDot
              << number_factor(rational(e.C));
            write(kDerivativeLead, f);
            host().hint(kSimplify);
            return;
        }
        case 2: {
            // The product as one fraction, its sign in front; the top
            // C(Ax + B) multiplied out.
            Formula f = first;
            const Polynomial top{{e.C * e.A, 1}, {e.C * e.B, 0}};
            // The sign written in front comes only from the x coefficient C·A, and the top is
            // negated to match.
            const bool negative = e.C * e.A < 0;
            Formula under = e.n == 0 ? polynomial(inner) : bracketed(polynomial(inner));
            if (e.n != 0)
                under << kDot << QStringLiteral("ln(") << int_text(e.n) << QStringLiteral(")");
            f << (negative ? QStringLiteral(" - ") : QStringLiteral(" + "))
              << fraction_piece(polynomial(negative ? negated(top) : top), under);
            write(kDerivativeLead, f);
            // Without a shared factor to divide out, the line from step 2 is the answer.
            if (fraction.reduced.any) {
                host().hint(kSimplifyFraction);
            } else {
                finish(kDone);
            }
            return;
        }
        default: {
            // Top and bottom factored, then what they share divided out:
            // -2(2x-3)/(2x-3) = -2.
            Formula f = first;
            f << fraction_term(fraction.top, fraction.bottom, e.n);
            write(kDerivativeLead, f);
            Formula reduced = first;
            reduced << fraction_term(fraction.reduced.top, fraction.reduced.bottom, e.n);
            write_on_same_line(kDerivativeLead, reduced);
            finish(kDone);
            return;
        }
    }
}

// Category 4: (Ax + B) times the power of Cx + D.
void ChainRuleWorker::exponential_steps() {
    // The linear factor differentiates to A, so the derivative is A·power + (Ax + B)·power·C,
    // times ln(n) for a base n.
    const ChainExercise& e = exercise;
    const Formula power = exponential(e.n, e.inner_line());
    const QString ln_base =
        e.n == 0 ? QString() : kDot + QStringLiteral("ln(") + int_text(e.n) + QStringLiteral(")");
    switch (step) {
        case 0:
            write(kFunctionLead, linear_factor(e.A, e.B) << power);
            host().hint(kProductAndChainRule);
            return;
        case 1: {
            Formula f;
            // With A = 0 the first product term vanishes, leaving B·power·C.
            if (e.A != 0) {
                f << leading_factor(e.A) << power << plus_factor(e.linear_factor());
            } else {
                f << int_text(e.B);
            }
            f << kDot << power << kDot << number_factor(rational(e.C)) << ln_base;
            write(kDerivativeLead, f);
            host().hint(e.A != 0 ? kExponentialOutside : kMultiplyCoefficients);
            return;
        }
        case 2:
            // For A ≠ 0 the power is taken out as a common factor. For A = 0, B·C becomes a single
            // number and the exercise ends, so the last case is only reached with A ≠ 0.
            if (e.A != 0) {
                Formula f = power;
                f << kDot << QStringLiteral("(") << int_text(e.A) << plus_factor(e.linear_factor())
                  << kDot << number_factor(rational(e.C)) << ln_base << QStringLiteral(")");
                write(kDerivativeLead, f);
                host().hint(kCollectBracket);
                return;
            }
            {
                Formula f = power;
                f << kDot << number_factor(rational(e.B * e.C)) << ln_base;
                write(kDerivativeLead, f);
                finish(kDone);
                return;
            }
        default: {
            Formula f = power;
            f << kDot << QStringLiteral("(");
            // For e the bracket expands to CAx + (A + CB); for example, A = 2, B = 1, C = 3 gives
            // 6x + 5. For a base n the ln(n) factor keeps A apart.
            if (e.n == 0) {
                f << polynomial({{e.C * e.A, 1}, {e.A + e.C * e.B, 0}});
            } else {
                f << int_text(e.A) << QStringLiteral(" + ")
                  << bracketed(polynomial({{e.C * e.A, 1}, {e.C * e.B, 0}})) << ln_base;
            }
            f << QStringLiteral(")");
            write(kDerivativeLead, f);
            finish(kDone);
            return;
        }
    }
}

// Category 5: A sin(Bx + C) + D, with the cosine or the tangent.
void ChainRuleWorker::sinusoid_steps() {
    const ChainExercise& e = exercise;
    // "(2x + 1)": the sign of C between blanks.
    QString inside = coefficient_text(e.B) + QStringLiteral("x");
    if (e.C != 0)
        inside +=
            (e.C < 0 ? QStringLiteral(" - ") : QStringLiteral(" + ")) + int_text(std::abs(e.C));
    const Formula argument = bracketed(formula(inside));
    static const QString names[3] = {QStringLiteral("sin"), QStringLiteral("cos"),
                                     QStringLiteral("tan")};
    // An n outside 0 to 2 is read as sine; generate_chain only draws 0 or 1, so the tangent branch
    // is never drawn there.
    const int kind = e.n < 0 || e.n > 2 ? 0 : e.n;
    // 1 over cos^2 of the argument.
    const auto tangent_derivative = [&](const QString& top) {
        Formula bottom = formula(QStringLiteral("cos"));
        bottom << power_piece(formula(QStringLiteral("2"))) << argument;
        Formula f;
        f << fraction_piece(formula(top), bottom);
        return f;
    };
    switch (step) {
        case 0: {
            Formula f = formula(leading_factor(e.A) + names[kind], argument);
            f << (e.D < 0 ? QStringLiteral(" - ") : QStringLiteral(" + "))
              << int_text(std::abs(e.D));
            write(kFunctionLead, f);
            host().hint(kProductAndChainRule);
            return;
        }
        case 1: {
            Formula f = formula(leading_factor(e.A));
            f << number_factor(rational(e.B)) << kDot;
            if (kind == 0) {
                f << QStringLiteral("cos") << argument;
            } else if (kind == 1) {
                f << QStringLiteral("(-sin") << argument << QStringLiteral(")");
            } else {
                f << tangent_derivative(QStringLiteral("1"));
            }
            write(kDerivativeLead, f);
            host().hint(kWorkOutProducts);
            return;
        }
        default: {
            // The constant D drops out, and A·B becomes one coefficient. Cosine turns it into -k
            // sin, so A = -3 and B = 2 give k = -6 and a positive sine coefficient. The tangent
            // puts the sign of k in front of |k|/cos^2.
            const int k = e.A * e.B;
            Formula f;
            if (kind == 0) {
                f << coefficient_text(k) << QStringLiteral("cos") << argument;
            } else if (kind == 1) {
                f << coefficient_text(-k) << QStringLiteral("sin") << argument;
            } else {
                f << (k < 0 ? QStringLiteral("-") : QString())
                  << tangent_derivative(int_text(std::abs(k)));
            }
            write(kDerivativeLead, f);
            finish(kDone);
            return;
        }
    }
}

}  // namespace cifrala
