#pragma once
// A worked solution as a list of rows made when the exercise is generated:
// only the rows that apply to the exercise are in it, so that "Rekenstap"
// always performs the next row that applies. Each row writes its part of
// the sheet; the hint after a row is the one that announces the next row,
// and the last row ends the exercise. The rows write with the formula
// writer of the window: a line of its own, or a part that continues the
// line when it fits.
#include <functional>
#include <vector>

#include "practice/multitopic/formula_pieces.h"
#include "practice/multitopic/topic_worker.h"

namespace cifrala {

class RowWorker : public TopicWorker {
public:
    using TopicWorker::TopicWorker;

    // Performs the row of the current step.
    void show_step() final;
    // The rows of the current exercise.
    int row_count() const { return static_cast<int>(rows_.size()); }

    // The closing hint of every exercise.
    static constexpr int kDone = 1540;

protected:
    // A new exercise: no rows, step 0, not finished.
    void begin_rows();
    // A row, announced by hint `announce` (the first row, the exercise, is
    // announced by nobody).
    void add_row(int announce, std::function<void()> write);

    // At the cursor (the first line of the sheet).
    void write_here(const Formula& f);
    // On a new line, `units` line units below (more when the line would
    // touch what stands above it); by default the worker's line step.
    void write_line(const Formula& f, double units = 0);
    // After `joint` on the same line when it fits, else on a new line.
    void append(const Formula& f, const QString& joint, double units = 0);
    // The distance of the lines in line units (1 unless a topic with many
    // lines packs them closer; a line never comes closer to the one above
    // it than its height allows).
    void set_line_step(double units) { line_step_ = units; }

private:
    struct Row {
        int announce = 0;
        std::function<void()> write;
    };
    std::vector<Row> rows_;
    double line_step_ = 1.0;
};

}  // namespace cifrala
