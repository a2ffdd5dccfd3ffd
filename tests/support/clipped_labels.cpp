#include "support/clipped_labels.h"

#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QRadioButton>
#include <QWidget>

namespace cifrala::testing {

namespace {

QString named(const QWidget& w, const QString& text) {
    return w.objectName() + QStringLiteral(": ") + text;
}

}  // namespace

QStringList clipped_labels(QWidget& window) {
    // A window that was never shown has not laid out its rows yet.
    for (QLayout* l : window.findChildren<QLayout*>())
        l->activate();
    QStringList out;
    for (const QLabel* l : window.findChildren<QLabel*>()) {
        if (!l->isVisibleTo(&window) || l->text().trimmed().isEmpty()) continue;
        if (l->hasScaledContents() || !l->pixmap().isNull()) continue;
        // What the text needs beside the label's frame, margins and indent.
        const bool cut = l->wordWrap() ? l->heightForWidth(l->width()) > l->height()
                                       : l->sizeHint().width() > l->width();
        if (cut) out << named(*l, l->text());
    }
    // The captions beside a radio button or a check box are labels as well.
    for (const QAbstractButton* b : window.findChildren<QAbstractButton*>()) {
        if (!qobject_cast<const QRadioButton*>(b) && !qobject_cast<const QCheckBox*>(b)) continue;
        if (!b->isVisibleTo(&window) || b->text().trimmed().isEmpty()) continue;
        if (b->sizeHint().width() > b->width()) out << named(*b, b->text());
    }
    return out;
}

}  // namespace cifrala::testing
