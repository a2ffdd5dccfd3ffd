/*
 * Writes the pieces of a quadratic inequality on a Surface: numbers, signed terms, the parabola,
 * the line, the whole inequality or equation, a name with a subscript, and open intervals. Signed
 * terms carry their own spaced sign, so callers chain write_term after a leading term. Open
 * intervals are plain text when language_index is 1. Otherwise they are drawn with pen-drawn angle
 * brackets, and with arrows for an infinite end, each sign advancing the cursor by its own width.
 */
#include "practice/inequalities/inequality_writing.h"

#include <cmath>
#include <cstdlib>

#include "formula/font_map.h"
#include "formula/surface.h"
#include "text/language.h"
#include "util/format.h"

namespace cifrala {

namespace {

// Gap in pixels before each drawn sign, and the pen width of the signs.
constexpr int kSignGap = 3;
constexpr int kSignPen = 2;

}  // namespace

// Integer arguments convert to double and go through the same full-precision formatting.
QString number_text(double v) {
    return format_real_full(v);
}

void write_term(Surface& s, int k, bool x_term) {
    // A zero term writes nothing. Example: k = -1 with an x term gives " - x", and k = 3 without
    // one gives " + 3".
    if (k == 0) return;
    const QString sign = k > 0 ? QStringLiteral(" + ") : QStringLiteral(" - ");
    const int m = std::abs(k);
    if (x_term) {
        s.my_textout(sign + (m == 1 ? QString() : number_text(m)) + QStringLiteral("x"));
    } else {
        s.my_textout(sign + number_text(m));
    }
}

void write_parabola(Surface& s, const InequalityExercise& e) {
    // A leading 1 or -1 drops the digit. Example: a = 2, b = -1, c = 0 gives "2x² - x".
    if (e.a == 1) {
        s.my_textout(QStringLiteral("x"));
    } else if (e.a == -1) {
        s.my_textout(QStringLiteral("-x"));
    } else {
        s.my_textout(number_text(e.a) + QStringLiteral("x"));
    }
    s.in_de_machttxt(QStringLiteral("2"));
    write_term(s, e.b, true);
    write_term(s, e.c, false);
}

void write_line(Surface& s, int slope, int intercept) {
    // A constant line writes its intercept alone: -4 gives "- 4" and 0 gives "0". Slope -1 with
    // intercept 3 gives "-x + 3".
    if (slope == 0) {
        if (intercept < 0) {
            s.my_textout(QStringLiteral("- ") + number_text(std::abs(intercept)));
        } else {
            s.my_textout(number_text(intercept));
        }
        return;
    }
    if (slope == 1) {
        s.my_textout(QStringLiteral("x"));
    } else if (slope == -1) {
        s.my_textout(QStringLiteral("-x"));
    } else {
        s.my_textout(number_text(slope) + QStringLiteral("x"));
    }
    write_term(s, intercept, false);
}

void write_inequality(Surface& s, const InequalityExercise& e, bool equation) {
    write_parabola(s, e);
    // With equation set, " = " replaces the relation whatever e.less holds; worker step 2 uses
    // this.
    s.my_textout(equation ? QStringLiteral(" = ")
                 : e.less ? QStringLiteral(" < ")
                          : QStringLiteral(" > "));
    write_line(s, e.s, e.n);
}

void write_with_index(Surface& s, const QString& name, const QString& sub, int shrink, int drop) {
    s.my_textout(name);
    Surface::Batch batch(s);
    const int line_y = s.cursor.y;
    // The subscript font is shrink smaller but at least size 1, and is drawn drop pixels below the
    // line's top.
    const int size = std::max(1, s.font_size() - shrink);
    const QFont font = make_font(s.font_family(), size, s.bold());
    const QFontMetrics m(font);
    const int width = m.horizontalAdvance(sub);
    if (!s.measure_only) {
        Surface::Canvas canvas(s);
        QPainter& p = canvas.painter();
        p.setFont(font);
        p.setPen(s.font_colour());
        const QRect cell(s.cursor.x, line_y + drop, width, m.height());
        p.drawText(QPoint(cell.x(), cell.y() + m.ascent()), sub);
        // Read with the line it stands on, not as a line of its own.
        canvas.record(DrawnText{sub, QPoint(s.cursor.x, line_y), size, s.font_colour(), s.bold(),
                                s.font_family(), cell});
    }
    // The cursor advances by the subscript's measured width even in measure_only, so measuring and
    // drawing lay the line out alike.
    s.cursor.x += width;
}

void open_bracket(Surface& s) {
    s.cursor.x += kSignGap;
    s.set_pen(kSignPen, Qt::black);
    const int x = s.cursor.x, y = s.cursor.y, h = s.text_height();
    // An angle opening right, from (x+8, y+2) through (x, y+h/2+4) to (x+8, y+h+4); with a text
    // height of 20 the points are at y+2, y+14 and y+24. Together with the gap the cursor moves 13
    // pixels.
    s.polyline(
        QPolygon({QPoint(x + 8, y + 2), QPoint(x, y + h / 2 + 4), QPoint(x + 8, y + h + 4)}));
    s.cursor.x += 10;
}

void closing_bracket(Surface& s) {
    s.cursor.x += kSignGap;
    s.set_pen(kSignPen, Qt::black);
    const int x = s.cursor.x, y = s.cursor.y, h = s.text_height();
    s.polyline(QPolygon({QPoint(x, y + 2), QPoint(x + 8, y + h / 2 + 4), QPoint(x, y + h + 4)}));
    s.cursor.x += 10;
}

void left_arrow(Surface& s) {
    s.cursor.x += kSignGap;
    s.set_pen(kSignPen, Qt::black);
    const int x = s.cursor.x, m = s.cursor.y + s.text_height() / 2;
    // A 25-pixel shaft 2 pixels below mid-height, with two 10-pixel strokes forming the head at
    // the left end; the cursor moves 33 pixels in all.
    s.polyline(QPolygon({QPoint(x + 25, m + 2), QPoint(x, m + 2), QPoint(x + 10, m - 8)}));
    s.line(x, m + 2, x + 10, m + 12);
    s.cursor.x += 30;
}

void right_arrow(Surface& s) {
    s.cursor.x += kSignGap;
    s.set_pen(kSignPen, Qt::black);
    const int x = s.cursor.x, m = s.cursor.y + s.text_height() / 2;
    s.polyline(QPolygon({QPoint(x, m + 2), QPoint(x + 25, m + 2), QPoint(x + 15, m - 8)}));
    s.line(x + 25, m + 2, x + 15, m + 12);
    s.cursor.x += 30;
}

void write_open_interval(Surface& s, double lo, double hi) {
    // Written as text, for example (-∞, -3), with infinite ends shown as -∞ and ∞.
    if (language_index == 1) {
        const QString minus_infinity = QStringLiteral("-∞"), infinity = QStringLiteral("∞");
        s.my_textout(QStringLiteral("(") + (std::isinf(lo) ? minus_infinity : number_text(lo)) +
                     QStringLiteral(", ") + (std::isinf(hi) ? infinity : number_text(hi)) +
                     QStringLiteral(")"));
        return;
    }
    open_bracket(s);
    // Example: lo = -∞ and hi = -3 draw the bracket, the left arrow and an extra gap, then " ; "
    // and "-3", then the closing bracket.
    if (std::isinf(lo)) {
        left_arrow(s);
        s.cursor.x += kSignGap;
    } else {
        s.my_textout(number_text(lo));
    }
    s.my_textout(QStringLiteral(" ; "));
    if (std::isinf(hi)) {
        right_arrow(s);
    } else {
        s.my_textout(number_text(hi));
    }
    closing_bracket(s);
}

}  // namespace cifrala
