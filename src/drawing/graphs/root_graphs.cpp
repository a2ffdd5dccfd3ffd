// Root functions: the graph with its start point, domain and range, and a
// root inequality with its line, intersections and solution.
#include <algorithm>
#include <cmath>

#include "drawing/engine/labels.h"
#include "drawing/graphs/graph_operations.h"
#include "drawing/graphs/solution_set.h"
#include "text/messages.h"
#include "util/format.h"

namespace cifrala {

// Draws p/q·√(x − r) + s, or p/q·√(−x − r) + s when mirrored. A zero q is replaced by 1 so the
// fraction is defined.
GraphDrawing root_function_graph(const RootFunctionGraph& e, QSize size) {
    GraphDrawing g;
    Figure& f = g.figure;
    const int q = e.q == 0 ? 1 : e.q;
    const QString inside = e.mirrored ? QStringLiteral("(-x-(") : QStringLiteral("(x-(");
    const QString text =
        curve_text(int_to_text(e.p) + QStringLiteral("/") + int_to_text(q) + QStringLiteral("*") +
                   inside + coefficient_text(e.r) + QStringLiteral("))^0.5+(") +
                   coefficient_text(e.s) + QStringLiteral(")"));
    // The radicand is zero at the start point. Mirrored, −x − r ≥ 0 means x ≤ −r, so the start is
    // −r and the graph runs left (dir = −1).
    const double xr = e.mirrored ? -e.r : e.r;
    const double dir = e.mirrored ? -1 : 1;
    // The window holds the origin, the start and 9 units into the domain, with 1 to spare. For
    // example, mirrored with r = 2, it runs from −12 to 1.
    const double x_lo = std::min({0.0, xr, xr + 9 * dir}) - 1;
    const double x_hi = std::max({0.0, xr, xr + 9 * dir}) + 1;
    double y_lo, y_hi;
    y_window_of_curves({text}, x_lo, x_hi, {e.s}, y_lo, y_hi);
    set_window(f, size, x_lo, x_hi, y_lo, y_hi);
    set_graph(f, 1, text, kCurveRed);
    // R is the start point, D1 and D2 the ends of the domain band, B1 and B2 the ends of the range
    // band, and T a point on the curve.
    enum { kR = 1, kD1, kD2, kB1, kB2, kT };
    add_point(f, kR, QStringLiteral("R"), xr, e.s);
    f.points[kR].on_function = 1;
    f.points[kR].kind = FigurePoint::Computed;
    // The domain on the first axis in blue, the range on the second in
    // green; the anchors stay in their slots when a band is not shown.
    const bool rising = static_cast<double>(e.p) / q >= 0;
    add_point(f, kD1, QStringLiteral("D1"), xr, 0);
    // The domain band ends at the window's edge on the side the graph runs to.
    add_anchor(f, kD2, dir > 0 ? x_hi : x_lo, 0);
    add_point(f, kB1, QStringLiteral("B1"), 0, e.s);
    add_anchor(f, kB2, 0, rising ? y_hi : y_lo);
    const struct {
        bool shown;
        int from, to, segment;
        QColor colour;
    } bands[] = {{e.domain, kD1, kD2, 1, kCurveBlue}, {e.range, kB1, kB2, 2, kSolutionGreen}};
    for (const auto& b : bands) {
        FigurePoint& start = f.points[static_cast<size_t>(b.from)];
        start.kind = FigurePoint::Computed;
        start.colour = b.colour;
        // A band that is not asked for keeps its start point's slot but hides it, and its segment
        // slot stays empty.
        if (!b.shown) {
            start.not_drawn = true;
            continue;
        }
        add_segment(f, b.segment, b.from, b.to);
        f.segments[static_cast<size_t>(b.segment)].colour = b.colour;
        f.segments[static_cast<size_t>(b.segment)].width = 4;
    }
    // T starts 4 units into the domain from the start point.
    add_curve_point(f, kT, QStringLiteral("T"), 1, xr + 4 * dir);
    return g;
}

GraphDrawing root_inequality_graph(const RootInequalityGraph& e, QSize size) {
    GraphDrawing g;
    Figure& f = g.figure;
    const QString root =
        curve_text(coefficient_text(e.a) + QStringLiteral("*V(") + coefficient_text(e.b) +
                   QStringLiteral("*x+(") + coefficient_text(e.c) + QStringLiteral("))"));
    const QString line = curve_text(coefficient_text(e.d) + QStringLiteral("*x-(") +
                                    coefficient_text(e.e) + QStringLiteral(")"));
    // With b ≠ 0, the radicand bx + c is zero at −c/b, which becomes the start point R.
    const bool has_start = std::fabs(e.b) > 1e-12;
    const double xr = has_start ? -e.c / e.b : 0;
    // a V(bx + c) = dx - e: squared, d^2 x^2 - (2de + a^2 b) x + e^2 - a^2 c = 0;
    // a zero of the square counts where both sides agree.
    std::vector<double> crossings;
    // Squaring also admits points where the root equals −(dx − e). Each candidate is kept only if
    // both curves can be evaluated there and agree within a relative 1e-6.
    for (double x : quadratic_zeros(e.d * e.d, -(2 * e.d * e.e + e.a * e.a * e.b),
                                    e.e * e.e - e.a * e.a * e.c)) {
        double y1 = 0, y2 = 0;
        if (curve_value(root, x, y1) && curve_value(line, x, y2) &&
            std::fabs(y1 - y2) < 1e-6 * std::max(1.0, std::fabs(y2)))
            crossings.push_back(x);
    }
    // With b < 0 the radicand is non-negative left of the start, so the domain runs left.
    const double dir = e.b < 0 ? -1 : 1;
    double x_lo = std::min(0.0, xr), x_hi = std::max(0.0, xr);
    for (double x : crossings) {
        x_lo = std::min(x_lo, x);
        x_hi = std::max(x_hi, x);
    }
    // The window reaches 8 units into the domain past the start and 2 more on each side.
    if (dir > 0) x_hi = std::max(x_hi, xr + 8);
    if (dir < 0) x_lo = std::min(x_lo, xr - 8);
    x_lo -= 2;
    x_hi += 2;
    double y_lo, y_hi;
    y_window_of_curves({root, line}, x_lo, x_hi, {}, y_lo, y_hi);
    set_window(f, size, x_lo, x_hi, y_lo, y_hi);
    set_graph(f, 1, root, kCurveRed);
    set_graph(f, 2, line, kCurveBlue);
    SolutionMarks marks;
    if (has_start) {
        // R takes the first free slot, and the intersections S1, S2 follow it.
        add_point(f, marks.next_point, QStringLiteral("R"), xr, 0);
        f.points[static_cast<size_t>(marks.next_point)].on_function = 1;
        f.points[static_cast<size_t>(marks.next_point)].kind = FigurePoint::Computed;
        ++marks.next_point;
    }
    for (size_t i = 0; i < crossings.size(); ++i) {
        add_curve_point(f, marks.next_point, QStringLiteral("S%1").arg(i + 1), 1, crossings[i]);
        f.points[static_cast<size_t>(marks.next_point)].glides = false;
        ++marks.next_point;
    }
    const int relation = static_cast<int>(e.relation);
    // The relation can only change at an intersection or at the start point, so these cut the axis
    // into pieces for add_solution_set.
    std::vector<double> breaks = crossings;
    if (has_start) breaks.push_back(xr);
    add_solution_set(
        f, marks, breaks,
        [&](double x) {
            double y1 = 0, y2 = 0;
            return curve_value(root, x, y1) && curve_value(line, x, y2) &&
                   relation_holds(relation, y1, y2);
        },
        [&](double x) {
            double y1 = 0, y2 = 0;
            if (!curve_value(root, x, y1) || !curve_value(line, x, y2)) return false;
            return relation_holds(relation, y1, y2) ||
                   (!relation_is_strict(relation) && std::fabs(y1 - y2) < 1e-6);
        });
    const bool none = crossings.empty();
    // Three message lines, right-aligned 34 pixels from the edge. The intersections line is
    // swapped for the no-intersection message when there are none.
    g.decorate = [none](const Figure&, Surface& s) {
        LabelFont font(s, 11, Qt::black);
        int y = 4;
        for (int m : {graph_messages::kStartPoint, graph_messages::kIntersections,
                      graph_messages::kSolution}) {
            if (m == graph_messages::kIntersections && none) m = graph_messages::kNoIntersection;
            write_label_inside(s, QPoint(s.width() - s.text_width(msg(m)) - 34, y), msg(m));
            y += s.text_height();
        }
    };
    g.draggable = false;
    return g;
}

}  // namespace cifrala
