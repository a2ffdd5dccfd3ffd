#pragma once
// The ratio table of the percentages topic on the worksheet: two rows
// (amounts above, percentages below) of three columns, the curved arrows
// that carry a calculation from one cell to the next in the same row, and
// the stacked fraction of two reals that the topic's lines use.
#include <QString>
#include <array>
#include <optional>

#include "util/rational.h"

namespace cifrala {

class Surface;

// Cells 1..3: the whole, the middle amount and the part; cells 4..6: 100 %,
// the middle percentage and the percentage. An empty cell is not written.
struct RatioTable {
    std::array<std::optional<Rational>, 6> cells;
    int asked = 0;  // the cell written in red (1..6, 0: none)

    std::optional<Rational>& cell(int n) { return cells[n - 1]; }
    const std::optional<Rational>& cell(int n) const { return cells[n - 1]; }
};

// Where the table stands on the worksheet.
namespace ratio_table_geometry {
constexpr int kLeft = 100;
constexpr int kColumnWidth = 150;
constexpr int kTop = 200;
constexpr int kRowHeight = 100;
constexpr int kTextGap = 10;  // from a column's left edge and a row's top edge to its text
}  // namespace ratio_table_geometry

// The table's lines and every filled cell (the percentages with " %"), the
// asked cell in red; what stood in the table before is drawn anew.
void draw_ratio_table(Surface& s, const RatioTable& t);
// A curved arrow from cell `from` to the neighbouring cell `to` of the same
// row, with its label: above the table for the amounts, below it for the
// percentages.
void draw_table_arrow(Surface& s, int from, int to, const QString& label);
// `top` over `bottom` as a stacked fraction at the cursor, both written
// with format_real; nothing when the top is 0, the top alone when the
// bottom reads "1".
void write_real_fraction(Surface& s, double bottom, double top);

}  // namespace cifrala
