/*
 * Draws a figure onto a surface in layers: grid and axes, curves, segments and circles on one
 * canvas; then the functions that draw their own picture, the window's own labels and the tick
 * labels; then dots and shading on a second canvas; and finally the names of points and segments.
 * Names therefore lie over dots, and dots over curves and labels. Each shape is painted and also
 * recorded on its canvas. curve_pieces samples one function across its parameter range, handles
 * logarithmic axes, and clips the result to the shown window.
 */
#include "drawing/engine/draw_figure.h"

#include <QLineF>
#include <algorithm>
#include <cmath>

#include "drawing/engine/axes.h"
#include "drawing/engine/curve_sampler.h"
#include "drawing/engine/function_evaluator.h"
#include "drawing/engine/labels.h"
#include "drawing/engine/pixel_columns.h"
#include "drawing/engine/transform.h"
#include "formula/arrowhead.h"

namespace cifrala {

namespace {

// The colour of grey points and of the shading.
const QColor kGrey(192, 192, 192);
// The arrowhead of a segment with an arrow.
constexpr double kSegmentArrowLength = 14;
constexpr double kSegmentArrowAngle = 40;
// The segments of a curve stroked at one go.
constexpr qsizetype kStrokeRun = 16;

bool has_content(const Figure& f) {
    // Only used points and functions count, because segments and circles are drawn only through
    // their points.
    for (int i = 1; i <= f.point_count; ++i)
        if (f.points[static_cast<size_t>(i)].used) return true;
    for (int k = 1; k <= kMaxFigureFunctions; ++k)
        if (f.functions[static_cast<size_t>(k)].used) return true;
    return false;
}

QRectF clip_rect(const Figure& f) {
    const QRectF surface(0, 0, f.surface_width, f.surface_height);
    // Without a coordinate system, curves are clipped to the whole surface instead of the window.
    if (!f.coordinate_system) return surface;
    return window_on_surface(f).intersected(surface);
}

const FigurePoint* point(const Figure& f, int slot) {
    // Slot 0, slots out of range, and points that are unused or invalid all give null, so callers
    // skip the shape.
    if (slot < 1 || slot > kMaxFigurePoints) return nullptr;
    const FigurePoint& p = f.points[static_cast<size_t>(slot)];
    return p.used && p.valid ? &p : nullptr;
}

QColor point_colour(const Figure& f, const FigurePoint& p) {
    // Grey takes precedence over highlight, and highlight over the point's own colour.
    if (p.grey) return kGrey;
    if (p.highlight) return f.highlight_colour;
    return p.colour;
}

// A point is drawn, with its name, only where it lies on the surface (a
// view that was zoomed or moved may leave it outside).
bool point_drawn(const Figure& f, const FigurePoint& p) {
    // A negative dot size or a name of kNoName keeps the point, and therefore its name, off the
    // surface.
    return p.used && p.dot_size >= 0 && p.name != kNoName && p.valid && !p.not_drawn &&
           QRectF(0, 0, f.surface_width, f.surface_height).contains(p.surface);
}

void draw_curves(const Figure& f, Surface::Canvas& canvas) {
    QPainter& painter = canvas.painter();
    for (int k = 1; k <= kMaxFigureFunctions; ++k) {
        const FigureFunction& fn = f.functions[static_cast<size_t>(k)];
        if (!fn.used || !fn.visible || fn.kind == FigureFunction::OwnPicture) continue;
        // Bevel joins: the vertices are close together, and round ones cost a
        // trigonometric call each.
        const QPen pen(fn.colour, fn.width, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin);
        // The pen is set once for every piece of this function.
        painter.setPen(pen);
        // What a pixel column can show, stroked a few segments at a time:
        // the rasteriser takes every edge of one stroke on every row the
        // stroke spans, so a long line that goes up and down many times costs
        // far more than its pixels. The short runs meet under their round caps.
        for (const QPolygonF& piece : curve_pieces(f, k)) {
            QPolygonF shown = reduce_to_pixel_columns(piece);
            // Consecutive runs share their end point: 40 points are drawn as points 0–16, 16–32
            // and 32–39.
            for (qsizetype i = 0; i + 1 < shown.size(); i += kStrokeRun)
                painter.drawPolyline(shown.constData() + i,
                                     static_cast<int>(std::min(kStrokeRun + 1, shown.size() - i)));
            // The whole reduced piece is recorded as one curve, tagged with its function slot.
            canvas.record(DrawnCurve{std::move(shown), fn.colour, fn.width, k});
        }
    }
}

void draw_segments(const Figure& f, Surface::Canvas& canvas) {
    QPainter& painter = canvas.painter();
    for (int i = 1; i <= f.segment_count; ++i) {
        const FigureSegment& seg = f.segments[static_cast<size_t>(i)];
        if (!seg.used || seg.hidden) continue;
        const FigurePoint* a = point(f, seg.a);
        const FigurePoint* b = point(f, seg.b);
        if (!a || !b) continue;
        QPolygonF line{a->surface, b->surface};
        const std::vector<QPolygonF> pieces =
            clip_polyline(line, QRectF(0, 0, f.surface_width, f.surface_height));
        if (pieces.empty()) continue;
        painter.setPen(QPen(seg.colour, seg.width, seg.style, Qt::FlatCap));
        painter.drawLine(pieces[0][0], pieces[0][1]);
        canvas.record(
            DrawnLine{pieces[0][0].toPoint(), pieces[0][1].toPoint(), seg.width, seg.colour});
        // The arrowhead is drawn only when the clipped end is within half a pixel of b, so b is on
        // the surface, and the segment is longer than a pixel, so the head has a direction.
        if (seg.arrow && QLineF(pieces[0][1], b->surface).length() < 0.5 &&
            QLineF(a->surface, b->surface).length() > 1) {
            // The arrowhead at end b, where that end lies on the surface.
            const QPolygon head =
                arrowhead_polygon(b->surface, a->surface, kSegmentArrowLength, kSegmentArrowAngle);
            painter.setPen(QPen(seg.colour, 1));
            painter.setBrush(seg.colour);
            painter.drawPolygon(head);
            painter.setBrush(Qt::NoBrush);
            canvas.record(DrawnPolygon{head, seg.colour, 1, true});
        }
    }
}

void draw_circles(const Figure& f, Surface::Canvas& canvas) {
    QPainter& painter = canvas.painter();
    painter.setBrush(Qt::NoBrush);
    for (int i = 1; i <= f.circle_count; ++i) {
        const FigureCircle& c = f.circles[static_cast<size_t>(i)];
        const FigurePoint* centre = point(f, c.centre);
        if (!c.used || !c.visible || !centre) continue;
        // Each axis's scale stretches its radius separately, so unequal scales give an ellipse;
        // radius 2 at 40 pixels per unit gives 80 pixels.
        const double rx = std::fabs(c.radius * f.axes[0].scale * f.pixels_per_unit);
        const double ry = std::fabs(c.radius * f.axes[1].scale * f.pixels_per_unit);
        // The negated test also skips radii that are NaN.
        if (!(rx < 1e6 && ry < 1e6)) continue;
        painter.setPen(QPen(c.colour, c.width));
        painter.drawEllipse(centre->surface, rx, ry);
        canvas.record(DrawnCircle{centre->surface, rx, ry, c.colour, c.width});
    }
}

void draw_dots(const Figure& f, Surface::Canvas& canvas) {
    QPainter& painter = canvas.painter();
    for (int i = 1; i <= f.point_count; ++i) {
        const FigurePoint& p = f.points[static_cast<size_t>(i)];
        if (!point_drawn(f, p)) continue;
        const QColor c = point_colour(f, p);
        if (p.open) {
            // A ring on white, in the point's colour.
            painter.setPen(QPen(c, 2));
            painter.setBrush(Qt::white);
        } else {
            // A filled dot gets an outline darkened by a factor of 140.
            painter.setPen(QPen(c.darker(140), 1));
            painter.setBrush(c);
        }
        painter.drawEllipse(p.surface, p.dot_size, p.dot_size);
        canvas.record(DrawnPoint{p.surface, p.dot_size, c, p.name, !p.open});
    }
    painter.setBrush(Qt::NoBrush);
}

void draw_shading(const Figure& f, Surface::Canvas& canvas) {
    QPolygonF triangle;
    for (int slot : f.shaded) {
        const FigurePoint* p = point(f, slot);
        // When any of the three points is unusable, the shading is left out entirely.
        if (!p) return;
        triangle << p->surface;
    }
    QPainter& painter = canvas.painter();
    painter.setPen(QPen(kGrey, 1));
    painter.setBrush(QBrush(kGrey, Qt::DiagCrossPattern));
    painter.drawPolygon(triangle);
    painter.setBrush(Qt::NoBrush);
    canvas.record(DrawnPolygon{triangle.toPolygon(), kGrey, 1, true});
}

void draw_names(const Figure& f, Surface& s, int label_size) {
    for (int i = 1; i <= f.point_count; ++i) {
        const FigurePoint& p = f.points[static_cast<size_t>(i)];
        if (!point_drawn(f, p) || !p.name_shown) continue;
        LabelFont font(s, label_size, point_colour(f, p));
        // text2 follows the name after one space.
        const QString text = p.text2.isEmpty() ? p.name : p.name + QLatin1Char(' ') + p.text2;
        const int gap = p.dot_size + 3;
        // The name sits up and to the right of the dot, clear of it by 3 pixels.
        write_label_inside(s,
                           QPoint(static_cast<int>(p.surface.x()) + gap,
                                  static_cast<int>(p.surface.y()) - gap - s.text_height() + 4),
                           text);
    }
    for (int i = 1; i <= f.segment_count; ++i) {
        const FigureSegment& seg = f.segments[static_cast<size_t>(i)];
        const FigurePoint* a = point(f, seg.a);
        const FigurePoint* b = point(f, seg.b);
        if (!seg.used || seg.hidden || seg.label == kNoName || seg.label.isEmpty() || !a || !b)
            continue;
        LabelFont font(s, label_size, seg.colour);
        // The segment label is written just below and to the right of the midpoint.
        const QPointF m = (a->surface + b->surface) / 2;
        write_label_inside(s, QPoint(static_cast<int>(m.x()) + 4, static_cast<int>(m.y()) + 2),
                           seg.label);
    }
}

}  // namespace

std::vector<QPolygonF> curve_pieces(const Figure& f, int slot) {
    const FigureFunction& fn = f.functions[static_cast<size_t>(slot)];
    FunctionEvaluator evaluator(f);
    if (!evaluator.prepare(slot)) return {};
    // Parametric and polar curves run over their own parameter range; a graph runs over the first
    // axis's window.
    double t0 = fn.t_min, t1 = fn.t_max;
    if (fn.kind == FigureFunction::Graph) {
        t0 = f.axes[0].lo;
        t1 = f.axes[0].hi;
    }
    const bool log_x = fn.kind == FigureFunction::Graph && f.axes[0].logarithmic;
    if (log_x) {
        // On a logarithmic first axis, sampling runs over log10 of the window, and values are
        // raised back to 10^t before evaluation, so the samples are spread evenly across the drawn
        // axis.
        t0 = std::log10(std::max(t0, 1e-5));
        t1 = std::log10(std::max(t1, 1e-5));
    }
    std::vector<double> params;
    std::vector<WorldPoint> world;
    const bool log_y = f.axes[1].logarithmic;
    const CurvePositions positions = [&](const double* t, size_t n, QPointF* out, bool* ok) {
        const double* at = t;
        if (log_x) {
            // params and world live outside the lambda, so each batch reuses their storage.
            params.assign(t, t + n);
            for (double& v : params)
                v = std::pow(10.0, v);
            at = params.data();
        }
        world.resize(n);
        evaluator.evaluate_many(slot, at, n, world.data(), ok);
        for (size_t i = 0; i < n; ++i) {
            // On a logarithmic second axis, values below 1e-5 are marked as failed, so the curve
            // breaks there.
            if (log_y && world[i].y < 1e-5) ok[i] = false;
            out[i] = world_to_surface_unclamped(f, world[i].x, world[i].y);
        }
    };
    return sample_curve(positions, t0, t1, clip_rect(f)).pieces;
}

void draw_figure(Figure& f, Surface& s, int label_size) {
    if (!has_content(f)) return;
    Surface::Batch batch(s);
    // The transform reads the surface size, so it is stored before the points are placed.
    f.surface_width = s.width();
    f.surface_height = s.height();
    place_all_points(f);
    {
        // This canvas is closed before text goes onto the surface, so the curves lie under every
        // label.
        Surface::Canvas canvas(s);
        if (f.coordinate_system) draw_grid_and_axes(f, canvas);
        draw_curves(f, canvas);
        draw_segments(f, canvas);
        draw_circles(f, canvas);
    }
    for (int k = 1; k <= kMaxFigureFunctions; ++k) {
        const FigureFunction& fn = f.functions[static_cast<size_t>(k)];
        // OwnPicture functions are drawn only when the figure has an own_picture callback.
        if (fn.used && fn.visible && fn.kind == FigureFunction::OwnPicture && f.own_picture)
            f.own_picture(f, s, k);
    }
    if (f.own_labels) f.own_labels(f, s, label_size);
    if (f.coordinate_system) draw_tick_labels(f, s, label_size);
    {
        Surface::Canvas canvas(s);
        draw_dots(f, canvas);
        if (f.shading) draw_shading(f, canvas);
    }
    draw_names(f, s, label_size);
}

}  // namespace cifrala
