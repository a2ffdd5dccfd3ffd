#pragma once
// The explanation card a window shows beside its exercise, in what the
// render mode writes: drawn on the explanation window's surface without
// showing that window, its lines as they read and its size in the JSON
// ("card": the lines, "card_topic", "card_width", "card_height").
#include <QJsonObject>
#include <QVariantMap>

namespace cifrala {

// Draws card `topic` for these exercise values; false when there is none.
bool paint_explanation_card(int topic, const QVariantMap& values);
// Adds the card's description; nothing when there is no card.
void add_explanation_card(QJsonObject& o, int topic, const QVariantMap& values);

}  // namespace cifrala
