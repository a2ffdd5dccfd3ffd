/*
 * Builds a worked solution as rows of coloured lines and then writes it one row per step. The
 * Script constructor always adds row 0, so line and more can append to rows_.back() before any row
 * call. start copies the rows and resets the step. show_step writes the current row, then shows
 * the next row's hint, or ends with kDone after the last row.
 */
#include "practice/multitopic/topics/scripted_worker.h"

#include "formula/surface.h"
#include "practice/multitopic/formula_writer.h"

namespace cifrala {

namespace {

// Lower limit for the shrinking in write: a line that still does not fit at this size is written
// anyway.
constexpr int kSmallestFittedFont = 10;

// Joins all coloured parts into one formula, so fitting and the line break are judged on the whole
// line.
Formula joined(const ScriptLine& line) {
    Formula f;
    for (const ScriptPart& p : line.parts)
        f << p.formula;
    return f;
}

}  // namespace

Script& Script::row(int hint) {
    rows_.push_back({hint, {}});
    return *this;
}

Script& Script::line(const Formula& f, double spacing) {
    ScriptLine l;
    l.parts.push_back({f, false});
    l.spacing = spacing;
    rows_.back().lines.push_back(std::move(l));
    return *this;
}

Script& Script::then(const Formula& f) {
    line(f);
    rows_.back().lines.back().same_line = true;
    return *this;
}

Script& Script::more(const Formula& f, bool red) {
    // When the current row has no line yet, the formula starts a new line instead.
    if (rows_.back().lines.empty()) return line(f);
    rows_.back().lines.back().parts.push_back({f, red});
    return *this;
}

void ScriptedWorker::start(const Script& script) {
    script_ = script.rows();
    step = 0;
    finished = false;
}

void ScriptedWorker::write(const ScriptLine& line, bool first) {
    Surface& s = sheet();
    FormulaWriter w(s);
    const Formula whole = joined(line);
    // Only the first line of row 0 skips the break; a same_line line still breaks when it would
    // not fit.
    if (!first && !(line.same_line && w.fits(whole))) w.newline(line.spacing, whole);
    Surface::Batch batch(s);
    int applied = 0;
    while (!w.fits(whole) && s.font_size() > kSmallestFittedFont)
        applied += s.shrink_font(1);
    const QColor text = s.font_colour(), pen = s.pen_colour();
    for (const ScriptPart& p : line.parts) {
        s.set_font_colour(p.red ? QColor(Qt::red) : text);
        s.set_pen_colour(p.red ? QColor(Qt::red) : pen);
        w.write(p.formula);
    }
    s.set_font_colour(text);
    s.set_pen_colour(pen);
    s.restore_font(applied);
}

void ScriptedWorker::show_step() {
    // A step outside the script writes nothing and gives no hint.
    if (step < 0 || step >= static_cast<int>(script_.size())) return;
    const ScriptRow& r = script_[step];
    for (size_t i = 0; i < r.lines.size(); ++i)
        write(r.lines[i], step == 0 && i == 0);
    if (step + 1 < static_cast<int>(script_.size())) {
        host().hint(script_[step + 1].announced_by);
    } else {
        finish(kDone);
    }
}

}  // namespace cifrala
