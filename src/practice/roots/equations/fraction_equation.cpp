/*
 * Builds and solves, one line per step, two kinds of equation with x in a denominator. The first
 * kind, p·x + q + m/x = 0, is made from two chosen roots r and s and is solved by multiplying by
 * x, dividing by p, factoring and reading off the roots. The second kind, p + q/(m·x + r) = s, is
 * solved by isolating the fraction, inverting it and isolating x. begin writes the exercise and
 * resets the step state. perform(n) sends each step number to first_kind or second_kind, whose
 * cases write a line or show the explainer card; card_values fills the card from the same fields.
 */
#include "practice/roots/equations/fraction_equation.h"

#include <cstdlib>
#include <numeric>

#include "formula/surface.h"
#include "practice/common/step_sequence.h"
#include "practice/roots/equations/equation_draws.h"
#include "practice/roots/equations/equation_writing.h"
#include "text/messages.h"

namespace cifrala {

using namespace equation_messages;

namespace {

// Line spacing passed to line() before each solution line.
constexpr double kLine = 1.4;
// Delay passed to after() before a reduced form is added to the end of a line.
constexpr int kPause = 1000;

}  // namespace

// Expands p·(x - r)(x - s) = p·x² + q·x + m, so multiplying p·x + q + m/x = 0 by x gives an
// equation with the roots r and s. Example: p = 2, r = 1, s = -3 give q = 4 and m = -6, the
// exercise 2x + 4 - 6/x = 0.
FractionEquation fraction_equation_with_roots(int p, int r, int s) {
    FractionEquation e;
    e.kind = 1;
    e.p = p;
    e.r = r;
    e.s = s;
    e.q = p * (-r - s);
    e.m = p * r * s;
    return e;
}

FractionEquation generate_fraction_equation(int level) {
    const int L = level_limit(level);
    if (random(2) == 0) {
        const int r = signed_draw(1 + random(L));
        const int s = signed_draw(1 + random(L));
        const int p = signed_draw(1 + random(L));
        return fraction_equation_with_roots(p, r, s);
    }
    // The second kind: p + q/(m·x + r) = s with s ≠ p (-2 - 6/x = 3 is one
    // of them); "Eenvoudig" keeps the denominator x.
    FractionEquation e;
    e.kind = 2;
    e.p = signed_draw(1 + random(L));
    e.q = signed_draw(1 + random(L));
    // Level 0 keeps the denominator a bare x (m = 1, r = 0); other levels also draw m and r.
    e.m = level == 0 ? 1 : signed_draw(1 + random(3));
    e.r = level == 0 ? 0 : signed_draw(random(L / 2 + 1));
    // Redrawn until s ≠ p, so s - p, the value the fraction must take, is never 0 and the later
    // gcds and divisions by it are defined.
    do {
        e.s = signed_draw(random(L + 1));
    } while (e.s == e.p);
    return e;
}

FractionWorker::FractionWorker(StepHost& host, EquationExplainer& explainer)
    : EquationWorker(host, explainer, false) {}

void FractionWorker::new_exercise(int level) {
    begin(generate_fraction_equation(level));
}

QString FractionWorker::denominator_text() const {
    QString t = coefficient_text(e.m) + QStringLiteral("x");
    if (e.r != 0) t += added_term_text(e.r);
    return t;
}

void FractionWorker::begin(const FractionEquation& equation) {
    e = equation;
    counts_before_ = e.kind == 2;
    step = 0;
    // Each kind's card counter starts at the step before the first one its dispatcher handles.
    card_step = e.kind == 1 ? 1 : 0;
    finished = false;
    // Placeholders for the card until step 4 of the second kind stores the reduced q/(s - p).
    reduced_top = 0;
    reduced_bottom = 1;
    sheet_.clearimage();
    line(0.4);
    if (e.kind == 1) {
        coefficient(sheet_, e.p);
        sheet_.my_textout(QStringLiteral("x"));
        if (e.q != 0) added_term(sheet_, e.q);
        sheet_.my_textout(e.m < 0 ? QStringLiteral(" - ") : QStringLiteral(" + "));
        // The fraction is written with |m|, because the operator before it already carries the
        // sign of m.
        sheet_.breuktxt(number_text(std::abs(e.m)), QStringLiteral("x"));
        sheet_.my_textout(kIsZero);
    } else {
        sheet_.my_textout(number_text(e.p) +
                          (e.q < 0 ? QStringLiteral(" - ") : QStringLiteral(" + ")));
        sheet_.breuktxt(number_text(std::abs(e.q)), denominator_text());
        sheet_.my_textout(kIs + number_text(e.s));
    }
    place_after_exercise();
}

QVariantMap FractionWorker::card_values() const {
    return {{QStringLiteral("step"), card_step},
            {QStringLiteral("kind"), e.kind},
            {QStringLiteral("p"), e.p},
            {QStringLiteral("q"), e.q},
            {QStringLiteral("m"), e.m},
            {QStringLiteral("r"), e.r},
            {QStringLiteral("s"), e.s},
            {QStringLiteral("top"), reduced_top},
            {QStringLiteral("bottom"), reduced_bottom}};
}

void FractionWorker::perform(int n) {
    if (e.kind == 1) {
        first_kind(n);
    } else {
        second_kind(n);
    }
}

void FractionWorker::first_kind(int n) {
    switch (n) {
        case 1:
            show_at(50, 400);
            break;
        case 2:
        case 4:
        case 6:
        case 7:
            reshow();
            break;
        case 3:
            explainer_.hide();
            // Both sides multiplied by x: p·x² + q·x + m = 0, where a q of ±1 is written as a bare
            // x.
            line(kLine);
            coefficient(sheet_, e.p);
            sheet_.my_textout(QStringLiteral("x"));
            in_de_macht1(sheet_, 2);
            if (e.q != 0) {
                sheet_.my_textout(e.q < 0 ? QStringLiteral(" - ") : QStringLiteral(" + "));
                if (std::abs(e.q) > 1) sheet_.my_textout(number_text(std::abs(e.q)));
                sheet_.my_textout(QStringLiteral("x"));
            }
            added_term(sheet_, e.m);
            sheet_.my_textout(kIsZero);
            // With p = 1 there is nothing to divide by, so the sequence is sent on to step 6, past
            // the division in step 5.
            if (e.p == 1) next_step(6);
            break;
        case 5: {
            explainer_.hide();
            line(kLine);
            // Exact divisions: q = -p(r + s) and m = p·r·s are multiples of p. With p = 2, r = 1,
            // s = -3 this gives b = 2, c = -3 and the line x² + 2x - 3 = 0.
            const int b = e.q / e.p;
            const int c = e.m / e.p;
            sheet_.my_textout(QStringLiteral("x"));
            in_de_macht1(sheet_, 2);
            if (b != 0) {
                sheet_.my_textout(b < 0 ? QStringLiteral(" - ") : QStringLiteral(" + "));
                if (std::abs(b) > 1) sheet_.my_textout(number_text(std::abs(b)));
                sheet_.my_textout(QStringLiteral("x"));
            }
            added_term(sheet_, c);
            sheet_.my_textout(kIsZero);
            break;
        }
        case 8:
            line(kLine);
            // The factored form (x - r)(x - s) = 0; subtracted_term_text writes r = 1 as " - 1"
            // and s = -3 as " + 3".
            sheet_.my_textout(QStringLiteral("(x") + subtracted_term_text(e.r) +
                              QStringLiteral(")(x") + subtracted_term_text(e.s) +
                              QStringLiteral(")") + kIsZero);
            break;
        case 9:
            explainer_.hide();
            line(kLine);
            sheet_.my_textout(QStringLiteral("x") + subtracted_term_text(e.r) + kIsZero +
                              kFourBlanks + msg(kOr) + kFourBlanks + QStringLiteral("x") +
                              subtracted_term_text(e.s) + kIsZero);
            break;
        case 10:
            line(kLine);
            sheet_.my_textout(QStringLiteral("x = ") + number_text(e.r) + kFourBlanks + msg(kOr) +
                              kFourBlanks + QStringLiteral("x = ") + number_text(e.s));
            end_exercise();
            break;
        default:
            break;
    }
}

void FractionWorker::second_kind(int n) {
    // s - p in long long; nonzero for generated equations, because s is redrawn until it differs
    // from p.
    const long long right = static_cast<long long>(e.s) - e.p;
    switch (n) {
        case 0:
            show_at(50, 350);
            break;
        case 1:
        case 3:
            reshow();
            break;
        case 2:
            line(kLine);
            sheet_.breuktxt(number_text(std::abs(e.q)), denominator_text());
            sheet_.my_textout(kIs + number_text(e.q < 0 ? -right : right));
            flash();
            break;
        case 4: {
            // std::gcd is nonnegative and, with right ≠ 0, at least 1. The reduced quotient is
            // only stored for the card; nothing is written.
            const long long g = std::gcd(static_cast<long long>(e.q), right);
            reduced_top = static_cast<int>(e.q / g);
            reduced_bottom = static_cast<int>(right / g);
            reshow();
            break;
        }
        case 5: {
            // m·x + r = q/(s - p).
            line(kLine);
            sheet_.my_textout(denominator_text() + kIs);
            signed_fraction(sheet_, e.q, right, false, false);
            if (e.r == 0 && e.m == 1) {
                // x alone already: the value, reduced and as a mixed number,
                // when that reads differently.
                const long long top = std::abs(static_cast<long long>(e.q)),
                                bottom = std::abs(right);
                // The reduced or mixed value is added only when it reads differently: the
                // denominator is not 1 and the fraction either reduces or is improper. Example: q
                // = -6, right = 5 give top 6 > bottom 5, so " = -1 1/5" follows after the pause.
                if (bottom != 1 && (std::gcd(top, bottom) > 1 || top > bottom)) {
                    after(kPause, [this, right] {
                        sheet_.my_textout(kIs);
                        signed_fraction(sheet_, e.q, right, true, true);
                    });
                }
                end_exercise();
                break;
            }
            // Otherwise the reduced fraction follows after the pause, but only when q and s - p
            // share a factor.
            if (std::gcd(static_cast<long long>(e.q), right) > 1) {
                after(kPause, [this, right] {
                    sheet_.my_textout(kIs);
                    signed_fraction(sheet_, e.q, right, false, true);
                });
            }
            if (e.r == 0) next_step(7);  // nothing to take to the other side
            break;
        }
        case 6: {
            // m·x = q/(s - p) - r: r to the other side.
            line(kLine);
            coefficient(sheet_, e.m);
            sheet_.my_textout(QStringLiteral("x = "));
            signed_fraction(sheet_, e.q, right, false, true);
            subtracted_term(sheet_, e.r);
            // The right side over the common denominator s - p. Example: q = 6, s - p = 4, r = 2
            // give top = 6 - 8 = -2, written reduced as -1/2.
            const long long top = e.q - right * e.r;
            // With m = 1 this line already has x alone, so the value is written as a mixed number
            // and the exercise ends here.
            const bool last = e.m == 1;
            after(kPause, [this, top, right, last] {
                sheet_.my_textout(kIs);
                signed_fraction(sheet_, top, right, last, true);
            });
            if (last) end_exercise();
            break;
        }
        case 7: {
            // x = (q - r(s - p))/(m(s - p)): both sides divided by m.
            line(kLine);
            // The same numerator as step 6, over a denominator that gains the factor m; when step
            // 5 skips here with r = 0, top is just q.
            const long long top = e.q - right * e.r;
            sheet_.my_textout(QStringLiteral("x = "));
            signed_fraction(sheet_, top, right * e.m, true, true);
            end_exercise();
            break;
        }
        default:
            break;
    }
}

}  // namespace cifrala
