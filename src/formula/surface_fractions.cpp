// Stacked fractions: style A (fixed offsets) and style B (centred).
#include <QtGlobal>
#include <algorithm>
#include <climits>
#include <cmath>

#include "formula/surface.h"
#include "util/format.h"

namespace cifrala {

namespace {

// Opposite signs, without forming the product (which may overflow).
bool negative_quotient(long long a, long long b) {
    // Comparing signs avoids a * b. A zero on either side gives false, so 0/−5 and −3/0 get no
    // minus.
    return a != 0 && b != 0 && ((a < 0) != (b < 0));
}

// "-49": a minus sign and digits only.
bool negative_number(const QString& text) {
    // "-" alone, "-3.5", "- 4" and "+4" all give false; only a minus followed by digits gives
    // true.
    if (text.size() < 2 || text.front() != QLatin1Char('-')) return false;
    for (qsizetype i = 1; i < text.size(); ++i)
        if (text[i] < QLatin1Char('0') || text[i] > QLatin1Char('9')) return false;
    return true;
}

}  // namespace

void Surface::write_minus(int y_offset, int gap) {
    const QString minus = QStringLiteral("-");
    // The minus is written at the line's size, before any fraction shrinks the font; the cursor
    // moves even while measuring.
    if (!measure_only) text_at(cursor.x, cursor.y + y_offset, minus);
    cursor.x += text_width(minus) + gap;
}

void Surface::stack_a(const QString& top, const QString& bottom) {
    const FractionStyleA& st = style_.fraction;
    // Both parts are measured and drawn in the shrunk font; the cursor advance below uses these
    // shrunk widths.
    const int applied = shrink_font(st.shrink);
    const int wn = text_width(top);
    const int wd = text_width(bottom);
    const int x = cursor.x;
    const int y = cursor.y;
    // The height of the top is added to the bottom and bar offsets only when offsets_from_height
    // is set.
    const int h = st.offsets_from_height ? text_height(top) : 0;
    // The wider part sets the bar, and the narrower part is centred. With wn 30 and wd 50, the top
    // goes at x + 10, the bar runs from x to x + 50, and x advances by 50 + gap_after.
    const bool narrow_top = wn < wd;
    const int top_y = y + (narrow_top ? st.top_offset_narrow : st.top_offset);
    const int bottom_y = y + h + (narrow_top ? st.bottom_offset_narrow : st.bottom_offset);
    const int bar_y = y + h + st.bar_offset;
    int w = 0;
    // mark is taken before drawing, so the recorded fraction encloses exactly these two texts and
    // the bar.
    const size_t mark = display_.size();
    if (!measure_only) {
        // This pen width is not set back afterwards.
        if (st.offsets_from_height) set_pen_width(2);
        if (narrow_top) {
            text_at(x + (wd - wn) / 2, top_y, top);
            text_at(x, bottom_y, bottom);
            line(x, bar_y, x + wd, bar_y);
        } else {
            text_at(x, top_y, top);
            text_at(x + (wn - wd) / 2, bottom_y, bottom);
            if (st.wide_bar) {
                line(x - 1, bar_y, x + wn + 1, bar_y);
            } else {
                line(x, bar_y, x + wn, bar_y);
            }
        }
    }
    record(DrawnFraction{top, bottom, {}, {}, {}, y}, mark);
    w = narrow_top ? wd : wn;
    restore_font(applied);
    cursor.x += w + st.gap_after;
}

void Surface::breuk(int a, int b) {
    Batch batch(*this);
    const FractionStyleA& st = style_.fraction;
    if (st.sign == FractionStyleA::FromProduct) {
        if (negative_quotient(a, b)) write_minus(st.sign_y, st.sign_gap);
        // Magnitudes are taken after widening to long long, so INT_MIN has a positive form.
        stack_a(int_text(std::llabs(a)), int_text(std::llabs(b)));
        return;
    }
    // Otherwise the texts keep their signs and breuktxt decides where a minus goes.
    breuktxt(int_text(a), int_text(b));
}

void Surface::breuktxt(const QString& top, const QString& bottom) {
    Batch batch(*this);
    const FractionStyleA& st = style_.fraction;
    // The sign of a negative number goes in front at the line's size, as
    // breuk() writes it, not small in the numerator.
    const bool signed_number = st.sign == FractionStyleA::FromProduct && negative_number(top);
    // With FromTopText, any leading '-' is moved in front. With FromProduct, only a plain negative
    // number such as "-49" is moved; "-x" stays in the numerator.
    if ((st.sign == FractionStyleA::FromTopText && top.startsWith(QLatin1Char('-'))) ||
        signed_number) {
        write_minus(st.sign_y, st.sign_gap);
        stack_a(top.mid(1), bottom);
        return;
    }
    stack_a(top, bottom);
}

void Surface::breuk_abc(int a, int b, int c) {
    Batch batch(*this);
    // A whole part of 0 is left out; otherwise 5 pixels separate it from the fraction.
    if (a != 0) {
        my_textout(int_text(a));
        cursor.x += 5;
    }
    breuk(b, c);
}

void Surface::breuk_real(double top, double bottom) {
    // This returns before the Batch exists, so nothing is drawn or reported. Both signs are
    // dropped below.
    if (std::fabs(top) < 0.00001) return;
    Batch batch(*this);
    const QString t = format_real(std::fabs(top));
    const QString b = format_real(std::fabs(bottom));
    // The test is on the formatted text, so any bottom that formats as "1" writes only the top, at
    // the line's size.
    if (b == QLatin1String("1")) {
        my_textout(t);
    } else {
        stack_a(t, b);
    }
}

int Surface::breuk_b(int a, int b) {
    // INT_MAX also reaches negative_quotient as a positive bottom, so the sign then follows a
    // alone.
    const bool empty = b == INT_MAX;
    return breuktxt_b(int_text(std::llabs(a)), empty ? QString() : int_text(std::llabs(b)),
                      negative_quotient(a, b), empty);
}

int Surface::breuktxt_b(const QString& top, const QString& bottom, bool negative,
                        bool empty_bottom) {
    Batch batch(*this);
    const FractionStyleB& st = style_.fraction_b;
    const int x0 = cursor.x;
    int minus_width = 0;
    if (negative) {
        const QString minus = QStringLiteral("-");
        minus_width = text_width(minus);
        if (!measure_only) text_at(cursor.x, cursor.y + st.sign_offset, minus);
        cursor.x += minus_width + 2;
    }
    const int applied = shrink_font(st.shrink);
    const int wt = text_width(top);
    // An empty bottom is measured as 14 blanks, so the bar still has a width.
    const int wb = text_width(empty_bottom ? QString(14, QLatin1Char(' ')) : bottom);
    const int d = std::max(wt, wb);
    const size_t mark = display_.size();
    if (!measure_only) {
        text_at(cursor.x + (d - wt) / 2, cursor.y + st.top_offset, top);
        if (!empty_bottom) text_at(cursor.x + (d - wb) / 2, cursor.y + st.bottom_offset, bottom);
        // A pen_during or pen_after of 0 leaves the pen as it is.
        if (st.pen_during > 0) set_pen_width(st.pen_during);
        line(cursor.x, cursor.y + st.bar_offset, cursor.x + d, cursor.y + st.bar_offset);
        if (st.pen_after > 0) set_pen_width(st.pen_after);
    }
    record(DrawnFraction{top, empty_bottom ? QString() : bottom, {}, {}, {}, cursor.y}, mark);
    restore_font(applied);
    cursor.x = x0;
    // The cursor goes back to x0, and the caller continues from the returned x. With x0 100, a
    // minus of width 10, d 40 and extra_gap 3, the parts start at 112 and the result is 158.
    return x0 + d + 5 + minus_width + st.extra_gap;
}

}  // namespace cifrala
