#pragma once
// A row of option buttons in a group whose room is fixed: where the captions
// of the language shown would not fit, they are written smaller, point by
// point down to 6, until the row fits the group's width.
#include <QString>
#include <initializer_list>

class QAbstractButton;
class QWidget;

namespace cifrala {

void fit_row_captions(QWidget* group, std::initializer_list<QAbstractButton*> buttons,
                      const QString& family, int points);

}  // namespace cifrala
