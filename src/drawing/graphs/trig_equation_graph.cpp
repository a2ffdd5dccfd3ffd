/*
 * Builds the picture of a trigonometric equation on [0, 2pi]: each side becomes a curve text for
 * the graph engine, drawn red and blue in a window from -pi/8 to 2pi + pi/8 whose height comes
 * from the coefficients. Each end of the interval is a grey dashed line between two anchors at the
 * bottom and top of the window. Each solution becomes a fixed, named point on the left-hand curve.
 * Building a drawing switches the shared number_settings to radians.
 */
#include "drawing/graphs/trig_equation_graph.h"

#include <algorithm>
#include <cmath>

#include "util/number_settings.h"

namespace cifrala {

namespace {

const QColor kIntervalGrey(150, 150, 150);

// Code 1 gives cos, 2 gives tan, and every other value gives sin.
QString function_name(int f) {
    return f == 1 ? QStringLiteral("cos") : f == 2 ? QStringLiteral("tan") : QStringLiteral("sin");
}

}  // namespace

QString trig_left_text(const TrigEquationGraph& e) {
    // With p > 0 only p and q count; a, b, c, d, function and rhs are ignored.
    if (e.p > 0)
        return curve_text(QStringLiteral("sin(") + coefficient_text(e.p) + QStringLiteral("*x)"));
    // The brackets around c and d keep a negative value from joining the sign written before it.
    return curve_text(coefficient_text(e.a) + QStringLiteral("*") + function_name(e.function) +
                      QStringLiteral("(") + coefficient_text(e.b) + QStringLiteral("*(x-(") +
                      coefficient_text(e.c) + QStringLiteral(")))+(") + coefficient_text(e.d) +
                      QStringLiteral(")"));
}

QString trig_right_text(const TrigEquationGraph& e) {
    if (e.p > 0)
        return curve_text(QStringLiteral("cos(") + coefficient_text(e.q) + QStringLiteral("*x)"));
    // The constant right-hand side is written as a curve in x with a zero slope.
    return curve_text(QStringLiteral("0*x+(") + coefficient_text(e.rhs) + QStringLiteral(")"));
}

GraphDrawing trig_equation_graph(const TrigEquationGraph& e, QSize size) {
    number_settings.radians = true;
    GraphDrawing g;
    Figure& f = g.figure;
    const double amplitude = std::fabs(e.a);
    double y_lo = 0, y_hi = 0;
    if (e.p > 0) {
        y_lo = -1;
        y_hi = 1;
    } else if (e.function == 2) {
        // The tangent runs off the window; three times its factor around d.
        y_lo = std::min(e.rhs, e.d - 3 * amplitude);
        y_hi = std::max(e.rhs, e.d + 3 * amplitude);
    } else {
        // 0 is included so the x-axis shows; a = 2, d = 1, rhs = -2 gives lo = min(0, -1, -2) = -2
        // and hi = max(0, 3, -2) = 3.
        y_lo = std::min({0.0, e.d - amplitude, e.rhs});
        y_hi = std::max({0.0, e.d + amplitude, e.rhs});
    }
    const double x_lo = -M_PI / 8, x_hi = 2 * M_PI + M_PI / 8;
    f.pi_labels = true;
    // One unit of margin above and below, which the interval anchors below also use.
    set_window(f, size, x_lo, x_hi, y_lo - 1, y_hi + 1);
    set_graph(f, 1, trig_left_text(e), kCurveRed);
    set_graph(f, 2, trig_right_text(e), kCurveBlue);
    // Slots 1 to 4 hold the interval anchors, so solutions start at slot 5.
    int slot = 1;
    // The ends of the interval.
    for (double x : {0.0, 2 * M_PI}) {
        add_anchor(f, slot, x, y_lo - 1);
        add_anchor(f, slot + 1, x, y_hi + 1);
        add_dashed_line(f, slot / 2 + 1, slot, slot + 1, kIntervalGrey);
        slot += 2;
    }
    // Solutions past kMaxFigurePoints are dropped; the first 26 are named A to Z and any later one
    // gets kNoName.
    for (size_t i = 0; i < e.solutions.size() && slot <= kMaxFigurePoints; ++i, ++slot) {
        const QString name = i < 26 ? QString(QChar(u'A' + static_cast<char16_t>(i))) : kNoName;
        add_curve_point(f, slot, name, 1, e.solutions[i]);
        FigurePoint& p = f.points[static_cast<size_t>(slot)];
        p.glides = false;
        p.kind = FigurePoint::Computed;
    }
    g.draggable = false;
    return g;
}

}  // namespace cifrala
