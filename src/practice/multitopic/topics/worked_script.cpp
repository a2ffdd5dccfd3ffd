/*
 * Writes a SheetScript one entry per press. show_step writes each line of the current entry, at
 * the cursor or on a new line, then hints or finishes. write_sheet_line measures the runs and
 * shrinks the font until the line fits. It then draws the coloured runs, an optional frame and a
 * grey condition, restores the font and adds the blue rule number.
 */
#include "practice/multitopic/topics/worked_script.h"

#include "formula/surface.h"
#include "practice/multitopic/formula_writer.h"
#include "text/messages.h"

namespace cifrala {

namespace {

constexpr int kSmallestFont = 10;
constexpr int kFramePadding = 5;
constexpr int kConditionGap = 16;
constexpr int kFrameClearance = 6;

// A run as it is written: the message text (fetched now) and the formula.
Formula resolved(const Run& r) {
    Formula f;
    // A message number of 0 means the run has no message text, only its formula.
    if (r.message != 0) f << msg(r.message);
    f << r.formula;
    return f;
}

int runs_width(FormulaWriter& w, const SheetLine& line) {
    int total = 0;
    for (const Run& r : line.runs)
        total += w.width(resolved(r));
    // The width counts the frame padding on both sides and the gap before the condition, matching
    // how far write_sheet_line moves the cursor.
    if (line.framed) total += 2 * kFramePadding;
    if (!is_empty(line.condition)) total += kConditionGap + w.width(line.condition);
    return total;
}

// Draws one run in its colour (fraction bars and root signs too).
void write_run(Surface& s, const Run& r) {
    // The sheet's colours are saved and restored, so writing after the run keeps them.
    const QColor text = s.font_colour();
    const QColor pen = s.pen_colour();
    s.set_font_colour(r.colour);
    s.set_pen_colour(r.colour);
    FormulaWriter(s).write(resolved(r));
    s.set_font_colour(text);
    s.set_pen_colour(pen);
}

// A box around everything recorded since `mark`.
void frame_since(Surface& s, size_t mark) {
    QRect area;
    const auto& items = s.display().items();
    // Only items recorded after mark are boxed, so the frame encloses this line's runs and nothing
    // earlier. With none, nothing is drawn.
    for (size_t i = mark; i < items.size(); ++i)
        area = area.united(bounding_rect(items[i]));
    if (area.isEmpty()) return;
    // The vertical padding is 2 pixels less than the horizontal: 5 pixels at the sides, 3 above
    // and below.
    area.adjust(-kFramePadding, -kFramePadding + 2, kFramePadding, kFramePadding - 2);
    const int pen = s.pen_width();
    s.set_pen_width(2);
    s.line(area.left(), area.top(), area.right(), area.top());
    s.line(area.right(), area.top(), area.right(), area.bottom());
    s.line(area.right(), area.bottom(), area.left(), area.bottom());
    s.line(area.left(), area.bottom(), area.left(), area.top());
    s.set_pen_width(pen);
}

}  // namespace

void write_sheet_line(Surface& s, const SheetLine& line) {
    Surface::Batch batch(s);
    FormulaWriter w(s);
    const int right =
        line.rule != 0 ? kRuleColumn - kConditionGap : s.width() - FormulaWriter::kRightMargin;
    int applied = 0;
    // Shrinking stops at kSmallestFont even if the line is still too wide. applied adds up what
    // shrink_font reports, so restore_font undoes exactly that.
    while (s.cursor.x + runs_width(w, line) > right && s.font_size() > kSmallestFont)
        applied += s.shrink_font(1);
    const size_t mark = s.display().size();
    if (line.framed) s.cursor.x += kFramePadding;
    for (const Run& r : line.runs)
        write_run(s, r);
    if (line.framed) {
        frame_since(s, mark);
        s.cursor.x += kFramePadding;
    }
    if (!is_empty(line.condition)) {
        s.cursor.x += kConditionGap;
        write_run(s, Run{line.condition, kConditionGrey, 0});
    }
    // The font is restored before the rule number, which is therefore written at full size.
    s.restore_font(applied);
    if (line.rule != 0) {
        const int x = s.cursor.x;
        // The rule goes at kRuleColumn, or kConditionGap past the text when the text runs beyond
        // the column.
        s.cursor.x = std::max(kRuleColumn, x + kConditionGap);
        write_run(s, Run{formula(QStringLiteral("(%1)").arg(line.rule)), kRuleBlue, 0});
        s.cursor.x = std::max(x, s.cursor.x);
    }
}

void write_sheet_line_below(Surface& s, const SheetLine& line, double f) {
    // newline is given the whole line with its condition, so it can allow for the line's height.
    Formula next = joined_formula(line);
    next << line.condition;
    FormulaWriter(s).newline(f, next);
    // The frame reaches above the line's text: the framed answer stands a
    // little apart, clear of what is written above it.
    if (line.framed) s.cursor.y += kFramePadding + kFrameClearance;
    write_sheet_line(s, line);
}

void SheetScriptWorker::start(SheetScript script) {
    script_ = std::move(script);
    step = 0;
    finished = false;
}

void SheetScriptWorker::show_step() {
    if (step < 0 || step >= static_cast<int>(script_.size())) return;
    const SheetScriptStep& entry = script_[step];
    Surface& s = sheet();
    for (size_t i = 0; i < entry.lines.size(); ++i) {
        const SheetLine& line = entry.lines[i];
        // The first line of step 0 is the exercise and goes at the cursor; so does any line marked
        // continues.
        if (line.continues || (step == 0 && i == 0)) {
            write_sheet_line(s, line);
        } else {
            write_sheet_line_below(s, line);
        }
    }
    // The last entry finishes the exercise, so its own hint is never shown.
    if (step + 1 >= static_cast<int>(script_.size())) {
        finish(kExerciseDone);
    } else {
        host().hint(entry.hint);
    }
}

}  // namespace cifrala
