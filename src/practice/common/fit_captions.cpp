/*
 * Shrinks the font of a row of buttons one point at a time until the group's preferred width fits
 * its actual width.
 */
#include "practice/common/fit_captions.h"

#include <QAbstractButton>
#include <QWidget>

#include "formula/font_map.h"

namespace cifrala {

void fit_row_captions(QWidget* group, std::initializer_list<QAbstractButton*> buttons,
                      const QString& family, int points) {
    for (int size = points;; --size) {
        const QFont font = make_font(family, size, false);
        for (QAbstractButton* b : buttons)
            b->setFont(font);
        // The test comes after setting the font, so the starting size is always applied. It stops
        // at 6 even if the row is still too wide: points 10 on a wide row tries 10, 9, 8, 7, 6 and
        // then stops.
        if (size <= 6 || group->sizeHint().width() <= group->width()) return;
    }
}

}  // namespace cifrala
