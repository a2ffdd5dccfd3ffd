/*
 * Writes card text through a TtekeningForm's surface. write_wrapped breaks a message into lines by
 * measured width, and write_card_number chooses between a whole number, a stacked fraction and a
 * mixed number, passing fractions to write_card_fraction. place_card moves the finished window
 * using keys from the exercise map. Every writer advances the surface cursor, so callers chain
 * them on one line and call newline themselves; write_wrapped is the exception and ends on a fresh
 * line at its starting x.
 */
#include "drawing/cards/card_text.h"

#include <QStringList>
#include <algorithm>

#include "drawing/explanation/tekening_form.h"
#include "util/format.h"
#include "util/rational.h"

namespace cifrala {

// Greedy fill: a word joins the current line unless the joined text would pass the right edge,
// which keeps kCopyButtonRoom free for the copy button. The left edge is the cursor's x at entry,
// so wrapped lines line up under the first.
void write_wrapped(TtekeningForm& w, const QString& text, double line) {
    Surface& s = w.surface();
    const int left = s.cursor.x;
    const int right = s.width() - TtekeningForm::kCopyButtonRoom;
    QString current;
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& word : words) {
        const QString tried = current.isEmpty() ? word : current + QLatin1Char(' ') + word;
        // The !current.isEmpty() test gives a single word wider than the line a line of its own,
        // instead of flushing an empty line before it.
        if (!current.isEmpty() && left + s.text_width(tried) > right) {
            w.my_textout_2(current);
            w.newline(line);
            s.cursor.x = left;
            current = word;
        } else {
            current = tried;
        }
    }
    if (!current.isEmpty()) w.my_textout_2(current);
    // The newline runs even for empty text, so a message without words still takes one line.
    w.newline(line);
    s.cursor.x = left;
}

void write_card_fraction(TtekeningForm& w, const QString& top, const QString& bottom) {
    Surface& s = w.surface();
    QString t = top;
    // A leading minus goes in front of the fraction bar, not into its numerator: top "-3", bottom
    // "4" writes "-" and then 3 over 4.
    if (t.startsWith(QLatin1Char('-'))) {
        w.my_textout_2(QStringLiteral("-"));
        t = t.mid(1);
    }
    // breuktxt returns the x after the fraction, and that x becomes the cursor.
    s.cursor.x = w.breuktxt(t, bottom);
}

void write_card_number(TtekeningForm& w, const Rational& v, bool mixed) {
    if (v.whole()) {
        w.my_textout_2(int_to_text(v.n));
        return;
    }
    // Works on the magnitude so the sign is written once, in front. Example: -7/3 with mixed
    // writes "-", then 2, then the fraction 1/3.
    const qint64 m = v.n < 0 ? -v.n : v.n;
    if (v.n < 0) w.my_textout_2(QStringLiteral("-"));
    // m > v.d means the size is above 1, so 2/3 stays a plain fraction even when mixed is asked.
    if (mixed && m > v.d) {
        w.my_textout_2(int_to_text(m / v.d));
        write_card_fraction(w, int_to_text(m % v.d), int_to_text(v.d));
        return;
    }
    write_card_fraction(w, int_to_text(m), int_to_text(v.d));
}

void place_card(TtekeningForm& w, const QVariantMap& values) {
    // Without a top value the window is left where it is.
    if (!values.contains(QStringLiteral("top"))) return;
    int top = values.value(QStringLiteral("top")).toInt();
    // Below the working written so far ("clear_below"), when the card fits
    // there above "bottom_limit".
    if (values.contains(QStringLiteral("clear_below"))) {
        const int below = values.value(QStringLiteral("clear_below")).toInt();
        const int limit = values.value(QStringLiteral("bottom_limit")).toInt();
        // The larger of the frame height and the surface height is used, so the fit test allows
        // for whichever is taller.
        const int height = std::max(w.frameGeometry().height(), w.surface().height());
        // The card only ever moves down. Example: top 100, clear_below 300, height 200 and
        // bottom_limit 600 give 300 + 200 ≤ 600, so top becomes 300; with a limit of 450 it stays
        // 100.
        if (below > top && below + height <= limit) top = below;
    }
    if (values.contains(QStringLiteral("left"))) {
        w.move(values.value(QStringLiteral("left")).toInt(), top);
    } else if (values.contains(QStringLiteral("right"))) {
        const int width = std::max(w.frameGeometry().width(), w.surface().width());
        // right is the window's right edge, so the wider of frame and surface is subtracted from
        // it; with neither left nor right the window does not move.
        w.move(values.value(QStringLiteral("right")).toInt() - width, top);
    }
}

}  // namespace cifrala
