#pragma once
// A worked solution made in full when the exercise is generated: one entry
// per press of "Rekenstap" (the exercise itself first), each with the lines
// it writes and the hint that announces the next entry. A step of the
// method that does not apply to the exercise has no entry, so every press
// writes something. The last entry ends the exercise.
#include <vector>

#include "practice/multitopic/topic_worker.h"
#include "practice/multitopic/topics/algebra_lines.h"

namespace cifrala {

struct SheetScriptStep {
    std::vector<SheetLine> lines;
    int hint = 0;  // the hint after the step (not used on the last step)
};

using SheetScript = std::vector<SheetScriptStep>;

// The closing hint of every algebra topic.
constexpr int kExerciseDone = 1540;

// Writes a line of runs at the cursor; a line wider than the room left is
// written in a smaller font. With `rule` the rule number "(k)" goes in blue
// at x = kRuleColumn on the same line; `framed` draws a box around the line
// and the condition follows it in grey.
void write_sheet_line(Surface& s, const SheetLine& line);
// newline(f) and the line, further down when it would touch what is above.
void write_sheet_line_below(Surface& s, const SheetLine& line, double f = 1.0);

constexpr int kRuleColumn = 800;

class SheetScriptWorker : public TopicWorker {
public:
    using TopicWorker::TopicWorker;

    // Writes the entry of the current step; the last one ends the exercise.
    void show_step() override;
    const SheetScript& script() const { return script_; }

protected:
    // A new script: the exercise starts at step 0.
    void start(SheetScript script);

private:
    SheetScript script_;
};

}  // namespace cifrala
