/*
 * Draws the explanation card for a topic on the shared explanation window's surface, then copies
 * that surface's size and line texts into a JSON object.
 */
#include "practice/common/card_description.h"

#include <QJsonArray>

#include "drawing/cards/explanation_cards.h"
#include "drawing/explanation/tekening_form.h"
#include "formula/display_reader.h"

namespace cifrala {

bool paint_explanation_card(int topic, const QVariantMap& values) {
    // Topic 0 means "no card": the lookup is skipped and false is returned.
    if (topic == 0) return false;
    const ExplanationCard* c = find_explanation_card(topic);
    if (!c || !c->paint) return false;
    // The card is painted on the one shared explanation window. Its surface keeps the picture, and
    // add_explanation_card reads it straight after.
    c->paint(*explanation_window(), CardRequest{topic, values});
    return true;
}

void add_explanation_card(QJsonObject& o, int topic, const QVariantMap& values) {
    if (!paint_explanation_card(topic, values)) return;
    // The surface is read after the paint, so the size and lines belong to the card just drawn.
    const Surface& s = explanation_window()->surface();
    o.insert(QStringLiteral("card_topic"), topic);
    o.insert(QStringLiteral("card_width"), s.width());
    o.insert(QStringLiteral("card_height"), s.height());
    o.insert(QStringLiteral("card"), QJsonArray::fromStringList(read_line_texts(s.display())));
}

}  // namespace cifrala
