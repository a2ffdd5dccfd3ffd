/*
 * Draws an equation of the form p + q times the root of x + m = r, then works it one step per call
 * of perform. generate_root_equation draws the four numbers. begin writes the equation and picks
 * the first step to work. perform(n) writes step n: take p to the right, divide by q, square both
 * sides, then take m to the right. Every step reads only e, and card_values hands the same numbers
 * to the card with the step begin started from.
 */
#include "practice/roots/equations/root_equation.h"

#include <cstdlib>
#include <numeric>

#include "formula/surface.h"
#include "practice/common/step_sequence.h"
#include "practice/roots/equations/equation_draws.h"
#include "practice/roots/equations/equation_writing.h"

namespace cifrala {

using namespace equation_messages;

namespace {

constexpr double kLine = 1.4;
// Milliseconds waited before a follow-up line is written or the explainer is hidden.
constexpr int kPause = 1000;
// Horizontal gap added to the cursor before the text under the root.
constexpr int kBeforeRoot = 5;

}  // namespace

// All four numbers use the same level limit L. Only q is drawn from 1 + random(L); q is the number
// step 4 divides by and step 7 squares.
RootEquation generate_root_equation(int level) {
    const int L = level_limit(level);
    RootEquation e;
    e.p = signed_draw(random(L));
    e.m = signed_draw(random(L));
    e.r = signed_draw(random(L));
    e.q = signed_draw(1 + random(L));
    return e;
}

RootWorker::RootWorker(StepHost& host, EquationExplainer& explainer)
    : EquationWorker(host, explainer, true) {}

void RootWorker::new_exercise(int level) {
    begin(generate_root_equation(level));
}

// Text under the root; m = 0 leaves the bare x, so no zero term is written.
QString RootWorker::root_text() const {
    return e.m != 0 ? QStringLiteral("x") + added_term_text(e.m) : QStringLiteral("x");
}

// begin and steps 1, 2 and 4 all write the root through here, so the gap before it is the same on
// every line.
void RootWorker::root() {
    sheet_.cursor.x += kBeforeRoot;
    eenvoudigtxt(sheet_, root_text());
}

// Clears the step state and the sheet before drawing. The sign of q stands between p and the root.
// With p = 0, a negative q shows only as a leading minus. |q| = 1 writes no factor. Example: p =
// 2, q = -3, m = 0, r = 8 draws 2 - 3, the root of x, then = 8.
void RootWorker::begin(const RootEquation& equation) {
    e = equation;
    step = 0;
    card_step = 0;
    finished = false;
    sheet_.clearimage();
    line(0.4);
    if (e.p != 0) {
        sheet_.my_textout(number_text(e.p) +
                          (e.q < 0 ? QStringLiteral(" - ") : QStringLiteral(" + ")));
    } else if (e.q < 0) {
        sheet_.my_textout(QStringLiteral("-"));  // the line starts with it
    }
    if (std::abs(e.q) != 1) sheet_.my_textout(number_text(std::abs(e.q)));
    root();
    sheet_.my_textout(kIs + number_text(e.r));
    // Without p the root stands alone at once; with q = 1 as well there is
    // nothing to divide either.
    if (e.p == 0) step = e.q == 1 ? 5 : 3;
    // Keeps the starting step apart from step, which perform moves on.
    card_step = step;
    place_after_exercise();
}

QVariantMap RootWorker::card_values() const {
    return {{QStringLiteral("step"), card_step},
            {QStringLiteral("p"), e.p},
            {QStringLiteral("q"), e.q},
            {QStringLiteral("m"), e.m},
            {QStringLiteral("r"), e.r}};
}

// right is r - p in 64 bits, the right-hand side once p has moved across; steps 4, 7 and 8
// multiply and square it. Steps 0, 3 and 5 only move the explainer with show_at, and step 6 calls
// reshow.
void RootWorker::perform(int n) {
    const long long right = static_cast<long long>(e.r) - e.p;
    switch (n) {
        case 0:
            show_at(50, 400);
            break;
        case 1: {
            // Step 1 subtracts p on both sides, writing both subtracted terms in red.
            line(kLine);
            sheet_.my_textout(number_text(e.p));
            sheet_.set_font_colour(Qt::red);
            subtracted_term(sheet_, e.p);
            sheet_.set_font_colour(Qt::black);
            sheet_.my_textout(e.q < 0 ? QStringLiteral(" - ") : QStringLiteral(" + "));
            if (std::abs(e.q) != 1) sheet_.my_textout(number_text(std::abs(e.q)));
            root();
            sheet_.my_textout(kIs + number_text(e.r));
            sheet_.set_font_colour(Qt::red);
            subtracted_term(sheet_, e.p);
            sheet_.set_font_colour(Qt::black);
            flash();
            break;
        }
        // Step 2 shows the equation without p, with r - p on the right. With q = 1 there is
        // nothing to divide, so next_step(5) jumps over steps 3 and 4.
        case 2:
            line(kLine);
            if (e.q < 0) sheet_.my_textout(QStringLiteral("-"));
            if (std::abs(e.q) != 1) sheet_.my_textout(number_text(std::abs(e.q)));
            root();
            sheet_.my_textout(kIs + number_text(right));
            if (e.q == 1) next_step(5);
            break;
        case 3:
            show_at(180, 400);
            break;
        // Step 4 divides by q. std::gcd is non-negative even for a negative q. right = 0 is left
        // out because gcd(0, q) is |q|. Example: right = 6, q = -4 gives gcd 2, so the reduced
        // fraction follows the first one.
        case 4:
            line(kLine);
            root();
            sheet_.my_textout(kIs);
            signed_fraction(sheet_, right, e.q, false, false);
            flash();
            if (right != 0 && std::gcd(right, static_cast<long long>(e.q)) >= 2) {
                seq_.then([this, right] {
                    sheet_.my_textout(kIs);
                    signed_fraction(sheet_, right, e.q, false, true);
                });
            }
            break;
        case 5:
            show_at(270, 400);
            break;
        case 6:
            reshow();
            break;
        // The root is never negative, so right / q < 0 has no solution; right * q < 0 tests that
        // sign without dividing. Example: r = 1, p = 4, q = 3 gives right = -3 and product -9, so
        // the exercise ends with both messages. right = 0 passes and gives x + m = 0.
        case 7: {
            line(kLine);
            const long long q = e.q;
            if (right * q < 0) {
                message_line(sheet_, kRootNotNegative);
                line(1.0);
                message_line(sheet_, kNoSolutionRoot);
                after(kPause, [this] { explainer_.hide(); });
                seq_.pause(kPause);
                end_exercise();
                break;
            }
            // Squaring both sides gives x + m = right²/q². The mixed form follows only when the
            // fraction is improper and not whole: right = 5, q = 2 gives 25/4, then its mixed
            // form.
            sheet_.my_textout(root_text() + kIs);
            signed_fraction(sheet_, right * right, q * q, false, true);
            flash();
            if (std::abs(e.q) < std::llabs(right) && std::llabs(right) % std::abs(e.q) != 0) {
                seq_.then([this, right, q] {
                    sheet_.my_textout(kIs);
                    signed_fraction(sheet_, right * right, q * q, true, true);
                });
            }
            // With m = 0 this line already reads x = ..., so the exercise ends and step 8 never
            // comes.
            if (e.m == 0) {
                seq_.pause(kPause);
                end_exercise();
            }
            break;
        }
        // Step 8 moves m across. Example: right = 5, q = 2, m = 3 gives x = 25/4 minus 3, then
        // after the pause (25 - 4·3)/4 = 13/4. end_exercise runs at once, before the delayed line
        // appears.
        case 8: {
            line(kLine);
            const long long q2 = static_cast<long long>(e.q) * e.q;
            sheet_.my_textout(QStringLiteral("x = "));
            signed_fraction(sheet_, right * right, q2, true, true);
            subtracted_term(sheet_, e.m);
            after(kPause, [this, right, q2] {
                sheet_.my_textout(kIs);
                signed_fraction(sheet_, right * right - q2 * e.m, q2, true, true);
            });
            end_exercise();
            break;
        }
        default:
            break;
    }
}

}  // namespace cifrala
