/*
 * Puts the explanation card of a roots topic beside the worksheet in the window's picture and adds
 * the card to its JSON description. A card without a values callback, or one that fails to paint,
 * leaves the worksheet picture unchanged.
 */
#include "practice/roots/roots_card_picture.h"

#include <QPainter>
#include <algorithm>

#include "drawing/explanation/tekening_form.h"
#include "practice/common/card_description.h"

namespace cifrala {

namespace {

constexpr int kGap = 4;

}  // namespace

bool paint_card(const RootsCard& card) {
    return card.values && paint_explanation_card(card.topic, card.values());
}

QImage picture_beside(const QImage& left, const QImage& right) {
    QImage out(left.width() + kGap + right.width(), std::max(left.height(), right.height()),
               QImage::Format_RGB32);
    // The yellow fill shows in the gap between the two images and below the shorter one.
    out.fill(QColor(255, 255, 0));
    QPainter p(&out);
    p.drawImage(0, 0, left);
    p.drawImage(left.width() + kGap, 0, right);
    return out;
}

QImage picture_with_card(const QImage& worksheet, const RootsCard& card) {
    if (!paint_card(card)) return worksheet;
    return picture_beside(worksheet, explanation_window()->surface().image());
}

void add_card_description(QJsonObject& o, const RootsCard& card) {
    if (card.values) add_explanation_card(o, card.topic, card.values());
}

}  // namespace cifrala
