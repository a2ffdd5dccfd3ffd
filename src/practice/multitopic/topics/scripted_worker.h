#pragma once
// A topic whose worked solution is fixed when the exercise is made: a list
// of rows, one per "Rekenstap" (row 0 is the exercise), each with the lines
// it writes and the hint that announces it. A row with nothing to do is
// simply not in the list, so the hint after a row always announces the row
// that follows; after the last row the exercise ends with hint 1540.
#include <QColor>
#include <vector>

#include "practice/multitopic/formula_pieces.h"
#include "practice/multitopic/topic_worker.h"

namespace cifrala {

// A run of a line in one colour.
struct ScriptPart {
    Formula formula;
    bool red = false;
};

struct ScriptLine {
    std::vector<ScriptPart> parts;
    double spacing = 1.0;    // line units below the line before it
    bool same_line = false;  // continues the line before it when it fits
};

struct ScriptRow {
    int announced_by = 0;  // the hint shown before the row is written
    std::vector<ScriptLine> lines;
};

// Builds a script row by row:
//     Script s;
//     s.line(exercise);                         // row 0
//     s.row(kHint).line(f).more(g, true);       // row 1: f, then g in red
class Script {
public:
    Script() { rows_.emplace_back(); }
    // A new row, announced by the hint.
    Script& row(int hint);
    // A new line of the current row.
    Script& line(const Formula& f, double spacing = 1.0);
    // The line goes on after the previous one when it fits there.
    Script& then(const Formula& f);
    // More on the current line (in red when asked).
    Script& more(const Formula& f, bool red = false);
    std::vector<ScriptRow> rows() const { return rows_; }

private:
    std::vector<ScriptRow> rows_;
};

class ScriptedWorker : public TopicWorker {
public:
    using TopicWorker::TopicWorker;

    void show_step() override;
    const std::vector<ScriptRow>& script() const { return script_; }

    // Hint after the last row.
    static constexpr int kDone = 1540;

protected:
    // Takes the worked solution of a new exercise; the step is 0.
    void start(const Script& script);

private:
    void write(const ScriptLine& line, bool first);

    std::vector<ScriptRow> script_;
};

}  // namespace cifrala
