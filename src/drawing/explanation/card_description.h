#pragma once
// The explanation card of an exercise as the render mode writes it: the
// card drawn offscreen (the window is not shown) from the values of the
// exercise, its picture, and what it shows as JSON. Any window whose
// exercise has a card can put it beside its worksheet this way.
#include <QImage>
#include <QJsonObject>
#include <QVariantMap>

namespace cifrala {

struct Figure;

// Draws the card of the topic on the explanation window's surface; false
// when the topic has no card.
bool paint_card_offscreen(int topic, const QVariantMap& values);

// The card's picture (null when the topic has no card).
QImage card_picture(int topic, const QVariantMap& values);

// The card as JSON, empty when the topic has no card:
//   "topic", "width", "height", "values" (what the card read),
//   "lines" (its lines as they read), "items" (the curves, points and
//   circles it drew, in surface pixels) and, for a graph card, "graph"
//   (figure_json: the figure in world coordinates).
QJsonObject card_description(int topic, const QVariantMap& values);

// A figure in world coordinates: "window" [x_lo, x_hi, y_lo, y_hi],
// "curves" [{"function", "text", "colour"}], "points" [{"name", "x", "y",
// "drawn", "colour"}] and "segments" [{"from": [x, y], "to": [x, y],
// "dashed", "colour", "width"}] (an asymptote is a dashed segment).
QJsonObject figure_json(const Figure& f);

}  // namespace cifrala
