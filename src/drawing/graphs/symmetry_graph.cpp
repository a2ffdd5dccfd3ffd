/*
 * Draws a curve with a candidate centre or axis of symmetry at x = p, a point A on the curve, and
 * A's image mirrored through (p, q) or across the line x = p. A record with no coefficients is the
 * sinusoid a·sin or cos(b(x − c)) + d. Otherwise entry k of the coefficients multiplies x^k. The
 * recompute hook snaps A to whole steps from p, puts it back on the curve, places the image and
 * writes both coordinate texts. It is run once here before the drawing is returned.
 */
#include "drawing/graphs/symmetry_graph.h"

#include <algorithm>
#include <cmath>

#include "drawing/engine/function_evaluator.h"
#include "text/language.h"
#include "util/exact.h"
#include "util/format.h"
#include "util/number_settings.h"

namespace cifrala {

using namespace symmetry_points;

namespace {

bool is_sinusoid(const SymmetryGraph& e) {
    return e.coefficients.empty();
}

// The step in which A moves: a 24th of the period, or a quarter unit.
double snap_step(const SymmetryGraph& e) {
    // A near-zero b is treated as period 2π.
    if (!is_sinusoid(e)) return 0.25;
    const double period = std::fabs(e.b) < 1e-12 ? 2 * M_PI : 2 * M_PI / std::fabs(e.b);
    return period / 24;
}

// x as a multiple of pi, or as a fraction (the steps of A are fractions).
QString x_text(double x, bool pi) {
    if (pi) return pi_multiple_text(x, false);
    qint64 p = 0, q = 1;
    // Nearest fraction p/q within 1e-9.
    approximate_fraction(x, 1e-9, p, q);
    const QString size =
        q == 1 ? int_to_text(p) : int_to_text(p) + QStringLiteral("/") + int_to_text(q);
    return x < 0 && p != 0 ? QStringLiteral("-") + size : size;
}

// How far the window reaches on either side of the candidate: two periods
// of a sinusoid, past the extremes of a cubic, 3.5 units otherwise.
double reach_of(const SymmetryGraph& e, double step) {
    // The step is a 24th of the period, so this is one period on each side.
    if (is_sinusoid(e)) return step * 24;
    // The degree is the number of coefficients left after trailing zeros are trimmed, so 4 means a
    // cubic.
    size_t degree = e.coefficients.size();
    while (degree > 0 && std::fabs(e.coefficients[degree - 1]) < 1e-12)
        --degree;
    if (degree == 4) {
        // f'(p) = 3a p^2 + 2b p + c; the extremes lie sqrt(-f'(p) / 3a) away.
        const double a = e.coefficients[3], b = e.coefficients[2], c = e.coefficients[1];
        // For example, x³ − 3x at p = 0 gives slope −3 and away = 1, so the reach is max(1.5, 1.8)
        // = 1.8.
        const double slope = 3 * a * e.p * e.p + 2 * b * e.p + c;
        // When the slope has the same sign as a, the cubic has no extremes, and the zero under the
        // root leaves a reach of 1.5.
        const double away = std::sqrt(std::max(0.0, -slope / (3 * a)));
        return std::max(1.5, 1.8 * away);
    }
    return 3.5;
}

QString coordinates(double x, double y, bool pi) {
    const QString between = language_index == 1 ? QStringLiteral(", ") : QStringLiteral("; ");
    return QStringLiteral("(") + x_text(x, pi) + between + format_real(y) + QStringLiteral(")");
}

}  // namespace

QString symmetry_curve_text(const SymmetryGraph& e) {
    if (is_sinusoid(e))
        return curve_text(coefficient_text(e.a) +
                          (e.cosine ? QStringLiteral("*cos(") : QStringLiteral("*sin(")) +
                          coefficient_text(e.b) + QStringLiteral("*(x-(") + coefficient_text(e.c) +
                          QStringLiteral(")))+(") + coefficient_text(e.d) + QStringLiteral(")"));
    // Starting from "0" lets every term be appended the same way as "+(coefficient)*x^k", with k
    // from 0 upwards.
    QString text = QStringLiteral("0");
    for (size_t k = 0; k < e.coefficients.size(); ++k)
        text += QStringLiteral("+(") + coefficient_text(e.coefficients[k]) +
                QStringLiteral(")*x^") + QString::number(k);
    return curve_text(text);
}

GraphDrawing symmetry_graph(const SymmetryGraph& e, QSize size) {
    // For a sinusoid the angle unit stays radians after this returns.
    if (is_sinusoid(e)) number_settings.radians = true;
    GraphDrawing g;
    Figure& f = g.figure;
    const QString text = symmetry_curve_text(e);
    const double reach = reach_of(e, snap_step(e));
    const double x_lo = std::min(0.0, e.p - reach) - reach / 8;
    const double x_hi = std::max(0.0, e.p + reach) + reach / 8;
    double y_lo = 0, y_hi = 0;
    // The second axis is fitted only over p ± reach, with q included, while the first axis also
    // takes in the origin and an eighth of the reach to spare.
    y_window_of_curves({text}, e.p - reach, e.p + reach, {e.q}, y_lo, y_hi);
    f.pi_labels = e.pi_labels;
    set_window(f, size, x_lo, x_hi, y_lo, y_hi);
    set_graph(f, 1, text, kCurveRed);
    // A beside the candidate, and its image.
    add_curve_point(f, kA, QStringLiteral("A"), 1,
                    e.p + (is_sinusoid(e) ? 8 * snap_step(e) : std::min(2.0, reach / 2)));
    // The image's position is set by the recompute hook.
    add_point(f, kImage, QStringLiteral("A'"), 0, 0);
    f.points[kImage].kind = FigurePoint::Computed;
    f.points[kImage].colour = kCurveBlue;
    add_point(f, kCentre, e.point ? QStringLiteral("B") : kNoName, e.p, e.q);
    f.points[kCentre].kind = FigurePoint::Computed;
    f.points[kCentre].colour = kCurveBlue;
    // The centre B is drawn only for point symmetry; axis symmetry gets the dashed line instead.
    f.points[kCentre].not_drawn = !e.point;
    add_segment(f, 1, kA, kImage);
    f.segments[1].colour = Qt::darkGray;
    f.segments[1].style = Qt::DotLine;
    if (!e.point) {
        // The axis anchors lie a whole window height beyond both ends of the second axis's range,
        // so the dashed line crosses the window.
        add_anchor(f, kAxisLow, e.p, y_lo - (y_hi - y_lo));
        add_anchor(f, kAxisHigh, e.p, y_hi + (y_hi - y_lo));
        add_dashed_line(f, 2, kAxisLow, kAxisHigh, kCurveBlue);
        f.segments[2].width = 2;
    }
    const bool point = e.point, pi = e.pi_labels;
    const double p = e.p, q = e.q, step = snap_step(e);
    f.recompute = [point, pi, p, q, step](Figure& fig) {
        FigurePoint& a = fig.points[kA];
        // For example, p = 1, step 0.25 and a.x = 1.6 give round(2.4) = 2 steps, so a.x becomes
        // 1.5.
        a.x = p + std::round((a.x - p) / step) * step;
        WorldPoint w;
        // Where the curve is undefined, A's height becomes NaN.
        a.y = evaluate_function(fig, 1, a.x, w) ? w.y : std::nan("");
        FigurePoint& image = fig.points[kImage];
        image.x = 2 * p - a.x;
        // Point symmetry mirrors both coordinates through (p, q); axis symmetry keeps the height.
        image.y = point ? 2 * q - a.y : a.y;
        a.text2 = coordinates(a.x, a.y, pi);
        image.text2 = coordinates(image.x, image.y, pi);
    };
    f.recompute(f);
    return g;
}

}  // namespace cifrala
