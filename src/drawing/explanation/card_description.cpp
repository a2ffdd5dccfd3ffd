/*
 * Draws an explanation card offscreen on the shared explanation window, then reports the result as
 * a copied image or as JSON. card_picture and card_description both call paint_card_offscreen
 * first and then read that window's surface. card_description adds the text lines and drawn items
 * and, for a graph card, figure_json of its figure. figure_json reads the figure's function, point
 * and segment tables, skips entries that are unused or hidden, and rounds world coordinates to a
 * millionth.
 */
#include "drawing/explanation/card_description.h"

#include <QJsonArray>
#include <cmath>

#include "drawing/cards/explanation_cards.h"
#include "drawing/engine/figure.h"
#include "drawing/explanation/tekening_form.h"
#include "expr/function_table.h"
#include "formula/display_json.h"
#include "formula/display_reader.h"

namespace cifrala {

namespace {

// World coordinates to a millionth; a point without a value is null.
QJsonValue world(double v) {
    // Infinity and NaN both become JSON null.
    if (!std::isfinite(v)) return QJsonValue();
    // For example, 0.12345678 becomes 123456.78, rounds to 123457 and comes back as 0.123457.
    return std::round(v * 1e6) / 1e6;
}

// A curve's text as the engine holds it, with its function codes written as
// their names again, so that it reads (and can be typed) as an expression.
QString readable(const QString& normalised) {
    QString out;
    for (QChar c : normalised) {
        // A character with a positive function code is replaced by that function's name; every
        // other character is copied unchanged.
        const int code = expr::char_code(c);
        out += code > 0 ? QString::fromLatin1(expr::code_name(code)) : QString(c);
    }
    return out;
}

QJsonArray world_point(const FigurePoint& p) {
    return QJsonArray{world(p.x), world(p.y)};
}

}  // namespace

bool paint_card_offscreen(int topic, const QVariantMap& values) {
    const ExplanationCard* card = find_explanation_card(topic);
    if (!card || !card->paint) return false;
    // Every card paints on the one explanation window, which is created on first use, so each call
    // overwrites what the previous call drew there.
    card->paint(*explanation_window(), CardRequest{topic, values});
    return true;
}

QImage card_picture(int topic, const QVariantMap& values) {
    if (!paint_card_offscreen(topic, values)) return {};
    // copy() detaches the picture from the surface image, which the next card painting will
    // change.
    return explanation_window()->surface().image().copy();
}

QJsonObject card_description(int topic, const QVariantMap& values) {
    if (!paint_card_offscreen(topic, values)) return {};
    TtekeningForm& w = *explanation_window();
    const Surface& s = w.surface();
    QJsonObject o{
        {QStringLiteral("topic"), topic},
        {QStringLiteral("width"), s.width()},
        {QStringLiteral("height"), s.height()},
        {QStringLiteral("values"), QJsonObject::fromVariantMap(values)},
        {QStringLiteral("lines"), QJsonArray::fromStringList(read_line_texts(s.display()))},
        {QStringLiteral("items"), figure_items_json(s.display())}};
    // graph() returns null unless the card drew a graph, so only graph cards get a "graph" key.
    if (const GraphDrawing* g = w.graph())
        o.insert(QStringLiteral("graph"), figure_json(g->figure));
    return o;
}

QJsonObject figure_json(const Figure& f) {
    QJsonArray curves, points, segments;
    // Indices run from 1 up to and including the count; slot 0 is never read.
    for (int i = 1; i <= f.function_count; ++i) {
        const FigureFunction& c = f.functions[static_cast<size_t>(i)];
        if (!c.used || !c.visible) continue;
        curves.append(QJsonObject{{QStringLiteral("function"), i},
                                  {QStringLiteral("text"), readable(c.texts[0])},
                                  {QStringLiteral("variable"), QString(c.var1)},
                                  {QStringLiteral("colour"), c.colour.name()}});
    }
    for (int i = 1; i <= f.point_count; ++i) {
        const FigurePoint& p = f.points[static_cast<size_t>(i)];
        if (!p.used) continue;
        // A point counts as drawn only when it is not marked not_drawn and its name differs from
        // kNoName.
        points.append(QJsonObject{{QStringLiteral("name"), p.name.trimmed()},
                                  {QStringLiteral("x"), world(p.x)},
                                  {QStringLiteral("y"), world(p.y)},
                                  {QStringLiteral("drawn"), !p.not_drawn && p.name != kNoName},
                                  {QStringLiteral("on_curve"), p.on_function},
                                  {QStringLiteral("colour"), p.colour.name()}});
    }
    for (int i = 1; i <= f.segment_count; ++i) {
        const FigureSegment& s = f.segments[static_cast<size_t>(i)];
        if (!s.used || s.hidden) continue;
        segments.append(
            QJsonObject{{QStringLiteral("from"), world_point(f.points[static_cast<size_t>(s.a)])},
                        {QStringLiteral("to"), world_point(f.points[static_cast<size_t>(s.b)])},
                        {QStringLiteral("dashed"), s.style != Qt::SolidLine},
                        {QStringLiteral("colour"), s.colour.name()},
                        {QStringLiteral("width"), s.width}});
    }
    // The first axis's range comes first, then the second's, giving [x_lo, x_hi, y_lo, y_hi].
    return QJsonObject{
        {QStringLiteral("window"), QJsonArray{world(f.axes[0].lo), world(f.axes[0].hi),
                                              world(f.axes[1].lo), world(f.axes[1].hi)}},
        {QStringLiteral("curves"), curves},
        {QStringLiteral("points"), points},
        {QStringLiteral("segments"), segments}};
}

}  // namespace cifrala
