// The explanation card of a multi-topic exercise in what the render mode
// writes: drawn on the explanation window's surface without showing the
// window, beside the worksheet in the picture, and in the description as
// "card_topic", "card_width", "card_height", "card" (its lines as they
// read), "card_values" (what the exercise offers the card) and, for a graph,
// "card_graph" with its curves, marked points and windows. Only exercises
// that offer values to their card get one.
#include <QJsonArray>
#include <QJsonObject>
#include <QPainter>
#include <algorithm>

#include "drawing/cards/explanation_cards.h"
#include "drawing/explanation/tekening_form.h"
#include "expr/function_table.h"
#include "formula/display_reader.h"
#include "practice/multitopic/diffketting_form.h"
#include "util/selection.h"

namespace cifrala {

namespace {

constexpr int kGap = 4;

// Paints the card of the current exercise; nullptr when it has none.
TtekeningForm* painted_card(const TopicWorker* worker) {
    if (!worker) return nullptr;
    const QVariantMap values = worker->explanation_values();
    if (values.isEmpty()) return nullptr;
    const ExplanationCard* card = find_explanation_card(selection.topic_code);
    if (!card || !card->paint) return nullptr;
    TtekeningForm* w = explanation_window();
    card->paint(*w, CardRequest{selection.topic_code, values});
    return w;
}

// A curve's text as the engine holds it, with its function codes written as
// their names again, so that it reads (and can be typed) as an expression.
QString readable(const QString& normalised) {
    QString out;
    for (QChar c : normalised) {
        const int code = expr::char_code(c);
        out += code > 0 ? QString::fromLatin1(expr::code_name(code)) : QString(c);
    }
    return out;
}

QJsonObject graph_description(const GraphDrawing& g) {
    const Figure& f = g.figure;
    QJsonArray curves, points;
    for (int i = 1; i <= kMaxFigureFunctions; ++i) {
        const FigureFunction& fn = f.functions[static_cast<size_t>(i)];
        if (!fn.used || !fn.visible) continue;
        curves.append(QJsonObject{{QStringLiteral("text"), readable(fn.texts[0])},
                                  {QStringLiteral("variable"), QString(fn.var1)},
                                  {QStringLiteral("colour"), fn.colour.name()}});
    }
    for (int i = 1; i <= f.point_count; ++i) {
        const FigurePoint& p = f.points[static_cast<size_t>(i)];
        if (!p.used || p.not_drawn || p.name == kNoName) continue;
        points.append(QJsonObject{{QStringLiteral("name"), p.name},
                                  {QStringLiteral("x"), p.x},
                                  {QStringLiteral("y"), p.y},
                                  {QStringLiteral("on_curve"), p.on_function},
                                  {QStringLiteral("text"), p.text2}});
    }
    return {{QStringLiteral("curves"), curves},
            {QStringLiteral("points"), points},
            {QStringLiteral("x_window"), QJsonArray{f.axes[0].lo, f.axes[0].hi}},
            {QStringLiteral("y_window"), QJsonArray{f.axes[1].lo, f.axes[1].hi}},
            {QStringLiteral("pi_labels"), f.pi_labels}};
}

}  // namespace

QImage TdiffkettingForm::picture() const {
    const QImage sheet = PracticeWindow::picture();
    const TtekeningForm* card = painted_card(topic_worker());
    if (!card) return sheet;
    const QImage right = card->surface().image();
    QImage out(sheet.width() + kGap + right.width(), std::max(sheet.height(), right.height()),
               QImage::Format_RGB32);
    out.fill(QColor(255, 255, 0));
    QPainter p(&out);
    p.drawImage(0, 0, sheet);
    p.drawImage(sheet.width() + kGap, 0, right);
    return out;
}

QJsonObject TdiffkettingForm::description() const {
    QJsonObject o = PracticeWindow::description();
    const TopicWorker* worker = topic_worker();
    TtekeningForm* card = painted_card(worker);
    if (!card) return o;
    const Surface& s = card->surface();
    o.insert(QStringLiteral("card_topic"), selection.topic_code);
    o.insert(QStringLiteral("card_width"), s.width());
    o.insert(QStringLiteral("card_height"), s.height());
    o.insert(QStringLiteral("card"), QJsonArray::fromStringList(read_line_texts(s.display())));
    o.insert(QStringLiteral("card_values"),
             QJsonObject::fromVariantMap(worker->explanation_values()));
    if (const GraphDrawing* g = card->graph())
        o.insert(QStringLiteral("card_graph"), graph_description(*g));
    return o;
}

}  // namespace cifrala
