/*
 * Computes the tick positions of linear and logarithmic axes, formats tick labels under
 * temporarily changed number settings, and draws a figure's coordinate system. draw_grid_and_axes
 * paints grid lines, the two axes with arrowheads and the major tick marks through a canvas,
 * recording each grid line, axis and arrowhead alongside the painting. draw_tick_labels then
 * writes the labels and axis names as surface text. Both drawing functions place the axes through
 * x_axis_surface_y and y_axis_surface_x and regenerate the tick list with axis_ticks on every
 * pass, so labels and grid lines use the same positions.
 */
#include "drawing/engine/axes.h"

#include <algorithm>
#include <cmath>

#include "drawing/engine/labels.h"
#include "drawing/engine/transform.h"
#include "util/exact.h"
#include "util/format.h"
#include "util/number_settings.h"

namespace cifrala {

namespace {

// Upper bound on the ticks of one axis, so that a tiny step or a huge window cannot make the loops
// run away.
constexpr int kMaxTicks = 4000;
const QColor kMinorGrid(235, 235, 235);
const QColor kMajorGrid(205, 205, 205);
const QColor kAxisColour(Qt::black);

// Number settings for one label, restored afterwards.
class SettingsFor {
public:
    // Copies the global number settings on construction and writes them back on destruction, so
    // tick_label can change them on every return path without leaking the change to other text.
    SettingsFor() : saved_(number_settings) {}
    ~SettingsFor() { number_settings = saved_; }

private:
    NumberSettings saved_;
};

std::vector<AxisTick> log_ticks(const FigureAxis& a) {
    std::vector<AxisTick> ticks;
    // The lower end is raised to 1e-5 because a logarithm needs a positive value. Traced for
    // lo=0.5, hi=20: exponents -1 to 2 give 0.5..0.9, 1..9, 10 and 20, with 1 and 10 major. The
    // 1e-12 tolerance keeps ends that a power of ten misses only by rounding.
    const double lo = std::max(a.lo, 1e-5);
    if (!(a.hi > lo)) return ticks;
    for (int e = static_cast<int>(std::floor(std::log10(lo)));
         e <= std::ceil(std::log10(a.hi)) && ticks.size() < kMaxTicks; ++e) {
        for (int m = 1; m <= 9; ++m) {
            const double v = m * std::pow(10.0, e);
            if (v >= lo * (1 - 1e-12) && v <= a.hi * (1 + 1e-12)) ticks.push_back({v, m == 1});
        }
    }
    return ticks;
}

// Pixel centres keep one-pixel lines sharp under antialiasing.
double crisp(double v) {
    // For example, 12.3 becomes 12.5.
    return std::floor(v) + 0.5;
}

}  // namespace

std::vector<AxisTick> axis_ticks(const FigureAxis& a) {
    if (a.logarithmic) return log_ticks(a);
    std::vector<AxisTick> ticks;
    // A non-finite or reversed window gives no ticks.
    if (!(std::isfinite(a.lo) && std::isfinite(a.hi)) || !(a.hi >= a.lo)) return ticks;
    double minor = std::fabs(a.minor);
    const double major = std::fabs(a.major);
    const double span = a.hi - a.lo;
    // Fallback order: the minor step when it is positive and gives at most kMaxTicks ticks, then
    // the major step, then a tenth of the span. For lo=0, hi=10, minor 0, major 5, the step
    // becomes 5. When lo equals hi and no step is usable, the step is 0 and the function returns
    // nothing.
    if (!(minor > 0) || span / minor > kMaxTicks) minor = major > 0 ? major : span / 10;
    if (!(minor > 0) || span / minor > kMaxTicks) minor = span / 10;
    if (!(minor > 0)) return ticks;
    // The index of the first multiple not below lo; subtracting 1e-9 keeps lo itself when the
    // division lands just above a whole number. For lo=-3.2 and step 1, the first tick is -3.
    const double first = std::ceil(a.lo / minor - 1e-9);
    for (int i = 0; i <= kMaxTicks; ++i) {
        // Each value is computed from its index instead of by repeated adding, so rounding does
        // not build up along the axis.
        const double v = (first + i) * minor;
        if (v > a.hi + minor * 1e-9) break;
        bool is_major = false;
        if (major > 0) {
            const double q = v / major;
            // For minor 1 and major 5: 5/5=1 is major, 6/5=1.2 is not.
            is_major = std::fabs(q - std::nearbyint(q)) < 1e-5;
        }
        // No -0 and no rounding noise around zero.
        ticks.push_back({std::fabs(v) < minor * 1e-9 ? 0.0 : v, is_major});
    }
    return ticks;
}

int tick_decimals(double step) {
    step = std::fabs(step);
    // Multiplies by growing powers of ten until the result is a whole number of at least 1. For
    // 0.25: 0.25 rounds to 0, 2.5 is off by 0.5, and 25 is whole, so the result is 2. A step that
    // is zero, negative or not finite gives 2.
    if (!(step > 0) || !std::isfinite(step)) return 2;
    for (int d = 0; d < 15; ++d) {
        const double scaled = step * std::pow(10.0, d);
        const double whole = std::nearbyint(scaled);
        if (whole >= 1 && std::fabs(scaled - whole) < 1e-6 * scaled) return d;
    }
    return 15;
}

QString tick_label(const Figure& f, int axis, double value) {
    SettingsFor keep;
    // As many decimals as the step between the labels has: neighbouring
    // labels never read the same, however far the view is zoomed in.
    const FigureAxis& a = f.axes[static_cast<size_t>(axis)];
    // Logarithmic axes use fixed decimals: 2 on the first, 6 on the second. Linear axes take the
    // larger of the step's and the value's decimals: major 0.5 and value 1.25 give 2.
    const int decimals = a.logarithmic ? (axis == 0 ? 2 : 6)
                                       : std::max(tick_decimals(a.major), tick_decimals(value));
    number_settings.fixed_decimals = true;
    number_settings.decimals = decimals;
    if (axis == 0) {
        // π labels return before the exact-fraction settings apply.
        if (f.pi_labels) return pi_multiple_text(value, false);
        if (f.exact_labels) {
            number_settings.exact_fractions = true;
            number_settings.mixed_numbers = true;
            number_settings.decimals = std::max(decimals, 2);
        }
        return format_exact(value);
    }
    return format_real(value);
}

double x_axis_surface_y(const Figure& f) {
    const QRectF w = window_on_surface(f);
    // On a logarithmic axis the other axis crosses at 1, because 0 cannot be shown. Clamping puts
    // the line on the window edge when that value lies outside the window.
    const double y = world_to_surface_unclamped(f, 0, f.axes[1].logarithmic ? 1 : 0).y();
    return std::clamp(y, w.top(), w.bottom());
}

double y_axis_surface_x(const Figure& f) {
    const QRectF w = window_on_surface(f);
    const double x = world_to_surface_unclamped(f, f.axes[0].logarithmic ? 1 : 0, 0).x();
    return std::clamp(x, w.left(), w.right());
}

void draw_grid_and_axes(const Figure& f, Surface::Canvas& canvas) {
    QPainter& p = canvas.painter();
    // Only the part of the window on the surface is drawn; when nothing is left, nothing is drawn
    // at all.
    const QRectF w =
        window_on_surface(f).intersected(QRectF(0, 0, f.surface_width, f.surface_height));
    if (w.isEmpty()) return;
    // Each grid line is painted and also recorded with integer end points.
    auto grid_line = [&](QPointF a, QPointF b, bool major) {
        const QColor c = major ? kMajorGrid : kMinorGrid;
        p.setPen(QPen(c, 1));
        p.drawLine(a, b);
        canvas.record(DrawnLine{a.toPoint(), b.toPoint(), 1, c});
    };
    for (const AxisTick& t : axis_ticks(f.axes[0])) {
        const double x = crisp(world_to_surface_unclamped(f, t.value, 0).x());
        // The unclamped transform can place ticks outside the window; those grid lines are
        // skipped.
        if (x < w.left() || x > w.right()) continue;
        grid_line(QPointF(x, w.top()), QPointF(x, w.bottom()), t.major);
    }
    for (const AxisTick& t : axis_ticks(f.axes[1])) {
        const double y = crisp(world_to_surface_unclamped(f, 0, t.value).y());
        if (y < w.top() || y > w.bottom()) continue;
        grid_line(QPointF(w.left(), y), QPointF(w.right(), y), t.major);
    }
    // The axes, with a small arrowhead at their positive ends.
    const double ay = crisp(x_axis_surface_y(f));
    const double ax = crisp(y_axis_surface_x(f));
    p.setPen(QPen(kAxisColour, 1));
    const QPointF x0(w.left(), ay), x1(w.right() - 1, ay);
    const QPointF y0(ax, w.bottom()), y1(ax, w.top() + 1);
    p.drawLine(x0, x1);
    p.drawLine(y0, y1);
    canvas.record(DrawnLine{x0.toPoint(), x1.toPoint(), 1, kAxisColour});
    canvas.record(DrawnLine{y0.toPoint(), y1.toPoint(), 1, kAxisColour});
    p.setBrush(kAxisColour);
    // Each arrowhead is 8 pixels long and 7 wide, with its tip on the axis end.
    const QPolygonF xhead{x1, x1 + QPointF(-8, -3.5), x1 + QPointF(-8, 3.5)};
    const QPolygonF yhead{y1, y1 + QPointF(-3.5, 8), y1 + QPointF(3.5, 8)};
    p.drawPolygon(xhead);
    p.drawPolygon(yhead);
    canvas.record(DrawnPolygon{xhead.toPolygon(), kAxisColour, 1, true});
    canvas.record(DrawnPolygon{yhead.toPolygon(), kAxisColour, 1, true});
    // The brush is cleared so that the tick marks and any later lines are not filled.
    p.setBrush(Qt::NoBrush);
    // Tick marks at the major steps.
    for (const AxisTick& t : axis_ticks(f.axes[0])) {
        if (!t.major) continue;
        const double x = crisp(world_to_surface_unclamped(f, t.value, 0).x());
        if (x < w.left() || x > w.right()) continue;
        // Tick marks reach 3 pixels to each side of the axis.
        p.drawLine(QPointF(x, ay - 3), QPointF(x, ay + 3));
    }
    for (const AxisTick& t : axis_ticks(f.axes[1])) {
        if (!t.major) continue;
        const double y = crisp(world_to_surface_unclamped(f, 0, t.value).y());
        if (y < w.top() || y > w.bottom()) continue;
        p.drawLine(QPointF(ax - 3, y), QPointF(ax + 3, y));
    }
}

void draw_tick_labels(const Figure& f, Surface& s, int label_size) {
    LabelFont font(s, label_size, kAxisColour);
    const QRectF w = window_on_surface(f);
    const double ay = x_axis_surface_y(f);
    const double ax = y_axis_surface_x(f);
    const int h = s.text_height();
    // True only when neither axis was clamped to the window edge, so the axes cross at the world
    // origin.
    const bool origin_visible = world_to_surface_unclamped(f, 0, 0) == QPointF(ax, ay);
    // First axis: centred under the tick; a label that would overlap the
    // one before it is left out.
    // Labels at an even step of major ticks: every k-th one, k as small as
    // keeps the widest (or tallest) label clear of the next.
    const auto stride = [&](int axis, int needed) {
        const double major = std::fabs(f.axes[static_cast<size_t>(axis)].major);
        if (!(major > 0) || f.axes[static_cast<size_t>(axis)].logarithmic) return 1;
        const QPointF a = world_to_surface_unclamped(f, 0, 0);
        const QPointF b = axis == 0 ? world_to_surface_unclamped(f, major, 0)
                                    : world_to_surface_unclamped(f, 0, major);
        const double pixels = std::fabs(axis == 0 ? b.x() - a.x() : b.y() - a.y());
        if (!(pixels > 0)) return 1;
        // For example, major ticks 30 pixels apart and a need of 48 pixels give ceil(48/30)=2, so
        // every second major tick is labelled. Logarithmic axes, axes without a major step, and a
        // zero pixel distance all give 1.
        return std::max(1, static_cast<int>(std::ceil(needed / pixels)));
    };
    const auto on_stride = [&](int axis, double value, int k) {
        const double major = std::fabs(f.axes[static_cast<size_t>(axis)].major);
        if (k <= 1 || !(major > 0)) return true;
        // The tick's index counted in major steps must be a multiple of k, so zero always
        // qualifies.
        return std::llabs(std::llround(value / major)) % k == 0;
    };
    const auto clear = [&](const QRect& cell) {
        return f.labels_keep_clear.isEmpty() || !cell.intersects(f.labels_keep_clear);
    };
    int widest = 0;
    // The widest label is measured over all major ticks, including those outside the window.
    for (const AxisTick& t : axis_ticks(f.axes[0]))
        if (t.major) widest = std::max(widest, s.text_width(tick_label(f, 0, t.value)));
    const int x_stride = stride(0, widest + 8);
    // Starts far to the left, so the first label is never refused for overlap.
    int last_right = -1000000;
    for (const AxisTick& t : axis_ticks(f.axes[0])) {
        if (!t.major || !on_stride(0, t.value, x_stride)) continue;
        const bool zero = std::fabs(t.value) < 1e-12;
        if (zero && !f.zero_label) continue;
        const double x = world_to_surface_unclamped(f, t.value, 0).x();
        if (x < w.left() - 0.5 || x > w.right() + 0.5) continue;
        const QString text = tick_label(f, 0, t.value);
        const int tw = s.text_width(text);
        // A label wider than half the surface is skipped.
        if (tw > s.width() / 2) continue;  // a label that long would hide the graph
        QPoint at(static_cast<int>(std::lround(x - tw / 2.0)), static_cast<int>(ay) + 4);
        // With the origin visible, the zero label moves to the left of the second axis, 3 pixels
        // from it.
        if (zero && origin_visible) at.setX(static_cast<int>(ax) - tw - 3);
        const QRect cell = label_cell_inside(s, at, text);
        // Ticks come in ascending value, and a label needs a gap of more than 4 pixels after the
        // last one written.
        if (cell.left() <= last_right + 4 || !clear(cell)) continue;
        s.text_at(cell.x(), cell.y(), text);
        last_right = cell.right();
    }
    // Second axis: left of the axis, centred on the tick; its zero is the
    // first axis's.
    int last_top = 1000000;
    // Labels on the second axis need their text height plus 2 pixels.
    const int y_stride = stride(1, h + 2);
    for (const AxisTick& t : axis_ticks(f.axes[1])) {
        if (!t.major || !on_stride(1, t.value, y_stride)) continue;
        const bool zero = std::fabs(t.value) < 1e-12;
        // With the origin visible, the zero label of the first axis already marks the crossing.
        if (zero && (origin_visible || !f.zero_label)) continue;
        const double y = world_to_surface_unclamped(f, 0, t.value).y();
        if (y < w.top() - 0.5 || y > w.bottom() + 0.5) continue;
        const QString text = tick_label(f, 1, t.value);
        const int tw = s.text_width(text);
        if (tw > s.width() / 2) continue;
        // The label's right edge ends 5 pixels left of the axis, and the label is vertically
        // centred on the tick.
        const QPoint at(static_cast<int>(ax) - tw - 5, static_cast<int>(std::lround(y - h / 2.0)));
        const QRect cell = label_cell_inside(s, at, text);
        // A label is written only when its bottom lies above the top of the previous label, with a
        // 1-pixel margin.
        if (cell.bottom() >= last_top - 1 || !clear(cell)) continue;
        s.text_at(cell.x(), cell.y(), text);
        last_top = cell.top();
    }
    // The axis names beside the arrowheads.
    const QString xname = f.axes[0].name, yname = f.axes[1].name;
    // An axis name that would go into the area to keep clear goes left of
    // it; the second name keeps clear of the first.
    QRect written;
    const auto name = [&](QPoint at, const QString& text) {
        if (text.trimmed().isEmpty()) return;
        QRect cell = label_cell_inside(s, at, text);
        if (!clear(cell)) {
            // The name is moved to the left of the area to keep clear, with a 4-pixel gap.
            at.setX(f.labels_keep_clear.left() - s.text_width(text) - 4);
            cell = label_cell_inside(s, at, text);
        }
        if (!written.isNull() && cell.intersects(written)) {
            // The second name is moved below the first.
            at.setY(written.bottom() + 2);
            cell = label_cell_inside(s, at, text);
        }
        write_label_inside(s, at, text);
        written = cell;
    };
    // The first axis's name goes at the right end, above the axis; the second axis's name goes 7
    // pixels right of the top of its axis.
    name(
        QPoint(static_cast<int>(w.right()) - s.text_width(xname) - 4, static_cast<int>(ay) - h - 2),
        xname);
    name(QPoint(static_cast<int>(ax) + 7, static_cast<int>(w.top()) + 1), yname);
}

}  // namespace cifrala
