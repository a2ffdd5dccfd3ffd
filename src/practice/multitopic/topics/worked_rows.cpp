/*
 * Runs a worked solution kept as a list of rows. begin_rows clears the list and resets the step,
 * and add_row appends rows in order. Each show_step runs the current row's write, then shows the
 * next row's announce hint or, after the last row, finishes with kDone.
 */
#include "practice/multitopic/topics/worked_rows.h"

#include "formula/surface.h"
#include "practice/multitopic/formula_writer.h"

namespace cifrala {

void RowWorker::begin_rows() {
    rows_.clear();
    step = 0;
    finished = false;
}

void RowWorker::add_row(int announce, std::function<void()> write) {
    rows_.push_back({announce, std::move(write)});
}

void RowWorker::show_step() {
    // Steps past the last row, or after finishing, do nothing.
    if (step < 0 || step >= row_count() || finished) return;
    rows_[static_cast<size_t>(step)].write();
    if (step + 1 < row_count()) {
        host().hint(rows_[static_cast<size_t>(step) + 1].announce);
    } else {
        finish(kDone);
    }
}

void RowWorker::write_here(const Formula& f) {
    FormulaWriter(sheet()).write_fitting(f);
}

void RowWorker::write_line(const Formula& f, double units) {
    FormulaWriter w(sheet());
    // A units value of zero or less falls back to line_step_.
    w.newline(units > 0 ? units : line_step_, f);
    w.write_fitting(f);
}

void RowWorker::append(const Formula& f, const QString& joint, double units) {
    FormulaWriter w(sheet());
    const Formula joined = formula(joint, f);
    if (w.fits(joined)) {
        w.write(joined);
        return;
    }
    write_line(f, units);
}

}  // namespace cifrala
