/*
 * Shared helpers for drawing graphs and building them. A builder calls set_window first for the
 * windows, grid steps and fit, then fills numbered slots of the figure with add_curve_point,
 * add_anchor and add_dashed_line. draw_graph clears the surface, draws the figure and then runs
 * the optional decorate callback, so labels sit on top and read the figure's current points.
 * graph_json lists the same content as world coordinates.
 */
#include "drawing/graphs/graph_drawing.h"

#include <QJsonArray>
#include <algorithm>
#include <cmath>

#include "drawing/engine/draw_figure.h"
#include "drawing/engine/function_evaluator.h"
#include "drawing/engine/navigation.h"
#include "drawing/engine/transform.h"
#include "expr/expression.h"
#include "text/language.h"
#include "text/messages.h"
#include "util/format.h"

namespace cifrala {

namespace {
constexpr int kVertexLetter = 4643;
constexpr int kVertexSubscript = 4644;
}  // namespace

void draw_graph(GraphDrawing& g, Surface& s) {
    // The batch is held for the whole function, so clearing, the figure and the labels happen
    // under one batch.
    Surface::Batch batch(s);
    s.clearimage();
    draw_figure(g.figure, s, g.label_size);
    if (g.decorate) g.decorate(g.figure, s);
}

QJsonObject graph_json(const GraphDrawing& g) {
    const Figure& f = g.figure;
    QJsonArray curves, points, segments;
    // Function slots are read from 1 to kMaxFigureFunctions; slot 0 is never exported.
    for (int i = 1; i <= kMaxFigureFunctions; ++i) {
        const FigureFunction& fn = f.functions[static_cast<size_t>(i)];
        if (!fn.used || !fn.visible) continue;
        curves.append(
            QJsonObject{{QStringLiteral("function"), i}, {QStringLiteral("text"), fn.texts[0]}});
    }
    for (const FigurePoint& p : f.points) {
        if (!p.used || !p.valid || p.not_drawn || p.name == kNoName) continue;
        points.append(QJsonObject{{QStringLiteral("name"), p.name},
                                  {QStringLiteral("x"), p.x},
                                  {QStringLiteral("y"), p.y}});
    }
    for (const FigureSegment& s : f.segments) {
        if (!s.used || s.hidden) continue;
        // Endpoints are read even from anchors that are not drawn, so asymptotes and solution
        // bands still export their coordinates.
        const FigurePoint& a = f.points[static_cast<size_t>(s.a)];
        const FigurePoint& b = f.points[static_cast<size_t>(s.b)];
        segments.append(QJsonObject{{QStringLiteral("from"), QJsonArray{a.x, a.y}},
                                    {QStringLiteral("to"), QJsonArray{b.x, b.y}},
                                    {QStringLiteral("colour"), s.colour.name()},
                                    {QStringLiteral("width"), s.width}});
    }
    return {{QStringLiteral("curves"), curves},
            {QStringLiteral("points"), points},
            {QStringLiteral("segments"), segments}};
}

QString coefficient_text(double v) {
    return format_real_full(v);
}

QString curve_text(QString text, QChar var) {
    normalise_expression(text, var, var);
    return text;
}

void set_window(Figure& f, QSize size, double x_lo, double x_hi, double y_lo, double y_hi,
                double margin) {
    // An empty, reversed or NaN range becomes two units wide: lo = hi = 3 gives 3 to 5.
    if (!(x_hi > x_lo)) x_hi = x_lo + 2;
    if (!(y_hi > y_lo)) y_hi = y_lo + 2;
    f.axes[0].lo = x_lo;
    f.axes[0].hi = x_hi;
    f.axes[1].lo = y_lo;
    f.axes[1].hi = y_hi;
    // At least one pixel is stored, so a zero-sized surface never gives a zero size.
    f.surface_width = std::max(1, size.width());
    f.surface_height = std::max(1, size.height());
    choose_steps(f);
    fit_window(f, size.width(), size.height(), margin);
}

void y_window_around(const std::vector<double>& values, double& lo, double& hi) {
    lo = 0;
    hi = 0;
    for (double v : values) {
        if (!std::isfinite(v)) continue;
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    // The padding is at least 1: values {2, 5} give -1 to 6, {0, 40} give -4 to 44, and no finite
    // values give -1 to 1.
    const double pad = std::max(1.0, (hi - lo) * 0.1);
    lo -= pad;
    hi += pad;
}

void y_window_of_curves(const std::vector<QString>& texts, double x_lo, double x_hi,
                        std::vector<double> extra, double& lo, double& hi, QChar var) {
    // The curve is sampled at 41 evenly spaced x values including both ends; a sample that fails
    // to evaluate adds nothing. extra is taken by value, so the caller's vector is left unchanged.
    constexpr int kSteps = 40;
    for (const QString& text : texts) {
        for (int i = 0; i <= kSteps; ++i) {
            double y = 0;
            if (curve_value(text, x_lo + (x_hi - x_lo) * i / kSteps, y, var)) extra.push_back(y);
        }
    }
    y_window_around(extra, lo, hi);
}

bool curve_value(const QString& text, double x, double& y, QChar var) {
    // The same variable and the same x are passed for both slots of the evaluator, so the text is
    // read as a function of var alone.
    const Evaluation e = evaluate_expression(var, var, text, x, x);
    y = e.value;
    return e.ok();
}

void add_curve_point(Figure& f, int slot, const QString& name, int curve, double x) {
    WorldPoint w;
    const bool ok = evaluate_function(f, curve, x, w);
    // If the curve cannot be evaluated at x, the point gets a NaN y.
    add_point(f, slot, name, x, ok ? w.y : std::nan(""));
    FigurePoint& p = f.points[static_cast<size_t>(slot)];
    p.on_function = curve;
    // Curve points glide along their function by default; builders switch this off for fixed
    // points such as intersections.
    p.glides = true;
}

void add_anchor(Figure& f, int slot, double x, double y) {
    add_point(f, slot, kNoName, x, y);
    FigurePoint& p = f.points[static_cast<size_t>(slot)];
    p.kind = FigurePoint::Computed;
    // Anchors are Computed, so they cannot be picked for dragging, and they are never drawn.
    p.not_drawn = true;
}

void add_dashed_line(Figure& f, int slot, int a, int b, const QColor& colour) {
    add_segment(f, slot, a, b);
    FigureSegment& s = f.segments[static_cast<size_t>(slot)];
    s.colour = colour;
    s.style = Qt::DashLine;
}

QString coordinates_text(double x, double y) {
    // English writes a comma between the coordinates.
    const QString between = language_index == 1 ? QStringLiteral(", ") : QStringLiteral(";");
    return QStringLiteral("(") + format_real(x) + between + format_real(y) + QStringLiteral(")");
}

QString vertex_letter() {
    return msg(kVertexLetter);
}

QString vertex_subscript() {
    return msg(kVertexSubscript);
}

}  // namespace cifrala
