#pragma once
// A worked solution planned when the exercise is made: its rows (one per
// press of "Rekenstap"), each with the lines it writes, the hint that
// announces it and what it does besides writing (showing a card). A row
// whose condition does not hold is simply not in the plan, so the hint
// after a row always announces the row that comes next. Planning first also
// lets the worker choose the line spacing so that the whole solution fits
// on the worksheet.
#include <functional>
#include <vector>

#include "practice/multitopic/formula_pieces.h"

namespace cifrala {

class Surface;

struct PlannedRow {
    int announce = 0;  // the hint shown before the row is written
    std::vector<Formula> lines;
    std::function<void()> then;  // after the lines are written
};

struct WorkedPlan {
    std::vector<PlannedRow> rows;
    int closing = 1540;  // the hint at the end
    double line_factor = 1.0;

    PlannedRow& add(int announce) {
        rows.push_back(PlannedRow{announce, {}, {}});
        return rows.back();
    }
};

// Packs chunks into lines of at most `width` pixels in the surface's
// current font, `gap` between chunks on one line; a line that starts after
// a break begins with `continuation` ("∨ ..." or nothing).
std::vector<Formula> flowed_lines(Surface& s, const std::vector<Formula>& chunks,
                                  const QString& gap, int width, const Formula& continuation = {});

// The room for lines on the worksheet from the cursor to the right edge.
int writing_width(const Surface& s);
// The largest line factor (from `most` down to `least`) with which the whole
// plan, written from the sheet's cursor, stays above the hint line: the plan
// is laid out on a scratch sheet of the same size, style and font.
double fitting_line_factor(const Surface& s, const WorkedPlan& plan, double most = 1.0,
                           double least = 0.6);

// Writes row `index` of the plan: each line on a new line (the very first
// line of the exercise at the cursor), shrunk where it would pass the right
// edge; then the row's action.
void write_planned_row(Surface& s, const WorkedPlan& plan, int index);

}  // namespace cifrala
