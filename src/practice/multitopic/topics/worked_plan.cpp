/*
 * Plans the layout of a WorkedPlan on the worksheet. flowed_lines packs chunks greedily into lines
 * by their measured width, and writing_width gives the room to the right of the cursor.
 * fitting_line_factor lays the whole plan out on a scratch surface with shrinking line factors
 * until it ends above the hint line. write_planned_row then writes one row with plan.line_factor
 * and runs its action, so the factor must be stored in the plan before any row is written.
 */
#include "practice/multitopic/topics/worked_plan.h"

#include <algorithm>

#include "formula/surface.h"
#include "practice/multitopic/formula_writer.h"

namespace cifrala {

namespace {

// The plan's lines written with the factor; the lowest bottom of what they
// drew.
int lowest_written(Surface& scratch, const WorkedPlan& plan, QPoint start, double factor) {
    scratch.clearimage();
    scratch.cursor.x = start.x();
    scratch.cursor.y = start.y();
    FormulaWriter w(scratch);
    bool first = true;
    for (const PlannedRow& row : plan.rows) {
        for (const Formula& line : row.lines) {
            // The first line of the plan goes at the start point; every later line drops by factor
            // line units.
            if (!first) w.newline(factor, line);
            w.write_fitting(line);
            first = false;
        }
    }
    // Starting from start.y means an empty plan reports the start row as its lowest point.
    int lowest = start.y();
    for (const DrawnItem& item : scratch.display().items())
        lowest = std::max(lowest, bounding_rect(item).bottom());
    return lowest;
}

}  // namespace

std::vector<Formula> flowed_lines(Surface& s, const std::vector<Formula>& chunks,
                                  const QString& gap, int width, const Formula& continuation) {
    std::vector<Formula> lines;
    FormulaWriter w(s);
    Formula line;
    for (const Formula& chunk : chunks) {
        // A chunk joins the current line only when the joined width still fits. Otherwise the line
        // is closed and the chunk starts a new one after continuation. The first chunk of a line
        // is taken even when it is wider than width.
        if (!line.empty()) {
            Formula longer = line;
            longer << gap << chunk;
            if (w.width(longer) <= width) {
                line = longer;
                continue;
            }
            lines.push_back(line);
            line = continuation;
            line << chunk;
            continue;
        }
        line = chunk;
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

int writing_width(const Surface& s) {
    return s.width() - s.cursor.x - FormulaWriter::kRightMargin;
}

double fitting_line_factor(const Surface& s, const WorkedPlan& plan, double most, double least) {
    // The scratch copy shares size, style, font and line unit, so the widths and heights measured
    // on it match the real sheet.
    Surface scratch(s.width(), s.height(), s.style());
    scratch.set_font_family(s.font_family());
    scratch.set_font_size(s.font_size());
    scratch.set_bold(s.bold());
    scratch.stored_line_unit = s.stored_line_unit;
    const QPoint start(s.cursor.x, s.cursor.y);
    // The limit is the hint line's distance from the bottom, plus 2 pixels of clearance.
    const int bottom = s.height() - s.style().hint.from_bottom - 2;
    constexpr double kStep = 0.05;
    double factor = most;
    // From most = 1.0 the tries are 1.0, 0.95, 0.9 and so on. Because the subtraction is in
    // floating point, it can step just below least, and std::max then returns least itself.
    while (factor > least && lowest_written(scratch, plan, start, factor) > bottom)
        factor -= kStep;
    return std::max(factor, least);
}

void write_planned_row(Surface& s, const WorkedPlan& plan, int index) {
    // An index outside the rows writes nothing and runs no action.
    if (index < 0 || index >= static_cast<int>(plan.rows.size())) return;
    const PlannedRow& row = plan.rows[static_cast<size_t>(index)];
    FormulaWriter w(s);
    for (size_t i = 0; i < row.lines.size(); ++i) {
        // Only the very first line of row 0 stays at the cursor; every other line starts on a new
        // line.
        if (index > 0 || i > 0) w.newline(plan.line_factor, row.lines[i]);
        w.write_fitting(row.lines[i]);
    }
    // The action runs after the row's lines and is skipped when it is empty.
    if (row.then) row.then();
}

}  // namespace cifrala
