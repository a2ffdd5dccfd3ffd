// Fractional functions: the hyperbola with its asymptotes and centre, and
// a fraction inequality with the line of its right-hand side, the
// intersections and the solution.
#include <algorithm>
#include <cmath>

#include "drawing/graphs/graph_operations.h"
#include "drawing/graphs/solution_set.h"
#include "util/format.h"

namespace cifrala {

namespace {

const QColor kAsymptote(90, 90, 200);

// Dashed lines x = pole and y = level across the window.
void add_asymptotes(Figure& f, int& point, int& segment, double pole, double level) {
    // The vertical asymptote x = pole runs the full height of the y window between two unnamed
    // anchors; point and segment move on, so the caller continues at the next free slots.
    add_anchor(f, point, pole, f.axes[1].lo);
    add_anchor(f, point + 1, pole, f.axes[1].hi);
    add_dashed_line(f, segment++, point, point + 1, kAsymptote);
    point += 2;
    // A NaN level skips the horizontal asymptote; fraction_inequality_graph passes NaN when its
    // fraction is constant.
    if (std::isfinite(level)) {
        add_anchor(f, point, f.axes[0].lo, level);
        add_anchor(f, point + 1, f.axes[0].hi, level);
        add_dashed_line(f, segment++, point, point + 1, kAsymptote);
        point += 2;
    }
}

}  // namespace

GraphDrawing hyperbola_graph(const HyperbolaGraph& e, QSize size) {
    GraphDrawing g;
    Figure& f = g.figure;
    const QString text =
        curve_text(coefficient_text(e.a) + QStringLiteral("*(x-(") + coefficient_text(e.p) +
                   QStringLiteral("))/(x-(") + coefficient_text(e.q) + QStringLiteral("))"));
    // For example, p = 1 and q = 4 give a reach of 5 (the floor), and p = -3 and q = 4 give 9.
    const double reach_x = std::max(5.0, std::fabs(e.q - e.p) + 2);
    // The height is clamped to [4, 50]: a = 2, p = 1, q = 4 gives max(4, 12, 2) = 12.
    const double reach_y =
        std::min(50.0, std::max({4.0, 2 * std::fabs(e.a * (e.q - e.p)), std::fabs(e.a)}));
    // The window always holds 0, p and the centre, with one unit to spare: p = 1, q = 4, reach 5,
    // a = 2 and reach_y 12 give x from -2 to 10 and y from -11 to 15.
    set_window(f, size, std::min({0.0, e.p, e.q - reach_x}) - 1,
               std::max({0.0, e.p, e.q + reach_x}) + 1, std::min(0.0, e.a - reach_y) - 1,
               std::max(0.0, e.a + reach_y) + 1);
    set_graph(f, 1, text, kCurveRed);
    // C is the centre (q, a) where the asymptotes cross; being Computed, it cannot be dragged.
    add_point(f, 1, QStringLiteral("C"), e.q, e.a);
    f.points[1].kind = FigurePoint::Computed;
    int point = 2, segment = 1;
    // T is the curve at x = p, where the numerator is zero; it is left out when p equals q (that x
    // is the pole) or when a is zero (the curve is y = 0).
    if (std::fabs(e.p - e.q) > 1e-9 && std::fabs(e.a) > 1e-12) {
        add_curve_point(f, point, QStringLiteral("T"), 1, e.p);
        ++point;
    }
    add_asymptotes(f, point, segment, e.q, e.a);
    // The domain and the range as bands on the axes, open at the pole and
    // at the asymptote's level.
    const double gap_x = (f.axes[0].hi - f.axes[0].lo) / 80;
    const double gap_y = (f.axes[1].hi - f.axes[1].lo) / 80;
    const struct {
        bool shown;
        int axis;
        double excluded, gap;
        QColor colour;
    } bands[] = {{e.domain, 0, e.q, gap_x, kCurveBlue}, {e.range, 1, e.a, gap_y, kSolutionGreen}};
    for (const auto& b : bands) {
        if (!b.shown) continue;
        const FigureAxis& axis = f.axes[static_cast<size_t>(b.axis)];
        const double ends[2][2] = {{axis.lo, b.excluded - b.gap}, {b.excluded + b.gap, axis.hi}};
        for (const auto& end : ends) {
            // An empty piece is skipped, for instance when the excluded value lies at or beyond a
            // window edge; the negated test also skips NaN ends.
            if (!(end[1] > end[0])) continue;
            for (int k = 0; k < 2; ++k) {
                // Domain bands lie on the x-axis (y = 0), range bands on the y-axis (x = 0).
                if (b.axis == 0) {
                    add_anchor(f, point + k, end[k], 0);
                } else {
                    add_anchor(f, point + k, 0, end[k]);
                }
            }
            add_segment(f, segment, point, point + 1);
            f.segments[static_cast<size_t>(segment)].colour = b.colour;
            f.segments[static_cast<size_t>(segment)].width = 4;
            point += 2;
            ++segment;
        }
    }
    return g;
}

GraphDrawing fraction_inequality_graph(const FractionInequalityGraph& e, QSize size) {
    GraphDrawing g;
    Figure& f = g.figure;
    // A zero denominator in the line's fractions is read as 1, so the line text and slope never
    // divide by zero.
    const int q = e.q == 0 ? 1 : e.q, s = e.s == 0 ? 1 : e.s;
    const QString fraction =
        curve_text(QStringLiteral("(") + coefficient_text(e.a) + QStringLiteral("*x+(") +
                   coefficient_text(e.b) + QStringLiteral("))/(x-(") + coefficient_text(e.c) +
                   QStringLiteral("))"));
    const QString line =
        curve_text(int_to_text(e.p) + QStringLiteral("/") + int_to_text(q) + QStringLiteral("*x+") +
                   int_to_text(e.r) + QStringLiteral("/") + int_to_text(s));
    // (a x + b) = (m x + n)(x - c): m x^2 + (n - c m - a) x - (c n + b) = 0.
    const double m = static_cast<double>(e.p) / q, n = static_cast<double>(e.r) / s;
    std::vector<double> crossings;
    // A zero at x = c is dropped because the fraction is undefined there.
    for (double x : quadratic_zeros(m, n - e.c * m - e.a, -(e.c * n + e.b)))
        if (std::fabs(x - e.c) > 1e-6) crossings.push_back(x);
    // The x window spans c ± 5 and 0, widened to one unit beyond each crossing; set_window then
    // adds one more on each side.
    double x_lo = std::min(0.0, e.c - 5), x_hi = std::max(0.0, e.c + 5);
    for (double x : crossings) {
        x_lo = std::min(x_lo, x - 1);
        x_hi = std::max(x_hi, x + 1);
    }
    // The y window is centred on the asymptote level a ± 5 and stretched to show the line at both
    // window ends and at every crossing.
    std::vector<double> values{e.a - 5, e.a + 5};
    for (double x : {x_lo, x_hi})
        values.push_back(m * x + n);
    for (double x : crossings)
        values.push_back(m * x + n);
    double y_lo, y_hi;
    y_window_around(values, y_lo, y_hi);
    set_window(f, size, x_lo - 1, x_hi + 1, y_lo, y_hi);
    set_graph(f, 1, fraction, kCurveRed);
    set_graph(f, 2, line, kCurveBlue);
    int point = 1, segment = 1;
    for (size_t i = 0; i < crossings.size(); ++i) {
        add_curve_point(f, point, QStringLiteral("S%1").arg(i + 1), 1, crossings[i]);
        // Intersections stay fixed; they do not glide along the curve.
        f.points[static_cast<size_t>(point)].glides = false;
        ++point;
    }
    // When a c + b is zero the numerator is a(x - c), so there is no horizontal asymptote; NaN
    // makes add_asymptotes skip it.
    const bool constant = std::fabs(e.a * e.c + e.b) < 1e-12;  // the fraction is a
    add_asymptotes(f, point, segment, e.c, constant ? std::nan("") : e.a);
    // The solution marks start at the first point and segment slots after the asymptotes.
    SolutionMarks marks{point, segment};
    // The truth of the inequality can only change at a crossing or at the pole, so these are the
    // break points.
    std::vector<double> breaks = crossings;
    breaks.push_back(e.c);
    const int relation = static_cast<int>(e.relation);
    const double a = e.a, b = e.b, c = e.c;
    const auto holds = [=](double x) {
        if (std::fabs(x - c) < 1e-9) return false;
        return relation_holds(relation, (a * x + b) / (x - c), m * x + n);
    };
    // The second test accepts every x except the pole when the relation is not strict; for a
    // strict relation it equals holds.
    add_solution_set(f, marks, breaks, holds, [=](double x) {
        if (std::fabs(x - c) < 1e-9) return false;
        return holds(x) || !relation_is_strict(relation);
    });
    // The curves are fixed by the exercise, so the card only pans and zooms.
    g.draggable = false;
    return g;
}

}  // namespace cifrala
