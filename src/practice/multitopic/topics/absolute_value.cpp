/*
 * Generates and works exercises of the form |a x + b| = c x + d. generate_absolute_value draws the
 * four coefficients for a level. absolute_case solves one of the two cases the absolute value
 * splits into and checks the answer against that case's condition. AbsoluteValueWorker keeps the
 * exercise; show_step writes it at step 0 and then follows one of three paths. When c ≠ 0, two
 * cases go in the sheet's left and right halves; when c is 0 and d is negative, there is no
 * solution at once; otherwise the exercise splits into two plain equations. Every path ends with
 * finish(kDone).
 */
#include "practice/multitopic/topics/absolute_value.h"

#include <QVariantMap>

#include "formula/surface.h"
#include "practice/multitopic/formula_writer.h"
#include "practice/multitopic/topics/level_ranges.h"
#include "practice/multitopic/topics/sheet_writing.h"
#include "practice/multitopic/topics/terms.h"
#include "text/messages.h"
#include "util/integer_math.h"
#include "util/random.h"
#include "util/selection.h"

namespace cifrala {

using namespace absolute_value_messages;

namespace {

// kIndent is added to the cursor for the lines inside a case, kRightStart places the right case's
// condition just past the middle, and kTop is the height to which the right case goes back.
constexpr int kIndent = 20;
constexpr int kRightStart = 3;
constexpr int kTop = 10;
// Room kept free before the middle of the sheet and before its right edge.
constexpr int kHalfMargin = 10;
// write_in_half stops shrinking at this size, so a very long line can still pass its edge.
constexpr int kSmallestFont = 12;

// n..m as the generation draws it, and its sign flipped on a draw of 1.
int between(int n, int m) {
    return draw_between(n, m);
}
// Negates v when random(2) returns 1.
int with_sign(int v) {
    return random(2) == 1 ? -v : v;
}

QString e_text(const AbsoluteValueExercise& e) {
    return x_term(e.a) + added_term(e.b);
}
// The left side of case 2, -E, used when E ≤ 0.
QString minus_e_text(const AbsoluteValueExercise& e) {
    return x_term(-e.a) + added_term(-e.b);
}
QString right_text(const AbsoluteValueExercise& e) {
    // With c = 0 the right side is the bare number d.
    return e.c == 0 ? int_text(e.d) : x_term(e.c) + added_term(e.d);
}

// The condition of a case: "als  x ≥ " (case 1 with a > 0), ...
QString condition(const AbsoluteValueExercise& e, int which) {
    // Case 1 means E ≥ 0, which is x ≥ -b/a for a > 0 and x ≤ -b/a for a < 0. So "≥" is chosen
    // exactly when the case being 1 and a being positive agree; with a = -2, case 1 reads "x ≤".
    const bool at_least = (which == 1) == (e.a > 0);
    return msg(kIf) + QStringLiteral("  x ") +
           (at_least ? QStringLiteral("≥ ") : QStringLiteral("≤ "));
}

// n/d as a stacked fraction, then " = " with the whole number or the
// reduced fraction (sign in front) when that reads differently.
Formula quotient(long long n, long long d) {
    Formula f;
    // For d of 1 or -1, n*d equals n/d, so no fraction is drawn.
    if (std::llabs(d) < 2) {
        f << int_text(n * d);
        return f;
    }
    f << fraction_piece(formula(int_text(n)), formula(int_text(d)));
    // The reduced form is added only when it reads differently. Examples: 6/4 gets " = " and the
    // reduced 3/2, and 3/-4 gets it with the sign in front, while 5/3 stays alone.
    if (gcd64(n, d) > 1 || d < 0) f << QStringLiteral(" = ") << number(rational(n, d));
    return f;
}

}  // namespace

AbsoluteValueExercise generate_absolute_value(int level) {
    const int limit = level_limit(level);
    AbsoluteValueExercise e;
    // a and d are drawn from 1 up, b and c from 0. When random(4) returns 0, c is forced to 0,
    // which leads to the single-equation paths.
    e.a = with_sign(between(1, limit));
    e.b = with_sign(between(0, limit - 1));
    e.c = random(4) == 0 ? 0 : with_sign(between(0, limit - 1));
    e.d = with_sign(between(1, limit));
    return e;
}

AbsoluteCase absolute_case(const AbsoluteValueExercise& e, int which) {
    // Case 1: (a - c) x = d - b; case 2: (-a - c) x = d + b.
    const long long k = which == 1 ? e.a - e.c : -e.a - e.c;
    const long long n = which == 1 ? e.d - e.b : e.d + e.b;
    AbsoluteCase out;
    // With k = 0 the case reads 0 = n: every x when n is 0, none otherwise; numerator, denominator
    // and holds keep their defaults then.
    if (k == 0) {
        out.kind = n == 0 ? AbsoluteCase::EveryX : AbsoluteCase::None;
        return out;
    }
    out.numerator = n;
    out.denominator = k;
    // E at x = n/k is (a n + b k)/k; case 1 asks E >= 0, case 2 E <= 0.
    const long long sign = (static_cast<long long>(e.a) * n + static_cast<long long>(e.b) * k) * k;
    out.holds = which == 1 ? sign >= 0 : sign <= 0;
    return out;
}

void AbsoluteValueWorker::generate(const TopicChoices& choices) {
    start(generate_absolute_value(choices.level));
}

void AbsoluteValueWorker::start(const AbsoluteValueExercise& e) {
    // Resets the step counter, the side sheet's stage and the end flag, so that a new exercise
    // never continues the previous one.
    exercise = e;
    sheet_stage = 0;
    step = 0;
    finished = false;
}

QVariantMap AbsoluteValueWorker::explanation_values() const {
    return {{QStringLiteral("a"), exercise.a},
            {QStringLiteral("b"), exercise.b},
            {QStringLiteral("c"), exercise.c},
            {QStringLiteral("d"), exercise.d},
            {QStringLiteral("sheet"), sheet_stage}};
}

// The side sheet is shown when the menu's "Toon theorievensters" is ticked.
void AbsoluteValueWorker::show_sheet(int stage) {
    // The stage is stored even when the window stays closed, so explanation_values always reports
    // the step reached.
    sheet_stage = stage;
    if (program_options.show_theory_windows) host().explain();
}

void AbsoluteValueWorker::left_line(int indent) {
    Surface& s = sheet();
    s.newline(1);
    // Relative to where newline puts the cursor; right_line instead sets x from the middle of the
    // sheet.
    s.cursor.x += indent;
}

void AbsoluteValueWorker::right_line(int indent) {
    Surface& s = sheet();
    s.newline(1);
    s.cursor.x = s.width() / 2 + indent;
}

// The case's condition with the boundary -b/a and ":".
void AbsoluteValueWorker::write_condition(int which) {
    // -b/a is where E changes sign, the boundary between the two cases.
    Formula f = formula(condition(exercise, which));
    f << number(rational(-exercise.b, exercise.a)) << QStringLiteral(":");
    write_in_half(f);
}

// A line of a case stays in its half: smaller when it would pass the middle
// (the left case) or the right edge.
void AbsoluteValueWorker::write_in_half(const Formula& f) {
    Surface& s = sheet();
    FormulaWriter w(s);
    // A line starting left of the middle belongs to the left case and must end kHalfMargin before
    // the middle; otherwise it may run up to the writer's right margin.
    const int edge = s.cursor.x < s.width() / 2 ? s.width() / 2 - kHalfMargin
                                                : s.width() - FormulaWriter::kRightMargin;
    int applied = 0;
    // Shrinks one step at a time and adds up what shrink_font reports, so restore_font undoes
    // exactly the shrinking that was done.
    while (s.cursor.x + w.width(f) > edge && s.font_size() > kSmallestFont)
        applied += s.shrink_font(1);
    w.write(f);
    // The next line starts again from the sheet's own font size.
    s.restore_font(applied);
}

void AbsoluteValueWorker::write_solution(int which) {
    const AbsoluteCase c = absolute_case(exercise, which);
    Formula f = formula(QStringLiteral("x = "));
    f << quotient(c.numerator, c.denominator)
      << QStringLiteral("  ") + msg(c.holds ? kHolds : kRejected);
    write_in_half(f);
}

void AbsoluteValueWorker::show_step() {
    Surface& s = sheet();
    const AbsoluteValueExercise& e = exercise;
    if (step == 0) {
        s.my_textout(QStringLiteral("| ") + e_text(e) + QStringLiteral(" | = ") + right_text(e));
        // When c is 0 and d is negative, the hint points at the right side, since no absolute
        // value equals a negative number.
        host().hint(e.c == 0 && e.d < 0 ? kLookRight : kApplyDefinition);
        return;
    }
    // c ≠ 0 needs the two cases; with c = 0, the sign of d decides between no solution at step 1
    // and the two plain equations.
    if (e.c != 0) {
        two_cases_step();
    } else if (e.d < 0) {
        s.newline(1);
        s.my_textout(QStringLiteral("  ") + msg(kNeverNegative));
        s.newline(1);
        s.my_textout(QStringLiteral("  ") + msg(kNoSolution));
        finish(kDone);
    } else {
        positive_right_step();
    }
}

void AbsoluteValueWorker::two_cases_step() {
    Surface& s = sheet();
    const AbsoluteValueExercise& e = exercise;
    const auto plain = [&](const QString& t) { write_in_half(formula(t)); };
    switch (step) {
        case 1:
            show_sheet(1);
            host().hint(kTwoCases);
            return;
        case 2:
            s.newline(1);
            show_sheet(2);
            host().hint(kSolve);
            return;
        case 3:
            write_condition(1);
            left_line(kIndent);
            plain(e_text(e) + QStringLiteral(" = ") + right_text(e));
            host().hint(kSolve);
            return;
        case 4:
            left_line(kIndent);
            plain(x_term(e.a) + added_x_term(-e.c) + QStringLiteral(" = ") + int_text(e.d) +
                  added_term(-e.b));
            host().hint(kSolve);
            return;
        case 5:
            left_line(kIndent);
            // a = c makes case 1's coefficient of x zero, so the case reads 0 = d − b. Step 6 then
            // says whether every x or none solves it, and the right case still follows.
            if (e.a == e.c) {
                plain(QStringLiteral("0 = ") + int_text(e.d - e.b));
            } else {
                plain(x_term(e.a - e.c) + QStringLiteral(" = ") + int_text(e.d - e.b));
            }
            host().hint(kSolve);
            return;
        case 6:
            left_line(kIndent);
            if (e.a == e.c) {
                plain(msg(e.b == e.d ? kEveryXOfCase : kNoneInCase));
            } else {
                write_solution(1);
            }
            host().hint(kSolve);
            return;
        case 7:
            // The right case starts back at the top, beside the left case rather than under it.
            s.cursor.y = kTop;
            right_line(kRightStart);
            write_condition(2);
            right_line(kIndent);
            plain(minus_e_text(e) + QStringLiteral(" = ") + right_text(e));
            host().hint(kSolve);
            return;
        case 8:
            right_line(kIndent);
            plain(x_term(-e.a) + added_x_term(-e.c) + QStringLiteral(" = ") + int_text(e.d) +
                  added_term(e.b));
            host().hint(kSolve);
            return;
        case 9:
            right_line(kIndent);
            // a + c = 0 makes case 2's coefficient zero. The exercise ends here at step 9, since
            // there is no x left to solve for at step 10.
            if (e.a + e.c == 0) {
                plain(QStringLiteral("0 = ") + int_text(e.d + e.b));
                right_line(kIndent);
                plain(msg(e.d + e.b != 0 ? kNoneInCase : kEveryXOfCase));
                finish(kDone);
                return;
            }
            plain(x_term(-e.a - e.c) + QStringLiteral(" = ") + int_text(e.d + e.b));
            host().hint(kSolve);
            return;
        case 10:
            right_line(kIndent);
            write_solution(2);
            finish(kDone);
            return;
        default:
            return;
    }
}

// |E| = d with d > 0: E = d or E = -d.
void AbsoluteValueWorker::positive_right_step() {
    Surface& s = sheet();
    const AbsoluteValueExercise& e = exercise;
    const QString gap = QStringLiteral("   ");
    const QString either = gap + msg(kOr) + gap;
    switch (step) {
        case 1:
            show_sheet(1);
            host().hint(kTwoEquations);
            return;
        case 2:
            s.newline(1);
            s.newline(1);
            s.my_textout(e_text(e) + QStringLiteral(" = ") + int_text(e.d) + either + e_text(e) +
                         QStringLiteral(" = ") + int_text(-e.d));
            // |x| = d needs nothing more; without b the division comes next.
            if (e.b == 0 && e.a == 1) {
                finish(kDone);
                return;
            }
            // Setting step to 3 makes the next "Rekenstap" advance to 4 and skip subtracting b.
            // Example: a=3, b=0, d=6 gives "3x = 6 or 3x = -6", then "x = 6/3 = 2 or x = -6/3 =
            // -2".
            if (e.b == 0) step = 3;
            host().hint(kSolve);
            return;
        case 3: {
            s.newline(1);
            const QString ax = x_term(e.a) + QStringLiteral(" = ");
            s.my_textout(ax + int_text(e.d) + QStringLiteral(" - ") + int_text(e.b) +
                         QStringLiteral(" = ") + int_text(e.d - e.b) + either + ax +
                         int_text(-e.d) + QStringLiteral(" - ") + int_text(e.b) +
                         QStringLiteral(" = ") + int_text(-e.d - e.b));
            // With a = 1, this line already gives x, so no division follows.
            if (e.a == 1) {
                finish(kDone);
                return;
            }
            host().hint(kSolve);
            return;
        }
        case 4: {
            s.newline(1);
            Formula f = formula(QStringLiteral("x = "));
            // Both solutions divide by a, through quotient, which adds the reduced form when it
            // reads differently.
            f << quotient(e.d - e.b, e.a) << either + QStringLiteral("x = ")
              << quotient(-e.d - e.b, e.a);
            write_formula(s, f);
            finish(kDone);
            return;
        }
        default:
            return;
    }
}

}  // namespace cifrala
