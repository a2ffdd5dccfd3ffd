/*
 * Draws a sign chart onto a Surface: the point labels go on a top row, the axis is placed just
 * below the lowest of them, and each row's signs are centred in the pieces between points while
 * its marks are centred on the points. The k points split the span from kSignChartLeft to
 * kSignChartRight into k + 1 equal gaps. A dashed vertical line at the pole runs down to the
 * bottom of the last row and skips every row that has a mark at the pole. The font size is
 * restored at the end and the cursor is left on the last row.
 */
#include "practice/multitopic/topics/sign_chart.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "formula/surface.h"
#include "practice/multitopic/formula_writer.h"

namespace cifrala {

namespace {

// The chart is written in this size, whatever the worksheet's font.
constexpr int kChartFont = 18;
// Vertical pixels between the axis and the first row, and between rows.
constexpr int kRowGap = 4;
// Dash length and the gap after it, so the pattern repeats every 10 pixels.
constexpr int kDash = 6;
constexpr int kDashGap = 4;

// The lowest pixel of what was drawn since `mark`.
int lowest_since(const Surface& s, size_t mark, int fallback) {
    // Starting from the fallback means that, when nothing was drawn since `mark`, the fallback
    // itself is returned.
    int lowest = fallback;
    const auto& items = s.display().items();
    for (size_t i = mark; i < items.size(); ++i)
        lowest = std::max(lowest, bounding_rect(items[i]).bottom());
    return lowest;
}

void centred_text(Surface& s, int x, int y, const QString& text) {
    // Shifting left by half the text width centres the text on x.
    s.text_at(x - s.text_width(text) / 2, y, text);
}

}  // namespace

void draw_sign_chart(Surface& s, const SignChart& chart, bool exact) {
    Surface::Batch batch(s);
    // Saved so that the worksheet's own size can be restored once the chart is drawn.
    const int before = s.font_size();
    s.set_font_size(kChartFont);
    const int k = static_cast<int>(chart.points.size());
    const auto point_x = [k](int i) {
        // With k = 3 the span of 800 is split into 4 gaps, so the points sit at 300, 500 and 700.
        return kSignChartLeft + (i + 1) * (kSignChartRight - kSignChartLeft) / (k + 1);
    };
    const auto piece_x = [&](int j) {
        // Piece j runs from point j-1 to point j, and the end pieces reach the chart's edges. With
        // k = 3, piece 0 is centred at 200 and piece 3 at 800.
        const int from = j == 0 ? kSignChartLeft : point_x(j - 1);
        const int to = j == k ? kSignChartRight : point_x(j);
        return (from + to) / 2;
    };

    FormulaWriter w(s);
    const int top = s.cursor.y;
    // Only items added after this mark are the labels, so lowest_since measures the labels alone.
    const size_t mark = s.display().size();
    for (int i = 0; i < k; ++i) {
        const Formula label = written(chart.points[static_cast<size_t>(i)], exact).formula;
        s.cursor.x = point_x(i) - w.width(label) / 2;
        // Every label starts on the same top line.
        s.cursor.y = top;
        w.write(label);
    }
    const int line_height = s.text_height();
    // The axis goes 9 px below the lowest label. With no points, it goes 9 px below one text line.
    const int axis = lowest_since(s, mark, top + line_height) + 9;
    s.set_pen(2, Qt::black);
    s.line(kSignChartLeft, axis, kSignChartRight, axis);
    for (int i = 0; i < k; ++i)
        s.line(point_x(i), axis - 5, point_x(i), axis + 5);

    int y = axis + kRowGap;
    int last_row = y;
    // The rows whose mark stands on the dashed line: the line leaves it free.
    std::vector<std::pair<int, int>> free;
    for (const SignChart::Row& row : chart.rows) {
        // The bounds check skips rows when pole is -1 or when the row has too few marks.
        if (chart.pole >= 0 && chart.pole < static_cast<int>(row.marks.size()) &&
            !row.marks[static_cast<size_t>(chart.pole)].isEmpty())
            free.emplace_back(y, y + line_height);
        s.text_at(3, y, row.label);
        // Stops at whichever is smaller, k + 1 or the number of signs, so missing signs leave
        // pieces blank. Any sign that is not positive, 0 included, prints "-".
        for (int j = 0; j <= k && j < static_cast<int>(row.signs.size()); ++j)
            centred_text(
                s, piece_x(j), y,
                row.signs[static_cast<size_t>(j)] > 0 ? QStringLiteral("+") : QStringLiteral("-"));
        for (int i = 0; i < k && i < static_cast<int>(row.marks.size()); ++i)
            if (!row.marks[static_cast<size_t>(i)].isEmpty())
                centred_text(s, point_x(i), y, row.marks[static_cast<size_t>(i)]);
        last_row = y;
        y += line_height + kRowGap;
    }
    // The dashed line is drawn only when pole names an actual point.
    if (chart.pole >= 0 && chart.pole < k) {
        const int x = point_x(chart.pole);
        s.set_pen(1, Qt::black);
        // Dashes start at axis + 6, just past the 5 px tick, and end at the bottom of the last
        // row.
        for (int from = axis + 6; from < last_row + line_height; from += kDash + kDashGap) {
            // The last dash is clipped to the bottom of the last row.
            const int to = std::min(from + kDash, last_row + line_height);
            // A dash is skipped when its span [from, to) overlaps the span of any row that has a
            // mark at the pole.
            const bool on_mark = std::any_of(free.begin(), free.end(), [&](const auto& r) {
                return to > r.first && from < r.second;
            });
            if (!on_mark) s.line(x, from, x, to);
        }
    }
    s.set_pen(3, Qt::black);
    s.set_font_size(before);
    s.cursor.x = 3;
    // The cursor is left at the top of the last row. With no rows it stays at axis + kRowGap.
    s.cursor.y = last_row;
}

}  // namespace cifrala
