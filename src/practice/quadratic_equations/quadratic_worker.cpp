/*
 * Works a quadratic exercise on the host's sheet in two thinking steps, writing the equation on a
 * one-line strip and factor pairs on a side panel. begin resets all state, and rekenstap runs
 * eerste_denkstap while step is -1 and tweede_denkstap after show_second_step sets it to 1. The
 * first step rewrites the equation by its form: the two factors split, the square rewritten, a
 * product expanded to standard form, or a common factor taken out. The second step picks a solver
 * by form; each solver writes the roots, fills solution and calls end. tall_line_ and
 * previous_tall_ are shared by next_line, room_above and either to give lines holding fractions
 * room above and below.
 */
#include "practice/quadratic_equations/quadratic_worker.h"

#include <cmath>
#include <cstdlib>

#include "formula/display_reader.h"
#include "formula/fitting.h"
#include "formula/surface.h"
#include "practice/quadratic_equations/factor_pair_panel.h"
#include "practice/quadratic_equations/quadratic_texts.h"
#include "practice/quadratic_equations/quadratic_writing.h"
#include "text/messages.h"
#include "util/format.h"
#include "util/number_settings.h"

namespace cifrala {

using namespace quadratic_form;
using namespace quadratic_messages;

namespace {

const QString kIs = QStringLiteral(" = ");
const QString kX = QStringLiteral("x = ");
// Blanks written on each side of the "or" word between two roots; kSix spaces wider, and
// solve_square uses it between two fraction roots.
const QString kTwo = QStringLiteral("  ");
const QString kSix = QStringLiteral("      ");
// x and the approximately-equal sign.
const QString kApproximately = QStringLiteral("x ≈ ");
// A line with fractions needs this much more room below it, and above it
// when the line before it has none.
constexpr int kTallLineExtra = 18;
// Added above a tall line only when the line before was not tall, since a tall line already got
// kTallLineExtra below it.
constexpr int kTallLineRoom = 14;
// A line that would pass the right edge (less the margin) is written
// smaller, but not below this size.
constexpr int kRightMargin = 5;
// fitted shrinks a line step by step, but never below this font size.
constexpr int kSmallestFont = 12;

// x = n/d as a real.
double quotient(long long n, long long d) {
    // Both operands are converted before dividing, so quotient(-3, 2) is -1.5 and not the -1 that
    // integer division would give.
    return static_cast<double>(n) / static_cast<double>(d);
}

}  // namespace

QuadraticWorker::QuadraticWorker(StepHost& host) : StepWorker(host) {}

Surface& QuadraticWorker::strip() {
    return host().surface(SurfaceRole::Strip);
}

Surface& QuadraticWorker::panel() {
    return host().surface(SurfaceRole::SidePanel);
}

// Any form other than kStandard gets kProductFirst. A standard equation with A == 1 and C != 0
// gets kProductSumFirst, so x² + 5x + 6 is solved by a factor pair; 2x² + … and x² + 5x get
// kStandardFirst.
int QuadraticWorker::first_hint(const QuadraticExercise& e) {
    if (e.form != kStandard) return kProductFirst;
    return e.A == 1 && e.C != 0 ? kProductSumFirst : kStandardFirst;
}

// exercise and initial get the same copy, and only exercise is rewritten by the steps; step -1
// means the first step is still to come.
void QuadraticWorker::begin(const QuadraticExercise& e, int hint) {
    exercise = initial = e;
    zero_constant = false;
    second_done = false;
    solution = {};
    step = -1;
    finished = false;
    tall_line_ = previous_tall_ = false;
    sheet().clearimage();
    host().show_control(ControlRole::SecondStep, false);
    host().show_control(ControlRole::SidePanel, false);
    host().show_control(ControlRole::DecimalsGroup, false);
    strip().clearimage();
    write_equation(strip(), exercise);
    host().hint(hint);
    host().show_control(ControlRole::Step, true);
}

void QuadraticWorker::rekenstap() {
    // Clicks after the last step do nothing; step < 0 selects the first step.
    if (finished) return;
    if (step < 0) {
        eerste_denkstap();
    } else {
        tweede_denkstap();
    }
}

void QuadraticWorker::work_again() {
    // Nothing happens before the first step has run. Otherwise A, B and C are restored from
    // A0..C0. The form goes back to kProduct because eerste_denkstap turned it into kStandard.
    // Then both steps run in one go, the second only when the first did not already finish.
    if (step < 0 && !finished) return;  // nothing worked yet
    exercise.A = exercise.A0;
    exercise.B = exercise.B0;
    exercise.C = exercise.C0;
    if (exercise.generated_form == kProduct) exercise.form = kProduct;
    zero_constant = false;
    second_done = false;
    solution = {};
    finished = false;
    step = -1;
    host().show_control(ControlRole::DecimalsGroup, false);
    host().show_control(ControlRole::SidePanel, false);
    eerste_denkstap();
    if (!finished) tweede_denkstap();
}

// --- writing helpers ---

void QuadraticWorker::next_line(double f) {
    // After a tall line (one holding fractions), kTallLineExtra more room goes below it.
    // previous_tall_ keeps that fact for room_above.
    sheet().newline(f);
    if (tall_line_) sheet().cursor.y += kTallLineExtra;
    previous_tall_ = tall_line_;
    tall_line_ = false;
}

void QuadraticWorker::room_above() {
    // Call before writing a tall line. Both flags are set, so next_line adds room below it and a
    // second call adds nothing.
    if (!previous_tall_) sheet().cursor.y += kTallLineRoom;
    previous_tall_ = true;
    tall_line_ = true;
}

void QuadraticWorker::write_or(const QString& before, const QString& after) {
    sheet().my_textout(before + msg(kOr) + after);
}

void QuadraticWorker::fitted(const std::function<void()>& write) {
    // Shrinks the line's font down to kSmallestFont when it would pass the right edge less
    // kRightMargin.
    write_fitting(sheet(), write, kSmallestFont, kRightMargin);
}

void QuadraticWorker::discriminant_line(const std::function<void()>& value) {
    const auto both = [&] {
        write_filled_discriminant();
        value();
    };
    // A sheet that does not wrap, or a line that fits, keeps the filled discriminant and its value
    // on one line.
    if (!sheet().style().wrap_to_fit || fits(sheet(), both, kRightMargin)) {
        fitted(both);
        return;
    }
    // Too long for one line: the value goes on the next one, both at the
    // sheet's size (each part smaller only where it fits on no line).
    fitted([&] { write_filled_discriminant(); });
    next_line();
    // Two blanks indent the continued value under the D of the line above.
    sheet().my_textout(QStringLiteral("  "));
    fitted(value);
}

// Writes two alternatives joined by the "or" word, with blanks on both sides. When they do not
// fit, the first alternative and the word stay on the line and the second moves down. tall marks
// alternatives holding fractions: the broken line then gets room below, and the second part gets
// room above.
void QuadraticWorker::either(const std::function<void()>& first,
                             const std::function<void()>& second, const QString& blanks,
                             bool tall) {
    const auto both = [&] {
        first();
        write_or(blanks, blanks);
        second();
    };
    // fits only measures; when the pair fits it is written as is, without shrinking.
    if (fits(sheet(), both, kRightMargin)) {
        both();
        return;
    }
    fitted([&] {
        first();
        // No blanks after the word: end recognises a broken line by its ending in a space and the
        // word.
        write_or(blanks, QString());
    });
    tall_line_ = tall_line_ || tall;
    next_line();
    // Fractions below fractions: as much room between them as before a
    // first line of fractions.
    if (tall) sheet().cursor.y += kTallLineRoom;
    fitted(second);
}

void QuadraticWorker::show_second_step() {
    // step 1 makes rekenstap call tweede_denkstap; the Step control is swapped for SecondStep.
    step = 1;
    host().show_control(ControlRole::Step, false);
    host().show_control(ControlRole::SecondStep, true);
}

void QuadraticWorker::end(int closing_hint) {
    solution.done = true;
    // The roots stand on the last line, the first of them on the line
    // before it when they did not fit on one.
    const QStringList lines = read_line_texts(sheet().display());
    const QString word = msg(kOr);
    QString roots = lines.isEmpty() ? QString() : lines.back();
    if (lines.size() > 1 && lines[lines.size() - 2].endsWith(QLatin1Char(' ') + word))
        roots = lines[lines.size() - 2] + QLatin1Char(' ') + roots;
    // An empty roots list gives the no-solutions message instead of the read text.
    answer_ = solution.roots.empty() ? msg(kNoSolutions) : final_forms(roots, word);
    host().show_control(ControlRole::SecondStep, false);
    finish(closing_hint);
}

// --- the first thinking step ---

void QuadraticWorker::eerste_denkstap() {
    // Runs once per exercise; only begin or work_again set step back to -1.
    if (finished || step >= 0) return;
    QuadraticExercise& e = exercise;
    // The sheet is cleared, so work_again rewrites all steps from the top.
    sheet().clearimage();
    tall_line_ = previous_tall_ = false;
    switch (e.form) {
        case kProductZero:
            // Each factor is set to 0 and then solved for its x term. For q = -3 the right side is
            // int_text(3).
            either(
                [&] {
                    write_linear(sheet(), e.p, e.q);
                    sheet().my_textout(QStringLiteral(" = 0"));
                },
                [&] {
                    write_linear(sheet(), e.r, e.s);
                    sheet().my_textout(QStringLiteral(" = 0"));
                },
                kTwo, false);
            next_line();
            either(
                [&] {
                    write_leading_term(sheet(), e.p, 1);
                    sheet().my_textout(kIs + int_text(-static_cast<long long>(e.q)));
                },
                [&] {
                    write_leading_term(sheet(), e.r, 1);
                    sheet().my_textout(kIs + int_text(-static_cast<long long>(e.s)));
                },
                kTwo, false);
            next_line();
            show_second_step();
            return;
        case kSquare:
            // The same linear part equals r or -r; solve_square later solves both.
            either(
                [&] {
                    write_linear(sheet(), e.p, e.q);
                    sheet().my_textout(kIs + int_text(e.r));
                },
                [&] {
                    write_linear(sheet(), e.p, e.q);
                    sheet().my_textout(QStringLiteral(" = -") + int_text(e.r));
                },
                kTwo, false);
            next_line();
            if (std::abs(e.p) != 1) next_line();
            show_second_step();
            return;
        case kProduct: {
            // The expansion term by term, then collected where it has two
            // terms of one kind.
            fitted([&] {
                // Products are taken in long long so that large int coefficients do not overflow.
                // The expansion is written as p·r x², p·s x, q·r x, q·s and -t.
                write_leading_term(sheet(), static_cast<long long>(e.p) * e.r, 2);
                write_further_term(sheet(), static_cast<long long>(e.p) * e.s, 1);
                write_further_term(sheet(), static_cast<long long>(e.q) * e.r, 1);
                write_further_term(sheet(), static_cast<long long>(e.q) * e.s, 0);
                write_further_term(sheet(), -static_cast<long long>(e.t), 0);
                sheet().my_textout(QStringLiteral(" = 0"));
            });
            next_line();
            // The collected line is written only when two x terms or two constants must be
            // combined; otherwise the expansion already shows it.
            const bool two_x_terms = e.p * e.s != 0 && e.q * e.r != 0;
            const bool two_constants = e.t != 0 && e.q * e.s != 0;
            expand(e);
            // The expanded coefficients become A0..C0. work_again expands again anyway, since it
            // turns the form back into kProduct.
            e.A0 = e.A;
            e.B0 = e.B;
            e.C0 = e.C;
            // From here tweede_denkstap treats the exercise as standard form.
            e.form = kStandard;
            if (two_x_terms || two_constants) {
                fitted([&] {
                    write_polynomial(sheet(), e.A, e.B, e.C);
                    sheet().my_textout(QStringLiteral(" = 0"));
                });
                next_line();
            }
            show_second_step();
            // Without a common factor and with C != 0, the second step waits for the next click.
            if (common_factor(e.A, e.B, e.C) != 1 || e.C == 0) common_factor_step();
            return;
        }
        default:
            common_factor_step();
            return;
    }
}

void QuadraticWorker::common_factor_step() {
    QuadraticExercise& e = exercise;
    // Cases: A x² = 0; C != 0 with no factor, which is solved at once; C != 0 with a factor g,
    // which is divided out; and C == 0, where x is taken out of brackets.
    const int g = common_factor(e.A, e.B, e.C);
    if (e.B == 0 && e.C == 0) {
        // A x^2 = 0 has the one root 0: nothing is taken out of brackets
        // (x(x) = 0 would give the root twice); A is divided out first.
        if (e.A == 1) {
            tweede_denkstap();
            return;
        }
        // Only A changes, so the line reads x² = 0 and solve_standard then writes x = 0.
        e.A = 1;
        write_polynomial(sheet(), e.A, e.B, e.C);
        sheet().my_textout(QStringLiteral(" = 0"));
        host().hint(kDivideByFactor);
        next_line();
        show_second_step();
        return;
    }
    if (e.C != 0 && g == 1) {
        tweede_denkstap();
        return;
    }
    // With g = 2, 2x² + 4x - 6 is written as 2(x² + 2x - 3) = 0 and then as x² + 2x - 3 = 0.
    if (e.C != 0) {
        e.A /= g;
        e.B /= g;
        e.C /= g;
        fitted([&] {
            // g = -1 is written as "-(" and not as "-1(".
            sheet().my_textout(g == -1 ? QStringLiteral("-(") : int_text(g) + QStringLiteral("("));
            write_polynomial(sheet(), e.A, e.B, e.C);
            sheet().my_textout(QStringLiteral(") = 0"));
        });
        next_line();
        fitted([&] {
            write_polynomial(sheet(), e.A, e.B, e.C);
            sheet().my_textout(QStringLiteral(" = 0"));
        });
        host().hint(kDivideByFactor);
    } else {
        // zero_constant sends solve_standard to solve_zero_constant. C is not divided, since it
        // stays 0.
        zero_constant = true;
        e.A /= g;
        e.B /= g;
        fitted([&] {
            if (g == 1) {
                sheet().my_textout(QStringLiteral("x("));
            } else if (g == -1) {
                sheet().my_textout(QStringLiteral("-x("));
            } else {
                sheet().my_textout(int_text(g) + QStringLiteral("x("));
            }
            write_leading_term(sheet(), e.A, 1);
            write_further_term(sheet(), e.B, 0);
            sheet().my_textout(QStringLiteral(") = 0"));
        });
        host().hint(kProductIsZero);
    }
    next_line();
    show_second_step();
}

// --- the second thinking step ---

void QuadraticWorker::tweede_denkstap() {
    if (finished) return;
    // kProduct never gets here, because the first step turned it into kStandard; the default case
    // covers it.
    switch (exercise.form) {
        case kProductZero:
            solve_product_zero();
            return;
        case kSquare:
            solve_square();
            return;
        default:
            solve_standard();
            return;
    }
}

void QuadraticWorker::solve_product_zero() {
    const QuadraticExercise& e = exercise;
    // Both roots can be fractions, so the line is treated as tall. For p = 2 and q = -3 the first
    // root is 3/2 (1.5).
    room_above();
    either(
        [&] {
            sheet().my_textout(kX);
            write_root(sheet(), -static_cast<long long>(e.q), e.p);
        },
        [&] {
            sheet().my_textout(kX);
            write_root(sheet(), -static_cast<long long>(e.s), e.r);
        },
        kTwo, true);
    tall_line_ = true;
    solution.roots = {quotient(-e.q, e.p), quotient(-e.s, e.r)};
    end(kFinished);
}

void QuadraticWorker::solve_square() {
    const QuadraticExercise& e = exercise;
    const long long p = e.p, q = e.q, r = e.r;
    // Writes "- q" with its sign resolved: q = -4 gives " + 4".
    auto minus_q = [&] {
        return q < 0 ? QStringLiteral(" + ") + int_text(-q) : QStringLiteral(" - ") + int_text(q);
    };
    // For p = 1, q = -3 and r = 5 this writes x = 5 + 3 = 8 or x = -5 + 3 = -2, and the roots are
    // 8 and -2.
    either(
        [&] {
            write_leading_term(sheet(), p, 1);
            sheet().my_textout(kIs + int_text(r) + minus_q() + kIs + int_text(r - q));
        },
        [&] {
            write_leading_term(sheet(), p, 1);
            sheet().my_textout(QStringLiteral(" = -") + int_text(r) + minus_q() + kIs +
                               int_text(-r - q));
        },
        kTwo, false);
    solution.roots = {quotient(r - q, p), quotient(-r - q, p)};
    // The second next_line leaves a free line before the roots are divided by p.
    if (p != 1) {
        next_line();
        next_line();
        if (p == -1) {
            // p = -1 only flips the signs: x = q - r or x = r + q, with no fraction.
            either([&] { sheet().my_textout(kX + int_text(q - r)); },
                   [&] { sheet().my_textout(kX + int_text(r + q)); }, kTwo, false);
        } else {
            either(
                [&] {
                    sheet().my_textout(kX);
                    write_root(sheet(), r - q, p);
                },
                [&] {
                    sheet().my_textout(kX);
                    write_root(sheet(), -r - q, p);
                },
                kSix, true);
            tall_line_ = true;
        }
    }
    end(kFinished);
}

void QuadraticWorker::solve_standard() {
    // second_done keeps a repeated second step from writing the solution twice.
    if (second_done) return;
    second_done = true;
    host().show_control(ControlRole::SidePanel, false);
    const QuadraticExercise& e = exercise;
    // zero_constant is only set when B != 0, so the B == 0, C == 0 case reaches the last branch: A
    // x² = 0 with the single root 0.
    if (zero_constant) {
        solve_zero_constant();
    } else if (e.B != 0) {
        solve_with_discriminant();
    } else if (e.C != 0) {
        solve_pure();
    } else {
        sheet().my_textout(QStringLiteral("x = 0"));
        solution.roots = {0.0};
        end(kFinished);
    }
}

void QuadraticWorker::solve_zero_constant() {
    const QuadraticExercise& e = exercise;
    // From x(Ax + B) = 0 the roots are 0 and -B/A. For A = 2 and B = -5, n = 5 and d = 2, so x =
    // 5/2, followed by the mixed number because |d| < |n|; the roots are 0 and 2.5.
    const long long n = -static_cast<long long>(e.B), d = e.A;
    if (d != 1) room_above();
    either([&] { sheet().my_textout(QStringLiteral("x = 0")); },
           [&] {
               sheet().my_textout(kX);
               if (d == 1) {
                   sheet().my_textout(int_text(n));
                   return;
               }
               // A and B have no common factor left and A > 0.
               sheet().breuk(static_cast<int>(n), static_cast<int>(d));
               if (std::llabs(d) < std::llabs(n)) {
                   sheet().my_textout(kIs);
                   write_stage(sheet(), root_stages(n, d).back());
               }
           },
           kTwo, d != 1);
    if (d != 1) tall_line_ = true;
    solution.roots = {0.0, quotient(n, d)};
    end(kCannotSimplify);
}

void QuadraticWorker::write_coefficients() {
    const QuadraticExercise& e = exercise;
    fitted([&] {
        sheet().my_textout(QStringLiteral("a = ") + int_text(e.A) + QStringLiteral("  b = ") +
                           int_text(e.B) + QStringLiteral("  c = ") + int_text(e.C));
    });
    next_line();
}

void QuadraticWorker::write_discriminant_rule() {
    sheet().my_textout(QStringLiteral("D = b"));
    sheet().in_de_machttxt(QStringLiteral("2"));
    sheet().my_textout(QStringLiteral(" - 4ac"));
    next_line();
}

void QuadraticWorker::write_filled_discriminant() {
    const QuadraticExercise& e = exercise;
    // A B that is not positive is bracketed so the square covers its sign: B = -3 is written as D
    // = (-3)².
    if (e.B <= 0) {
        sheet().my_textout(QStringLiteral("D = (") + int_text(e.B) + QStringLiteral(")"));
    } else {
        sheet().my_textout(QStringLiteral("D = ") + int_text(e.B));
    }
    sheet().in_de_machttxt(QStringLiteral("2"));
    sheet().my_textout(QStringLiteral(" - 4 × ") + bracketed(e.A) + QStringLiteral(" × ") +
                       bracketed(e.C));
}

// Each factor carries the sign of its value: b = -2 gives (x - 2). The roots are therefore -b and
// -c.
void QuadraticWorker::factored_form(long long b, long long c) {
    auto factor = [&](long long v) {
        return QStringLiteral("(x ") + (v < 0 ? QStringLiteral("- ") : QStringLiteral("+ ")) +
               int_text(std::llabs(v)) + QStringLiteral(")");
    };
    fitted([&] { sheet().my_textout(factor(b) + factor(c) + QStringLiteral(" = 0")); });
    next_line();
}

void QuadraticWorker::solve_with_discriminant() {
    const QuadraticExercise& e = exercise;
    const long long A = e.A, B = e.B, C = e.C;
    const long long D = discriminant(A, B, C);
    long long root = 0;
    // Branches in order: D < 0; a square D with A == 1, solved by a factor pair; a square D > 0,
    // solved by the abc formula with the root taken; D == 0 with A != 1; and a non-square D.
    const bool square = perfect_square(D, root);
    const long long two_a = 2 * A;
    if (D < 0) {
        // A negative D ends at once with an empty roots list.
        discriminant_line([&] { sheet().my_textout(kIs + int_text(D)); });
        solution.roots.clear();
        end(kNoSolutions);
        return;
    }
    if (square && A == 1) {
        const FactorPairSearch f = search_factor_pair(B, C);
        write_factor_pairs(panel(), f, B, C);
        host().show_control(ControlRole::SidePanel, true);
        factored_form(f.b, f.c);
        if (D == 0) {
            sheet().my_textout(kX + int_text(-f.b));
            solution.roots = {static_cast<double>(-f.b)};
        } else {
            either([&] { sheet().my_textout(kX + int_text(-f.b)); },
                   [&] { sheet().my_textout(kX + int_text(-f.c)); }, kTwo, false);
            solution.roots = {static_cast<double>(-f.b), static_cast<double>(-f.c)};
        }
        end(kFinished);
        return;
    }
    // With A != 1 here. For A = 2, B = -5 and C = 2: D = 9, root = 3 and two_a = 4. This writes x
    // = (5 ± 3)/4, and the roots are 8/4 = 2 and 2/4 = 0.5.
    if (square && D > 0) {
        write_discriminant_rule();
        discriminant_line([&] {
            sheet().my_textout(kIs + int_text(D) + kIs + int_text(root));
            sheet().in_de_machttxt(QStringLiteral("2"));
        });
        next_line();
        fitted([&] { sheet().my_textout(msg(kSquareDiscriminant)); });
        next_line();
        room_above();
        fitted([&] {
            sheet().my_textout(kX);
            write_fraction_with_roots(
                sheet(), {{int_text(-B) + QStringLiteral(" ± "), int_text(D)}}, int_text(two_a));
            sheet().my_textout(kIs);
            write_fraction_with_roots(sheet(),
                                      {{int_text(-B) + QStringLiteral(" ± ") + int_text(root), {}}},
                                      int_text(two_a));
        });
        tall_line_ = true;
        next_line();
        either(
            [&] {
                sheet().my_textout(kX);
                write_root(sheet(), root - B, two_a, true);
            },
            [&] {
                sheet().my_textout(kX);
                write_root(sheet(), -B - root, two_a, true);
            },
            kTwo, true);
        tall_line_ = true;
        solution.roots = {quotient(root - B, two_a), quotient(-B - root, two_a)};
        end(kFinished);
        return;
    }
    // For A = 4 and B = 4: two_a = 8 and g = 4, so -4/8 is followed by = -1/2, and the single root
    // is -0.5.
    if (D == 0) {
        write_coefficients();
        write_discriminant_rule();
        discriminant_line([&] { sheet().my_textout(QStringLiteral(" = 0")); });
        next_line();
        room_above();
        fitted([&] {
            sheet().my_textout(kX);
            sheet().breuktxt(QStringLiteral("-b"), QStringLiteral("2a"));
            sheet().my_textout(kIs);
            sheet().breuk(static_cast<int>(-B), static_cast<int>(two_a));
            const long long g = gcd_ll(B, two_a);
            if (g > 1) {
                // The reduced fraction (2A > 0), or the whole number it is,
                // and an improper fraction also as a mixed number.
                const long long n = -B / g, d = two_a / g;
                sheet().my_textout(kIs);
                if (d == 1) {
                    sheet().my_textout(int_text(n));
                } else {
                    sheet().breuk(static_cast<int>(n), static_cast<int>(d));
                    if (std::llabs(n) > d) {
                        sheet().my_textout(kIs);
                        write_stage(sheet(), root_stages(n, d).back());
                    }
                }
            }
        });
        tall_line_ = true;
        solution.roots = {quotient(-B, two_a)};
        end(kFinished);
        return;
    }
    // D > 0 and no square: the abc formula with a root that is simplified.
    if (A == 1) {
        write_factor_pairs(panel(), search_factor_pair(B, C), B, C);
        host().show_control(ControlRole::SidePanel, true);
    }
    write_coefficients();
    write_discriminant_rule();
    discriminant_line([&] { sheet().my_textout(kIs + int_text(D)); });
    next_line();
    // Writes x = (-b ± coefficient√radicand)/bottom as two roots. An empty bottom writes no
    // fraction and leaves no extra room.
    auto pair = [&](const QString& minus_b, const QString& coefficient, const QString& radicand,
                    const QString& bottom) {
        if (!bottom.isEmpty()) room_above();
        const auto root = [&](const QString& sign) {
            sheet().my_textout(kX);
            write_fraction_with_roots(sheet(), {{minus_b + sign + coefficient, radicand}}, bottom);
        };
        either([&] { root(QStringLiteral(" + ")); }, [&] { root(QStringLiteral(" - ")); }, kTwo,
               !bottom.isEmpty());
        tall_line_ = !bottom.isEmpty();
        next_line();
    };
    // Each later pair is written only when it differs from the one before: first with √D, then
    // with the square taken out, then with a common factor divided out.
    pair(int_text(-B), QString(), int_text(D), int_text(two_a));
    long long k = 1, m = D;
    split_square(D, k, m);
    if (k > 1) {
        pair(int_text(-B), int_text(k), int_text(m), int_text(two_a));
        // For A = 1, B = 2 and C = -2: D = 12. When split_square gives k = 2 and m = 3, then g =
        // 2, and the last pair is x = -1 + √3 or x = -1 - √3.
        const long long g = gcd_ll(gcd_ll(B, k), two_a);
        if (g > 1) {
            const QString coefficient = k / g == 1 ? QString() : int_text(k / g);
            pair(int_text(-B / g), coefficient, int_text(m),
                 two_a / g == 1 ? QString() : int_text(two_a / g));
        }
    }
    // The decimals come from the double square root of D.
    const double sq = std::sqrt(static_cast<double>(D));
    write_approximations((sq - B) / two_a, (-B - sq) / two_a);
    end(kFinished);
}

void QuadraticWorker::write_approximations(double x1, double x2) {
    // Both with the chosen number of decimals, also where it ends in 0.
    either(
        [&] { sheet().my_textout(kApproximately + format_decimals(x1, number_settings.decimals)); },
        [&] { sheet().my_textout(kApproximately + format_decimals(x2, number_settings.decimals)); },
        kTwo, false);
    // The decimal roots replace any exact ones. The DecimalsGroup control lets the user change the
    // number of decimals.
    solution.roots = {x1, x2};
    solution.approximated = true;
    host().show_control(ControlRole::DecimalsGroup, true);
}

void QuadraticWorker::solve_pure() {
    const QuadraticExercise& e = exercise;
    // After the common factor A > 0 and A, C have no common factor.
    const long long A = e.A, n = -static_cast<long long>(e.C);
    fitted([&] {
        write_leading_term(sheet(), A, 2);
        sheet().my_textout(kIs + int_text(n));
    });
    // A negative n has no real root, and the no-solutions message is also written on the sheet.
    if (n < 0) {
        next_line();
        fitted([&] { sheet().my_textout(msg(kRootOfNegative)); });
        next_line();
        fitted([&] { sheet().my_textout(msg(kNoSolutions)); });
        solution.roots.clear();
        end(kFinished);
        return;
    }
    const QString radicand = A == 1 ? int_text(n) : int_text(n) + QLatin1Char('/') + int_text(A);
    next_line();
    if (A != 1) {
        room_above();
        fitted([&] {
            sheet().my_textout(QStringLiteral("x"));
            sheet().in_de_machttxt(QStringLiteral("2"));
            sheet().my_textout(kIs);
            sheet().breuk(static_cast<int>(n), static_cast<int>(A));
        });
        tall_line_ = true;
        next_line();
    }
    auto root_of = [&](bool negative) {
        sheet().my_textout(negative ? QStringLiteral("x = -") : kX);
        if (A == 1) {
            write_root_sign(sheet(), int_text(n));
        } else {
            sheet().wortel_over(radicand, 1.1, -12, [&] {
                sheet().breuk(static_cast<int>(n), static_cast<int>(A));
                sheet().cursor.x -= 4;
            });
        }
    };
    either([&] { root_of(false); }, [&] { root_of(true); }, kTwo, A != 1);
    if (A != 1) tall_line_ = true;
    next_line();
    long long rn = 0, rd = 0;
    const double value = std::sqrt(quotient(n, A));
    // Exact when n and A are both squares. For A = 4 and C = -9: rn = 3 and rd = 2, so x = 3/2 or
    // x = -3/2.
    if (perfect_square(n, rn) && perfect_square(A, rd)) {
        // A square of a whole number or of a fraction: the roots exactly.
        either(
            [&] {
                sheet().my_textout(kX);
                write_root(sheet(), rn, rd, true);
            },
            [&] {
                sheet().my_textout(kX);
                write_root(sheet(), -rn, rd, true);
            },
            kTwo, rd != 1);
        if (rd != 1) tall_line_ = true;
        solution.roots = {value, -value};
    } else {
        // √(n/A) = √(n·A)/A, with the square taken out of the root.
        long long k = 1, m = 1;
        // For A = 2 and C = -3: n·A = 6, top = 1 and bottom = 2, so x = √6/2 is written, then
        // about ±1.22.
        split_square(n * A, k, m);
        const long long g = gcd_ll(k, A);
        const long long top = k / g, bottom = A / g;
        // With top and bottom both 1 (A = 1 and n with no square factor), the line written above
        // already is the simplest form.
        if (top != 1 || bottom != 1) {
            const QString coefficient = top == 1 ? QString() : int_text(top);
            const QString below = bottom == 1 ? QString() : int_text(bottom);
            either(
                [&] {
                    sheet().my_textout(kX);
                    write_fraction_with_roots(sheet(), {{coefficient, int_text(m)}}, below);
                },
                [&] {
                    sheet().my_textout(QStringLiteral("x = -"));
                    write_fraction_with_roots(sheet(), {{coefficient, int_text(m)}}, below);
                },
                kTwo, !below.isEmpty());
            tall_line_ = !below.isEmpty();
            next_line();
        }
        write_approximations(value, -value);
    }
    end(kFinished);
}

}  // namespace cifrala
