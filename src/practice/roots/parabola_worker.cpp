/*
 * Writes the worked steps for drawing the parabola f(x) = ax^2 + bx + c onto the worksheet, one
 * step per call of perform, and draws the value table under the working. start resets every
 * per-exercise field and writes the heading. perform(n) sends steps 1 to 5 to either the y-axis or
 * the x-axis working, chosen once at step 1. Steps 6 to 10 find the axis of symmetry, draw the
 * table with the vertex's x, write the vertex height, fill the x row and fill the remaining
 * values; any later step shows the parabola. The step methods raise step themselves to pass over
 * steps that do not apply, for example when c or b is 0 or a is 1.
 */
#include "practice/roots/parabola_worker.h"

#include <algorithm>
#include <cstdlib>

#include "formula/surface.h"
#include "practice/common/step_sequence.h"
#include "practice/roots/function_writing.h"
#include "practice/roots/roots_function_texts.h"
#include "text/messages.h"
#include "util/format.h"

namespace cifrala {

using namespace parabola_messages;

namespace {

// Pause in step 1 of the y-axis working, between the "same height" remark and the equation that
// remark leads to.
constexpr int kPauseSameHeight = 1000;
// Line distances in line units: the sheet holds the whole working with the
// table under it.
constexpr double kAfterRemark = 0.62;
constexpr double kAfterMath = 0.86;
// A fraction line is taller than a plain formula line, so it needs the larger distance.
constexpr double kAfterFraction = 1.3;
// The table has 8 columns of 80 pixels and rows 50 pixels above and below its middle line, so it
// is 640 by 100 pixels.
constexpr int kColumnWidth = 80;
constexpr int kColumns = 8;
constexpr int kCellHalfHeight = 50;
constexpr int kCellFont = 18;
// The vertex's x and its height go in this column. The six other x values go in the columns
// column_of gives.
constexpr int kVertexColumn = 4;
// Room between a number and the lines of its cell, and how small a number
// may be written to keep it.
constexpr int kCellPadding = 6;
constexpr int kSmallestCellFont = 9;
// A number that is not negative starts this many pixels further right than a negative one.
constexpr int kNotNegativeShift = 12;

const QString kIs = QStringLiteral(" = ");
const QString kIsZero = QStringLiteral(" = 0");

QString whole(qint64 n) {
    return int_to_text(n);
}

// The factor x - r: "(x - 2)", "(x + 3)".
QString factor_text(int r) {
    // A positive r is written with a minus and any other r with a plus. r = 2 gives "(x - 2)", r =
    // -3 gives "(x + 3)" and r = 0 gives "(x + 0)".
    return QStringLiteral("(x ") + (r > 0 ? QStringLiteral("- ") : QStringLiteral("+ ")) +
           whole(std::abs(r)) + QStringLiteral(")");
}

// The sum p + q written as the pupil adds: "2 - 3", "0 + 4".
QString sum_text(int p, int q) {
    // p keeps its own sign, so sum_text(-2, 3) gives "-2 + 3". A q of 0 is written as " + 0".
    return whole(p) + (q < 0 ? QStringLiteral(" - ") : QStringLiteral(" + ")) + whole(std::abs(q));
}

}  // namespace

ParabolaWorker::ParabolaWorker(StepHost& host) : CardStepWorker(host) {}

void ParabolaWorker::start(const ParabolaExercise& e) {
    // Cancelling first stops a pending continuation from the previous exercise, such as the
    // delayed line of y-axis step 1, from writing onto the new sheet.
    host().sequence().cancel();
    exercise = e;
    // The method is unknown until step 1 decides it, so a new exercise always starts on the y-axis
    // path.
    x_axis = false;
    // The vertex and the table's x values are fixed here because the table steps and write_value
    // read them later.
    vertex = parabola_vertex(e);
    xs = table_xs(vertex);
    written.fill(false);
    table_drawn = false;
    range_of_table = false;
    parabola_shown = false;
    finished = false;
    step = 0;
    performed = 0;
    Surface& s = sheet();
    s.clearimage();
    remark(msg(kDrawGraphOf) + QStringLiteral("  "));
    s.my_textout(QStringLiteral("f(x) = "));
    write_quadratic(s, e.a, e.b, e.c);
    line(kAfterMath);
}

void ParabolaWorker::perform(int n) {
    performed = n;
    // The choice is made only at step 1 and then kept. The x-axis path needs whole roots, a set
    // x_axis_chosen callback and that callback returning true; every other case takes the y-axis
    // path.
    if (n == 1) x_axis = exercise.whole_roots && x_axis_chosen && x_axis_chosen();
    if (n <= 5) {
        if (x_axis) {
            x_axis_step(n);
        } else {
            y_axis_step(n);
        }
        return;
    }
    // Any step above 10 shows the parabola.
    switch (n) {
        case 6:
            vertex_step();
            break;
        case 7:
            table_step();
            break;
        case 8:
            vertex_y_step();
            break;
        case 9:
            x_row_step();
            break;
        case 10:
            values_step();
            break;
        default:
            parabola_step();
            break;
    }
}

void ParabolaWorker::line(double f) {
    sheet().newline(f);
}

void ParabolaWorker::remark(const QString& text) {
    write_remark(sheet(), text);
}

// Writes "or" with three spaces on each side, between two solutions on one line.
void ParabolaWorker::or_between() {
    sheet().my_textout(QStringLiteral("   ") + msg(kOr) + QStringLiteral("   "));
}

void ParabolaWorker::y_axis_step(int n) {
    Surface& s = sheet();
    const ParabolaExercise& e = exercise;
    switch (n) {
        case 1: {
            remark(msg(kYAxisCrossing));
            line(kAfterRemark);
            s.my_textout(QStringLiteral("f(0) = "));
            write_quadratic_filled_in(s, e.a, e.b, e.c, QStringLiteral("0"));
            s.my_textout(kIs + whole(e.c));
            line(kAfterMath);
            remark(msg(kSameHeight) + QStringLiteral(" ") + whole(e.c));
            line(kAfterRemark);
            // After the pause, the continuation writes ax^2 + bx + c = c. It reads exercise
            // through this when it runs, not when it is queued.
            host().sequence().pause(kPauseSameHeight);
            host().sequence().then([this] {
                const ParabolaExercise& x = exercise;
                write_quadratic(sheet(), x.a, x.b, x.c);
                sheet().my_textout(kIs + whole(x.c));
                line(kAfterMath);
            });
            // With c = 0 the line just written is already ax^2 + bx = 0, so step 2 would repeat it
            // and is passed over.
            if (e.c == 0) ++step;
            break;
        }
        case 2:
            write_quadratic(s, e.a, e.b, 0);
            s.my_textout(kIsZero);
            line(kAfterMath);
            break;
        case 3:
            // With b = 0 the equation is ax^2 = 0 and x = 0 is its only solution. Steps 4 and 5 do
            // not apply, and the vertex is reset to its default.
            if (e.b == 0) {
                s.my_textout(QStringLiteral("x = 0"));
                line(kAfterMath);
                vertex = ParabolaVertex{};
                step = 5;  // the next press finds the vertex
                break;
            }
            s.my_textout(QStringLiteral("x("));
            write_linear(s, e.a, e.b);
            s.my_textout(QStringLiteral(") = 0"));
            line(kAfterMath);
            break;
        case 4:
            s.my_textout(QStringLiteral("x = 0"));
            or_between();
            write_linear(s, e.a, e.b);
            s.my_textout(kIsZero);
            line(kAfterMath);
            break;
        default:
            s.my_textout(QStringLiteral("x = 0"));
            or_between();
            // The second solution is -b/a in integer division. For a = 2 and b = -6 it writes "x =
            // 3".
            s.my_textout(QStringLiteral("x = ") + whole(-e.b / e.a));
            line(kAfterMath);
            break;
    }
}

void ParabolaWorker::x_axis_step(int n) {
    Surface& s = sheet();
    const ParabolaExercise& e = exercise;
    // The two numbers are -r1 and -r2: their product is r1*r2 and their sum is -r1-r2. For roots 2
    // and 3 (x^2 - 5x + 6) that gives product 6 and sum -5, so the numbers are -2 and -3. When c =
    // 0 the product hint does not apply and step 3 is passed over.
    const auto product_and_sum = [this, &s, &e] {
        if (e.c == 0) {
            remark(msg(kWriteAsProduct));
            ++step;
        } else {
            // The product is formed in 64 bits before it is written.
            msg_param1 = whole(static_cast<qint64>(e.r1) * e.r2);
            remark(msg(kProductAndSum) + QStringLiteral(" ") + whole(-e.r1 - e.r2));
        }
        line(kAfterRemark);
    };
    switch (n) {
        case 1:
            remark(msg(kXAxisCrossings));
            line(kAfterRemark);
            write_quadratic(s, e.a, e.b, e.c);
            s.my_textout(kIsZero);
            line(kAfterMath);
            if (e.a == 1) {
                product_and_sum();
                // With a = 1 there is nothing to divide, so the product-and-sum remark is written
                // now and step 2 is passed over. When c is also 0, the lambda passes over step 3
                // as well.
                ++step;  // no division by a
            }
            break;
        case 2:
            remark(msg(kMakeLeadingOne) + QStringLiteral("  ") +
                   (e.a == -1
                        ? msg(kTimesMinusOne)
                        : msg(kDivideBy) + QStringLiteral(" ") + whole(e.a) + QStringLiteral(":")));
            line(kAfterRemark);
            // The coefficients are divided by a in integer division. a = 2, b = -10, c = 12 gives
            // x^2 - 5x + 6.
            write_quadratic(s, 1, e.b / e.a, e.c / e.a);
            s.my_textout(kIsZero);
            line(kAfterMath);
            product_and_sum();
            break;
        case 3:
            // msg_param1 carries the first number into the message text, and the second is
            // appended after it.
            msg_param1 = whole(-e.r1);
            remark(msg(kTheNumbersAre) + QStringLiteral(" ") + whole(-e.r2));
            line(kAfterRemark);
            break;
        case 4:
            if (e.c == 0) {
                // With c = 0 one factor is x itself, so the equation is written as x(x - r2) = 0.
                s.my_textout(QStringLiteral("x") + factor_text(e.r2) + kIsZero);
            } else {
                s.my_textout(factor_text(e.r1) + factor_text(e.r2) + kIsZero);
            }
            line(kAfterMath);
            break;
        default:
            s.my_textout(QStringLiteral("x = ") + whole(e.r1));
            if (e.r2 != e.r1) {  // a double root is written once
                s.my_textout(QStringLiteral("  ") + msg(kOr) + QStringLiteral("  "));
                s.my_textout(QStringLiteral("x = ") + whole(e.r2));
            }
            line(kAfterMath);
            break;
    }
}

void ParabolaWorker::vertex_step() {
    Surface& s = sheet();
    const ParabolaExercise& e = exercise;
    // With b = 0 the axis is the y-axis. The vertex is reset and no fraction is written, so only
    // the plain line distance follows.
    if (e.b == 0) {
        vertex = ParabolaVertex{};
        remark(msg(kAxisIsYAxis));
        line(kAfterMath);
        return;
    }
    if (x_axis && e.r1 == e.r2) {
        // One point on the x-axis: the vertex itself.
        remark(msg(kVertexOnAxis));
        s.my_textout(QStringLiteral("      x = "));
        write_number(s, vertex.x(), true);
        line(kAfterMath);
        return;
    }
    remark(msg(kAxisBetween));
    s.my_textout(QStringLiteral("      x = "));
    // The axis lies halfway between the two solutions. On the x-axis path these are the roots; on
    // the y-axis path they are 0 and -b/a. For a = 1 and b = -4 the y-axis path writes (0 + 4)/2.
    const QString top = x_axis ? sum_text(e.r1, e.r2) : sum_text(0, -e.b / e.a);
    write_sum_over(s, top, QStringLiteral("2"));
    s.my_textout(kIs);
    write_number(s, vertex.x(), true);
    line(kAfterFraction);
}

int ParabolaWorker::column_x(int column) const {
    return table_left_ + column * kColumnWidth;
}

// The caller's font size and colour are saved here and restored at the end, so the worksheet text
// around the table is not affected.
void ParabolaWorker::cell_number(int column, bool x_row, Rational v, const QColor& colour) {
    Surface& s = sheet();
    const int size = s.font_size();
    const QColor old = s.font_colour();
    s.set_font_size(kCellFont);
    s.set_font_colour(colour);
    // A wide number keeps clear of the cell's lines: written smaller when
    // it must, and then in the middle of its cell.
    const auto width = [&] {
        s.measure_only = true;
        s.cursor.x = 0;
        write_number(s, v, true);
        s.measure_only = false;
        return s.cursor.x;
    };
    const int shift = v.negative() ? 0 : kNotNegativeShift;
    int w = width();
    int x = column_x(column) + 8 + shift;
    // The default place is 8 pixels plus the shift from the column's left line. A number too wide
    // for that is shrunk one point at a time, down to a font of 9, until it fits within the
    // padding on both sides, and is then centred. For w = 68: (80 - 68)/2 = 6, so it starts 6
    // pixels into its column.
    if (8 + shift + w > kColumnWidth - kCellPadding) {
        while (s.font_size() > kSmallestCellFont && w > kColumnWidth - 2 * kCellPadding) {
            s.set_font_size(s.font_size() - 1);
            w = width();
        }
        x = column_x(column) + std::max(kCellPadding, (kColumnWidth - w) / 2);
    }
    s.cursor.x = x;
    // The x row sits above the table's middle line and the f(x) row below it. A fraction is
    // taller, so it is placed further from the line.
    if (v.whole()) {
        s.cursor.y = table_line_y_ + (x_row ? -34 : 12);
    } else {
        s.cursor.y = table_line_y_ + (x_row ? -42 : 9);
    }
    write_number(s, v, true);
    s.set_font_size(size);
    s.set_font_colour(old);
}

void ParabolaWorker::table_step() {
    Surface& s = sheet();
    remark(msg(kMakeTable));
    line(kAfterRemark);
    // The table is anchored where the cursor stands after the remark. Its middle line lies one
    // half cell height below that point.
    table_left_ = s.cursor.x;
    table_line_y_ = s.cursor.y + kCellHalfHeight;
    const int pen = s.pen_width();
    const QColor pen_colour = s.pen_colour();
    s.set_pen(2, Qt::black);
    s.line(column_x(0), table_line_y_, column_x(kColumns), table_line_y_);
    // The vertical lines at columns 1 to 7 span both rows, and the middle line spans all 8
    // columns. The outer edges are not drawn.
    for (int k = 1; k < kColumns; ++k)
        s.line(column_x(k), table_line_y_ - kCellHalfHeight, column_x(k),
               table_line_y_ + kCellHalfHeight);
    s.set_pen(pen, pen_colour);
    const int size = s.font_size();
    s.set_font_size(kCellFont);
    s.text_at(column_x(0) + 8, table_line_y_ - 34, QStringLiteral("x"));
    s.text_at(column_x(0) + 8, table_line_y_ + 12, QStringLiteral("f(x)"));
    s.set_font_size(size);
    // The vertex's x goes in first and in red, before any other value in the table.
    cell_number(kVertexColumn, true, vertex.x(), Qt::red);
    table_drawn = true;
    // The cursor moves to the left margin under the table, so the next text does not overlap it.
    s.cursor.x = s.style().frame.left_margin;
    s.cursor.y = table_line_y_ + kCellHalfHeight + 10;
}

void ParabolaWorker::vertex_y_step() {
    cell_number(kVertexColumn, false, vertex_y(exercise), Qt::black);
}

void ParabolaWorker::x_row_step() {
    for (int k = 0; k < 6; ++k)
        cell_number(column_of(k), true, Rational(xs[static_cast<size_t>(k)]), Qt::black);
    // The graph shows the table's points from now on.
    range_of_table = true;
    // From this step on the question-mark buttons are shown, so single f(x) values can be revealed
    // before step 10.
    if (question_marks) question_marks(true);
}

QPoint ParabolaWorker::button_place(int k) const {
    // Places question-mark button k in the f(x) row of k's column, 24 pixels right of its left
    // line and 10 pixels below the middle line.
    return QPoint(column_x(column_of(k)) + 24, table_line_y_ + 10);
}

void ParabolaWorker::write_value(int k) {
    // An index outside 0..5, a value already written or a table not yet drawn leaves the sheet as
    // it is, so each value is written at most once.
    if (k < 0 || k >= 6 || written[static_cast<size_t>(k)] || !table_drawn) return;
    written[static_cast<size_t>(k)] = true;
    cell_number(column_of(k), false, Rational(parabola_value(exercise, xs[static_cast<size_t>(k)])),
                Qt::black);
}

bool ParabolaWorker::all_written() const {
    for (bool w : written)
        if (!w) return false;
    return true;
}

void ParabolaWorker::values_step() {
    // The question marks are hidden because every value the pupil has not revealed is written now.
    if (question_marks) question_marks(false);
    range_of_table = true;
    if (all_written()) {
        // Every value is in the table already: the parabola at once.
        step = performed = 11;
        parabola_step();
        return;
    }
    for (int k = 0; k < 6; ++k)
        write_value(k);
}

void ParabolaWorker::parabola_step() {
    range_of_table = true;
    parabola_shown = true;
    // The parabola step only sets the flags and finishes; it writes nothing on the sheet.
    finish(0);
}

}  // namespace cifrala
