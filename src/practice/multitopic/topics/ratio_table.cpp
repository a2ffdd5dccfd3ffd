/*
 * Draws the percentages ratio table on a Surface, together with the arrows and fractions that go
 * with it. draw_ratio_table blanks the inside of the table and draws its lines. It then writes
 * each filled cell whose numerator is positive, shrinking the font cell by cell until the number
 * fits its column. draw_table_arrow draws a half ellipse between neighbouring columns of one row,
 * using the ends from arc_ends, and adds an arrowhead, a recorded DrawnArrow and a centred label.
 * write_real_fraction writes a sign and a stacked fraction at the cursor.
 */
#include "practice/multitopic/topics/ratio_table.h"

#include <QPolygon>
#include <cmath>
#include <numbers>

#include "formula/arrowhead.h"
#include "formula/surface.h"
#include "util/format.h"

namespace cifrala {

using namespace ratio_table_geometry;

namespace {

constexpr int kColumns = 3;
// kWidth is 450; arc_ends takes sixths, twelfths and thirds of it with integer division.
constexpr int kWidth = kColumns * kColumnWidth;
constexpr int kArcHeight = 100;
constexpr int kArcSegments = 32;

double real(const Rational& r) {
    return static_cast<double>(r.n) / static_cast<double>(r.d);
}

// The left and right end of the arrow between two columns of a row.
struct ArcEnds {
    int left, right;
};

ArcEnds arc_ends(int from, int to) {
    // Only the smaller cell number counts, so 1→2 and 2→1 share one arc. Example: cells 5 and 6
    // give (5 - 1) % 3 = 1, left = 100 + 150 + 75 - 37 + 10 = 298, right = 448; cells 1 and 2 give
    // 138 and 288.
    const int column = (std::min(from, to) - 1) % kColumns;  // 0: columns 1-2, 1: columns 2-3
    const int left = kLeft + column * kColumnWidth + kWidth / 6 - kWidth / 12 + (column ? 10 : 0);
    return {left, left + kWidth / 3};
}

}  // namespace

void draw_ratio_table(Surface& s, const RatioTable& t) {
    Surface::Batch batch(s);
    const int bottom = kTop + 2 * kRowHeight;
    // Covers both rows 2 pixels in from the outer edge, so earlier cell text is gone before the
    // cells are written again.
    s.fill_rect(QRect(kLeft + 2, kTop + 2, kWidth - 4, 2 * kRowHeight - 4), s.background());
    s.set_pen(3, Qt::black);
    s.line(kLeft, kTop + kRowHeight, kLeft + kWidth, kTop + kRowHeight);
    for (int c = 1; c < kColumns; ++c)
        s.line(kLeft + c * kColumnWidth, kTop, kLeft + c * kColumnWidth, bottom);
    const QColor colour = s.font_colour();
    for (int n = 1; n <= 6; ++n) {
        const std::optional<Rational>& v = t.cell(n);
        if (!v || v->n <= 0) continue;
        const bool percentage = n > kColumns;
        const QString text =
            format_real(real(*v)) + (percentage ? QStringLiteral(" %") : QString());
        // Example: cell 5 lies in column 1 of the lower row, so its text starts at x = 260, y =
        // 320.
        const int x = kLeft + ((n - 1) % kColumns) * kColumnWidth + kTextGap;
        const int y = kTop + (percentage ? kRowHeight : 0) + 2 * kTextGap;
        s.set_font_colour(n == t.asked ? QColor(Qt::red) : QColor(Qt::black));
        // A long number is written smaller, so that it stays in its column.
        int applied = 0;
        // Stops once the text fits or the font size reaches 8; applied sums what shrink_font
        // returned, so restore_font gives the next cell its original size.
        while (s.text_width(text) > kColumnWidth - 2 * kTextGap && s.font_size() > 8)
            applied += s.shrink_font(1);
        s.text_at(x, y, text);
        s.restore_font(applied);
    }
    s.set_font_colour(colour);
}

void draw_table_arrow(Surface& s, int from, int to, const QString& label) {
    Surface::Batch batch(s);
    // The display size from before anything is drawn goes to record together with the arrow.
    const size_t mark = s.display().size();
    const bool amounts = from <= kColumns;
    const ArcEnds e = arc_ends(from, to);
    // The box of the half ellipse: above the table for the amounts, below
    // it for the percentages.
    const int box_top = amounts ? kTop - kArcHeight / 2 : kTop + 2 * kRowHeight - kArcHeight / 2;
    const int edge = amounts ? kTop : kTop + 2 * kRowHeight;
    const double cx = (e.left + e.right) / 2.0, rx = (e.right - e.left) / 2.0;
    const double ry = kArcHeight / 2.0;
    QPolygon arc;
    for (int i = 0; i <= kArcSegments; ++i) {
        // The angle runs from 0 to π in 32 steps, so x moves from e.left to e.right and the offset
        // from the edge peaks at 50 in the middle. Example: amounts between columns 1 and 2 put
        // the middle point at (213, 150).
        const double a = std::numbers::pi * i / kArcSegments;
        const double dy = ry * std::sin(a);
        arc << QPoint(static_cast<int>(std::lround(cx - rx * std::cos(a))),
                      static_cast<int>(std::lround(edge + (amounts ? -dy : dy))));
    }
    s.set_pen(3, Qt::black);
    s.polyline(arc);
    const bool rightwards = from < to;
    const QPoint tip(rightwards ? e.right : e.left, edge);
    const int shaft_y = amounts ? box_top : box_top + kArcHeight;
    const QPoint tail(rightwards ? e.right - (amounts ? 14 : 18) : e.left + 14, shaft_y);
    s.filled_polygon(arrowhead_polygon(tip, tail), Qt::black);
    s.record(
        DrawnArrow{rightwards ? QPoint(e.left, edge) : QPoint(e.right, edge), tip, Qt::black, {}},
        mark);
    // Example: above the amounts the label stands at y = 100; below the percentages it stands at
    // 350 + 105 = 455.
    const int label_y = amounts ? box_top - 50 : box_top + 105;
    s.text_at((e.left + e.right - s.text_width(label)) / 2, label_y, label);
}

void write_real_fraction(Surface& s, double bottom, double top) {
    if (std::fabs(top) < 0.00001) return;
    Surface::Batch batch(s);
    // One minus is written when exactly one of the two is negative; the cursor is moved past it by
    // hand, and the numbers are then written without sign.
    if (top * bottom < 0) {
        s.my_textout(QStringLiteral("-"));
        s.cursor.x += s.text_width(QStringLiteral("-"));
    }
    const QString t = format_real(std::fabs(top));
    const QString b = format_real(std::fabs(bottom));
    // The test is on the formatted text, so any bottom that format_real writes as "1" drops the
    // fraction bar.
    if (b == QLatin1String("1")) {
        s.my_textout(t);
        return;
    }
    s.breuktxt(t, b);
}

}  // namespace cifrala
