/*
 * Writes the worked solution on the host's worksheet, one piece per call of rekenstap(), with the
 * step counter set to 1 by begin(). Step 1 names y1 and y2 and shows the graph-check control. Step
 * 2 writes the equation, step 3 collects the terms, factors and lists the roots, and step 4 writes
 * the answer as inequalities and in interval notation, then calls finish(0). The form drives the
 * worker through begin() and rekenstap(), and step 4 asks the host through
 * ticked(ControlRole::Explain) which wording to use.
 */
#include "practice/inequalities/inequalities_worker.h"

#include <cmath>
#include <cstdlib>

#include "formula/surface.h"
#include "practice/inequalities/inequalities_texts.h"
#include "practice/inequalities/inequality_writing.h"
#include "text/language.h"
#include "text/messages.h"

namespace cifrala {

using namespace inequalities_messages;

namespace {

// The subscript of y1 and y2 on the worksheet.
constexpr int kIndexShrink = 10;
constexpr int kIndexDrop = 18;
// Two spaces on each side of the "or" word and the interval join.
const QString kTwo = QStringLiteral("  ");

// " - x1" for a positive root, " + |x1|" for a negative one.
QString factor_sign(int root) {
    // Example: 3 gives " - 3" and -2 gives " + 2". A root of 0 would give " + 0", which is why
    // solve() writes a zero root as a bare x factor.
    return root > 0 ? QStringLiteral(" - ") + number_text(root)
                    : QStringLiteral(" + ") + number_text(std::abs(root));
}

}  // namespace

InequalitiesWorker::InequalitiesWorker(StepHost& host) : StepWorker(host) {}

void InequalitiesWorker::begin(const InequalityExercise& e) {
    exercise = e;
    finished = false;
    sheet().clearimage();
    write_inequality(sheet(), exercise);
    step = 1;
    // Only the inequality stands on the sheet now, and "Rekenstap" is offered.
    host().show_control(ControlRole::Step, true);
}

void InequalitiesWorker::newline(double f) {
    sheet().newline(f);
}

void InequalitiesWorker::write_or() {
    sheet().my_textout(kTwo + msg(kOr) + kTwo);
}

void InequalitiesWorker::rekenstap() {
    // After finishing, further clicks do nothing; a step beyond 4 returns without advancing.
    if (finished) return;
    switch (step) {
        case 1:
            name_functions();
            break;
        case 2:
            equation();
            break;
        case 3:
            solve();
            break;
        case 4:
            answer();
            break;
        default:
            return;
    }
    ++step;
}

void InequalitiesWorker::name_functions() {
    Surface& s = sheet();
    // "Volgende oefening" is hidden once working begins.
    host().show_control(ControlRole::NextExercise, false);
    newline(0.8);
    s.my_textout(msg(kNameFunctions));
    newline(0.9);
    write_with_index(s, QStringLiteral("y"), QStringLiteral("1"), kIndexShrink, kIndexDrop);
    s.my_textout(QStringLiteral(" = "));
    write_parabola(s, exercise);
    newline(0.8);
    write_with_index(s, QStringLiteral("y"), QStringLiteral("2"), kIndexShrink, kIndexDrop);
    s.my_textout(QStringLiteral(" = "));
    write_line(s, exercise.s, exercise.n);
    // From here the form shows "Grafiekcontrole" through its Explain role.
    host().show_control(ControlRole::Explain, true);
}

void InequalitiesWorker::equation() {
    newline(0.8);
    sheet().my_textout(msg(kSolveEquation));
    newline(0.8);
    write_inequality(sheet(), exercise, true);
}

void InequalitiesWorker::solve() {
    Surface& s = sheet();
    const InequalityExercise& e = exercise;
    newline(0.9);
    write_parabola(s, e);
    // The first line is the parabola minus the line's terms; with s = 1 and n = 3 it adds " - x -
    // 3". The second line writes x² with b - s and c - n and no leading a. With b = 2 and c = -3
    // that gives "x² + x - 6 = 0".
    write_term(s, -e.s, true);
    write_term(s, -e.n, false);
    s.my_textout(QStringLiteral(" = 0"));
    newline(0.9);
    s.my_textout(QStringLiteral("x"));
    s.in_de_machttxt(QStringLiteral("2"));
    write_term(s, e.b - e.s, true);
    write_term(s, e.c - e.n, false);
    s.my_textout(QStringLiteral(" = 0"));
    newline(0.8);
    // Example: x1 = 0 and x2 = 5 give "x(x - 5) = 0", while x1 = -3 and x2 = 2 give "(x + 3)(x -
    // 2) = 0".
    if (e.x1 == 0 || e.x2 == 0) {
        const int other = e.x1 == 0 ? e.x2 : e.x1;
        s.my_textout(QStringLiteral("x(x") + factor_sign(other) + QStringLiteral(") = 0"));
    } else {
        s.my_textout(QStringLiteral("(x") + factor_sign(e.x1) + QStringLiteral(")(x") +
                     factor_sign(e.x2) + QStringLiteral(") = 0"));
    }
    newline(0.8);
    s.my_textout(QStringLiteral("x = ") + number_text(e.x1));
    write_or();
    s.my_textout(QStringLiteral("x = ") + number_text(e.x2));
}

QString InequalitiesWorker::final_answer() const {
    const QString x1 = number_text(exercise.x1), x2 = number_text(exercise.x2);
    // One solution piece lies between the roots; otherwise two outer pieces. With x1 = -3 and x2 =
    // 2 this gives "-3 < x < 2", or "x < -3", the kOr text and "x > 2".
    if (solution_pieces(exercise).size() == 1) return x1 + QStringLiteral(" < x < ") + x2;
    return QStringLiteral("x < ") + x1 + QLatin1Char(' ') + msg(kOr) + QStringLiteral(" x > ") + x2;
}

void InequalitiesWorker::answer() {
    Surface& s = sheet();
    const InequalityExercise& e = exercise;
    newline(0.7);
    // Read from the graphs when they are shown, else from the shape of the parabola.
    s.my_textout(msg(host().ticked(ControlRole::Explain) ? kReadAnswer : kAnswerWithoutGraphs) +
                 kTwo);
    const std::vector<AxisPiece> pieces = solution_pieces(e);
    const QString x1 = number_text(e.x1), x2 = number_text(e.x2);
    // The same split as final_answer. The middle piece is also written as the interval from x1 to
    // x2, and the outer pieces as the intervals from -∞ to x1 and from x2 to ∞.
    if (pieces.size() == 1) {
        s.my_textout(x1 + QStringLiteral(" < x < ") + x2);
        newline(0.7);
        s.my_textout(msg(kIntervalNotation) + QStringLiteral(" "));
        write_open_interval(s, e.x1, e.x2);
    } else {
        s.my_textout(QStringLiteral("x < ") + x1);
        write_or();
        s.my_textout(QStringLiteral("x > ") + x2);
        newline(0.7);
        s.my_textout(msg(kIntervalNotation) + QStringLiteral(" "));
        write_open_interval(s, -INFINITY, e.x1);
        // English joins the two intervals with the union sign.
        s.my_textout(kTwo + (language_index == 1 ? QStringLiteral("∪") : msg(kBetweenIntervals)) +
                     kTwo);
        write_open_interval(s, e.x2, INFINITY);
    }
    // The window has no hint line: the closing words stand on the sheet.
    newline(1);
    s.my_textout(msg(kFinished));
    // Ends the exercise; the guard in rekenstap() relies on finished after this.
    finish(0);
}

}  // namespace cifrala
