/*
 * Works out f(x) for a quadratic ax² + bx + c at a given x, one line per step. start stores the
 * exercise, takes the working numbers from work_function_value, and writes f itself and the first
 * "f(value) =". perform(n) then writes the line for step n, each starting with "f(value) =". Step
 * 2 may jump ahead by setting step and performed, and step 4 may move step past the numerators
 * line. performed is what the card reads. Terms whose b or c has numerator 0 are left out of every
 * line; a is always written.
 */
#include "practice/roots/function_value_worker.h"

#include "formula/surface.h"
#include "practice/common/step_sequence.h"
#include "practice/roots/function_writing.h"
#include "util/format.h"

namespace cifrala {

namespace {

const QString kIs = QStringLiteral(" = ");
const QString kDot = QStringLiteral("·");
constexpr double kLine = 1.5;  // the lines hold fractions

// A value in brackets: "(3)", "(-2)", "(2/3)".
void bracketed(Surface& s, Rational v, bool mixed) {
    s.my_textout(QStringLiteral("("));
    write_number(s, v, mixed);
    s.my_textout(QStringLiteral(")"));
}

// The value as a factor after "·": in brackets when it is negative.
void factor(Surface& s, Rational v, bool mixed) {
    if (v.negative()) {
        bracketed(s, v, mixed);
    } else {
        write_number(s, v, mixed);
    }
}

// "k·" in front of a factor, with the sign of the term; ±1 writes only the
// sign.
void coefficient_dot(Surface& s, Rational k, bool first, bool mixed) {
    write_coefficient(s, k, first, mixed);
    if (k.abs() != Rational(1)) s.my_textout(kDot);
}

// A sum of terms: " + " or " - " between them, the numbers as they are.
void numerator_text(QString& t, qint64 n, bool first) {
    if (first) {
        t += int_to_text(n);
        return;
    }
    t += n < 0 ? QStringLiteral(" - ") : QStringLiteral(" + ");
    t += int_to_text(n < 0 ? -n : n);
}

}  // namespace

FunctionValueWorker::FunctionValueWorker(StepHost& host) : CardStepWorker(host) {}

// Cancels pending output first, so no delayed line from an earlier exercise lands on the cleared
// sheet. step and performed both start at 0.
void FunctionValueWorker::start(const FunctionValueExercise& e) {
    host().sequence().cancel();
    exercise = e;
    working = work_function_value(e);
    mixed_line_left_out = false;
    finished = false;
    step = 0;
    performed = 0;
    Surface& s = sheet();
    s.clearimage();
    s.my_textout(QStringLiteral("f(x) = "));
    write_coefficient(s, e.a, true, true);
    s.my_textout(QStringLiteral("x"));
    s.in_de_machttxt(QStringLiteral("2"));
    if (e.b.n != 0) {
        write_coefficient(s, e.b, false, true);
        s.my_textout(QStringLiteral("x"));
    }
    if (e.c.n != 0) write_term(s, e.c, false, true);
    s.newline(kLine);
    f_of_value();
}

void FunctionValueWorker::f_of_value() {
    Surface& s = sheet();
    s.my_textout(QStringLiteral("f("));
    write_number(s, exercise.x, true);
    s.my_textout(QStringLiteral(")") + kIs);
}

void FunctionValueWorker::begin_line() {
    sheet().newline(kLine);
    f_of_value();
}

// performed follows n, so the card describes the line just written.
void FunctionValueWorker::perform(int n) {
    const FunctionValueExercise& e = exercise;
    performed = n;
    switch (n) {
        case 1:
            substituted_line(true);
            break;
        case 2:
            if (has_mixed_numbers(e)) {
                substituted_line(false);
                break;
            }
            // Nothing to turn into a fraction: on with the powers at once,
            // or with the products when the powers would only repeat x².
            mixed_line_left_out = true;
            // Example: a = -1, b = 1 goes straight to the products line; a = 2 goes to the powers
            // line. Either way the step 2 line is not written, which mixed_line_left_out records.
            if (e.a.abs() == Rational(1) && (e.b.abs() == Rational(1) || e.b.n == 0)) {
                step = performed = 4;
                products_line();
            } else {
                step = performed = 3;
                powers_line();
            }
            break;
        case 3:
            powers_line();
            break;
        case 4:
            products_line();
            break;
        case 5:
            numerators_line();
            break;
        // Every n not listed above, 0 included, writes the result.
        default:
            result_line();
            break;
    }
}

// Step 1 passes mixed = true, step 2 false. x is bracketed in the square term even when positive,
// so -2 squared reads (-2)² and not -2². In the b term it is bracketed only when negative.
void FunctionValueWorker::substituted_line(bool mixed) {
    Surface& s = sheet();
    const FunctionValueExercise& e = exercise;
    begin_line();
    write_coefficient(s, e.a, true, mixed);
    if (e.a.abs() != Rational(1)) s.my_textout(kDot);
    bracketed(s, e.x, mixed);
    s.in_de_machttxt(QStringLiteral("2"));
    if (e.b.n != 0) {
        coefficient_dot(s, e.b, false, mixed);
        factor(s, e.x, mixed);
    }
    if (e.c.n != 0) write_term(s, e.c, false, mixed);
}

// Step 3 replaces x² by working.square; the b term still shows x as a factor.
void FunctionValueWorker::powers_line() {
    Surface& s = sheet();
    const FunctionValueExercise& e = exercise;
    begin_line();
    coefficient_dot(s, e.a, true, false);
    write_number(s, working.square, false);
    if (e.b.n != 0) {
        coefficient_dot(s, e.b, false, false);
        factor(s, e.x, false);
    }
    if (e.c.n != 0) write_term(s, e.c, false, false);
}

// Step 4 writes the products as terms, then, if any is a fraction, " = " and each term over the
// common denominator. With every denominator 1, ++step moves past the numerators line to the
// result.
void FunctionValueWorker::products_line() {
    Surface& s = sheet();
    const FunctionValueExercise& e = exercise;
    const FunctionValueWorking& w = working;
    begin_line();
    write_term(s, w.first, true, false);
    if (e.b.n != 0) write_term(s, w.second, false, false);
    if (e.c.n != 0) write_term(s, e.c, false, false);
    if (w.first.d == 1 && w.second.d == 1 && e.c.d == 1) {
        ++step;  // whole numbers: no common denominator to write
        return;
    }
    // Terms that stand over the common denominator already would only be
    // written again.
    const auto over_common = [&](Rational t, bool present) { return !present || t.d == w.common; };
    // Absent terms count as already over the common denominator. Example: first 3/4, second 1/2,
    // no c, common 4: the second is not over 4, so the line goes on with " = 3/4 + 2/4". This
    // early return leaves step alone, so step 5 still writes the numerators.
    if (over_common(w.first, true) && over_common(w.second, e.b.n != 0) &&
        over_common(e.c, e.c.n != 0))
        return;
    s.my_textout(kIs);
    const QString bottom = int_to_text(w.common);
    const auto over = [&](qint64 n, bool first) {
        if (first) {
            if (n < 0) s.my_textout(QStringLiteral("-"));
        } else {
            s.my_textout(n < 0 ? QStringLiteral(" - ") : QStringLiteral(" + "));
        }
        s.breuktxt(int_to_text(n < 0 ? -n : n), bottom);
    };
    over(w.n1, true);
    if (e.b.n != 0) over(w.n2, false);
    if (e.c.n != 0) over(w.n3, false);
}

// Step 5 joins all numerators into one text, such as 3 + 2, over the common denominator.
void FunctionValueWorker::numerators_line() {
    const FunctionValueExercise& e = exercise;
    const FunctionValueWorking& w = working;
    begin_line();
    QString top;
    numerator_text(top, w.n1, true);
    if (e.b.n != 0) numerator_text(top, w.n2, false);
    if (e.c.n != 0) numerator_text(top, w.n3, false);
    write_sum_over(sheet(), top, int_to_text(w.common));
}

// With common 1 the sum is whole and stands alone. Otherwise the unreduced sum/common comes first,
// then the reduced value if its denominator differs, then the mixed form if it is improper and not
// whole. Example: 10/4, then 5/2, then its mixed form. finish(0) runs before ended, which in
// FunctionValueMode shows the options again.
void FunctionValueWorker::result_line() {
    Surface& s = sheet();
    const FunctionValueWorking& w = working;
    begin_line();
    if (w.common == 1) {
        s.my_textout(int_to_text(w.sum));
    } else {
        s.breuktxt(int_to_text(w.sum), int_to_text(w.common));
        if (w.value.d != w.common) {
            s.my_textout(kIs);
            write_number(s, w.value, false);
        }
        if (!w.value.whole() && w.value.improper()) {
            s.my_textout(kIs);
            write_number(s, w.value, true);
        }
    }
    finish(0);
    if (ended) ended();
}

}  // namespace cifrala
