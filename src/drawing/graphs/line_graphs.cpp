// The line through two points with its slope triangle, and the
// exponential function through two points.
#include <algorithm>
#include <cmath>

#include "drawing/engine/labels.h"
#include "drawing/graphs/graph_operations.h"
#include "util/format.h"

namespace cifrala {

namespace {

// Point slots of the figure, counted from 1. kCorner is the right angle of the slope triangle, and
// the two anchors carry the labels of its horizontal and vertical sides.
enum LinePoints { kO = 1, kA, kB, kCorner, kRunAnchor, kRiseAnchor };

// A number in a difference or after a multiplication dot, in parentheses
// when negative: 3-(-2)=5, 2·(-1,5).
QString term(double v) {
    const QString t = format_real(v);
    // For example, -2 gives "(-2)" and 3 gives "3".
    return v < 0 ? QStringLiteral("(") + t + QStringLiteral(")") : t;
}

// Recompute hook, also run once by line_graph. It writes the line through A and B as a.y + (b.y −
// a.y)/(b.x − a.x)·(x − a.x). For A(1, 2) and B(3, 6) that is 2 + 4/2·(x − 1). The line is hidden
// while A and B share an x, where the slope is undefined.
void place_line(Figure& f) {
    const FigurePoint& a = f.points[kA];
    const FigurePoint& b = f.points[kB];
    FigureFunction& line = f.functions[1];
    line.visible = std::fabs(b.x - a.x) > 1e-9;
    if (line.visible) {
        line.texts[0] =
            curve_text(coefficient_text(a.y) + QStringLiteral("+(") + coefficient_text(b.y - a.y) +
                       QStringLiteral(")/(") + coefficient_text(b.x - a.x) +
                       QStringLiteral(")*(x-(") + coefficient_text(a.x) + QStringLiteral("))"));
    }
    // Continuing the example, the corner is (3, 2), the run anchor (2, 2) halfway along the
    // horizontal side, and the rise anchor (3, 4) halfway up the vertical side.
    f.points[kCorner].x = b.x;
    f.points[kCorner].y = a.y;
    f.points[kRunAnchor].x = (a.x + b.x) / 2;
    f.points[kRunAnchor].y = a.y;
    f.points[kRiseAnchor].x = b.x;
    f.points[kRiseAnchor].y = (a.y + b.y) / 2;
}

// The two differences of the slope triangle, in blue beside its sides.
void write_differences(const Figure& f, Surface& s) {
    LabelFont font(s, 12, kCurveBlue);
    const FigurePoint& a = f.points[kA];
    const FigurePoint& b = f.points[kB];
    const QString run =
        term(b.x) + QStringLiteral("-") + term(a.x) + QStringLiteral("=") + format_real(b.x - a.x);
    const QPointF r = f.points[kRunAnchor].surface;
    const int h = s.text_height();
    // When B is lower than A, the triangle hangs below the horizontal side, so the run label goes
    // above that side to stay outside the triangle.
    const int run_y = b.y < a.y ? static_cast<int>(r.y()) - h - 6 : static_cast<int>(r.y()) + 3;
    // Centred on the anchor by moving left half the text's width.
    write_label_inside(s, QPoint(static_cast<int>(r.x()) - s.text_width(run) / 2, run_y), run);
    const QString rise =
        term(b.y) + QStringLiteral("-") + term(a.y) + QStringLiteral("=") + format_real(b.y - a.y);
    const QPointF u = f.points[kRiseAnchor].surface;
    int x = static_cast<int>(u.x()) + 3;
    // The rise label sits right of the vertical side unless it would pass the surface's right
    // edge; then it moves to the left of the side, 5 pixels clear.
    if (x + s.text_width(rise) > s.width()) x = static_cast<int>(u.x()) - s.text_width(rise) - 5;
    write_label_inside(s, QPoint(x, static_cast<int>(u.y()) - 5 - h / 2), rise);
}

}  // namespace

// The window holds the origin and both points, with 2 units to spare on the first axis. The second
// axis is widened by a tenth, rounded and padded by 1. For example, y1 = -3 and y2 = 5 give
// round(-3.3) − 1 = -4 and round(5.5) + 1 = 7.
GraphDrawing line_graph(const LineGraph& e, QSize size) {
    GraphDrawing g;
    Figure& f = g.figure;
    const double x_lo = std::min({0, e.x1, e.x2}) - 2;
    const double x_hi = std::max({0, e.x1, e.x2}) + 2;
    const double y_lo = std::round(1.1 * std::min({0, e.y1, e.y2})) - 1;
    const double y_hi = std::round(1.1 * std::max({0, e.y1, e.y2})) + 1;
    set_window(f, size, x_lo, x_hi, y_lo, y_hi);
    // The curve text "0" is only a placeholder until place_line writes the line.
    set_graph(f, 1, QStringLiteral("0"), kCurveRed, 1);
    add_point(f, kO, kNoName, 0, 0);
    add_point(f, kA, QStringLiteral("A"), e.x1, e.y1);
    add_point(f, kB, QStringLiteral("B"), e.x2, e.y2);
    f.points[kA].on_function = f.points[kB].on_function = 1;
    // Only the corner gets its position here; place_line sets all three anchors.
    add_anchor(f, kCorner, e.x2, e.y1);
    add_anchor(f, kRunAnchor, 0, 0);
    add_anchor(f, kRiseAnchor, 0, 0);
    add_segment(f, 1, kA, kB);
    f.segments[1].colour = kCurveRed;
    f.segments[1].width = 2;
    add_segment(f, 2, kA, kCorner);
    add_segment(f, 3, kCorner, kB);
    for (int i : {2, 3}) {
        f.segments[static_cast<size_t>(i)].colour = kCurveBlue;
        f.segments[static_cast<size_t>(i)].width = 3;
    }
    f.recompute = place_line;
    // Running the hook once makes the line text and the anchors valid before the first draw.
    place_line(f);
    g.decorate = write_differences;
    return g;
}

// Draws b·g^t with t as the variable. The first axis covers 0, t_a and t_b with 1 unit to spare,
// and the second axis is fitted to the curve over that span.
GraphDrawing exponential_graph(const ExponentialGraph& e, QSize size) {
    GraphDrawing g;
    Figure& f = g.figure;
    const QChar t = QLatin1Char('t');
    const QString text = curve_text(coefficient_text(e.b) + QStringLiteral("*(") +
                                        coefficient_text(e.g) + QStringLiteral(")^t"),
                                    t);
    const double x_lo = std::min({0.0, e.t_a, e.t_b}) - 1;
    const double x_hi = std::max({0.0, e.t_a, e.t_b}) + 1;
    double y_lo, y_hi;
    y_window_of_curves({text}, x_lo, x_hi, {}, y_lo, y_hi, t);
    set_window(f, size, x_lo, x_hi, y_lo, y_hi);
    f.axes[0].name = QStringLiteral("t");
    set_graph(f, 1, text, kCurveRed);
    f.functions[1].var1 = f.functions[1].var2 = t;
    add_curve_point(f, 1, QStringLiteral("A"), 1, e.t_a);
    add_curve_point(f, 2, QStringLiteral("B"), 1, e.t_b);
    // A negative factor is bracketed, so that no sign follows the dot.
    const QString b = format_real(e.b), base = term(e.g);
    // The strings are captured by value. The heading's t is drawn in a smaller font, just right of
    // the heading's box and 4 pixels above its top, as an exponent.
    g.decorate = [b, base](const Figure&, Surface& s) {
        LabelFont font(s, 14, Qt::black);
        const QString head = QStringLiteral(" f(t) = ") + b + QStringLiteral("·") + base;
        const QRect cell = write_label_inside(s, QPoint(s.width() / 2 + 10, 6), head);
        s.set_font_size(10);
        write_label_inside(s, QPoint(cell.right() + 1, cell.top() - 4), QStringLiteral("t"));
    };
    return g;
}

}  // namespace cifrala
