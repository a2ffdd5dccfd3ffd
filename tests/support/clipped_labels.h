#pragma once
// Labels whose text does not fit them: wider than the label when it is
// written on one line, or higher when it wraps. Asked of every visible label
// of a window, so a caption cut off in either language shows up by name.
#include <QString>
#include <QStringList>

class QWidget;

namespace cifrala::testing {

// "objectName: text" of every label of `window`, visible in it, that cuts
// its text off (the window's rows laid out first).
QStringList clipped_labels(QWidget& window);

}  // namespace cifrala::testing
