/*
 * Runs the fraction-placing exercise. start resets the state, and show_step writes a/b (and its
 * mixed number) on the worksheet before opening the top number line. From there the pupil's
 * presses, drags and keys become a pixel x on one of three lines, which choose hands to
 * choose_ten_at, choose_unit_at or place_at. Those three move stage from Ten through Unit and
 * Place to Done, keeping ten, unit, attempts, hit and misses, and each line is drawn anew from
 * that state by redraw. value_of and x_of convert between pixels and each line's values, and
 * set_pointer keeps the one blue pointer on at most one line.
 */
#include "practice/multitopic/topics/estimating.h"

#include <algorithm>
#include <cmath>

#include "formula/surface.h"
#include "practice/multitopic/topics/number_lines.h"
#include "text/messages.h"
#include "util/format.h"
#include "util/integer_math.h"
#include "util/random.h"

namespace cifrala {

using namespace estimating_messages;
using number_line_geometry::kEnd;

namespace {

// A click this many pixels or more from the place is a miss.
constexpr int kMissPixels = 5;
// Placements allowed on the last line; reaching it ends the exercise, and a hit sets attempts to
// it at once.
constexpr int kAttempts = 3;

// The value as the label beside the mouse shows it (two decimals), so that
// the choice is what the pupil read.
double as_shown(double v) {
    // Rounds to hundredths, so a pointer labelled 30.00 whose exact value is 29.996 chooses the
    // ten 30 and not 20.
    return std::round(v * 100) / 100;
}

}  // namespace

EstimateExercise generate_estimate() {
    EstimateExercise e;
    e.b = random(8) + 2;
    do {
        // 100 (b - 2) + 199 is 100 b - 1, matching the header's 1 <= a < 100b so that a/b stays
        // below 100 on the top line; the loop draws again until a/b is reduced, which a = 1 always
        // ends.
        e.a = random(100 * (e.b - 2) + 199) + 1;
    } while (gcd(e.a, e.b) != 1);
    return e;
}

void EstimatingWorker::generate(const TopicChoices&) {
    start(generate_estimate());
}

void EstimatingWorker::start(const EstimateExercise& e) {
    exercise = e;
    // Every choice, miss, pointer and judgement line of the previous exercise is cleared; step -1
    // makes the next show_step write the fraction first.
    stage = Stage::Writing;
    ten.reset();
    unit.reset();
    attempts = 0;
    hit = false;
    misses.clear();
    pointer_line_.reset();
    pressed_.reset();
    feedback_y_.reset();
    step = -1;
    finished = false;
    // The lines and their controls stay hidden until step 0 has written the mixed number.
    for (ControlRole r : {ControlRole::NumberLines, ControlRole::ZoomedLine, ControlRole::FineLine,
                          ControlRole::Score, ControlRole::Refine})
        host().show_control(r, false);
}

// The fraction as this topic writes it: 8 points smaller, centred over the
// wider of its two texts.
void EstimatingWorker::write_fraction(int top, int bottom) {
    Surface& s = sheet();
    Surface::Batch batch(s);
    s.cursor.x += 6;
    const QString t = int_text(top), b = int_text(bottom);
    // Everything drawn after this mark is recorded below as one DrawnFraction.
    const size_t mark = s.display().size();
    // The amount actually applied is kept so restore_font undoes just that.
    const int applied = s.shrink_font(8);
    const int d = std::max(s.text_width(t), s.text_width(b));
    const int x = s.cursor.x, y = s.cursor.y;
    // Each text is centred over the width d: numerator 12 pixels above the cursor line,
    // denominator 29 below, bar at 34.
    s.text_at(x + (d - s.text_width(t)) / 2, y - 12, t);
    s.text_at(x + (d - s.text_width(b)) / 2, y + 29, b);
    s.set_pen(2, Qt::black);
    s.line(x, y + 34, x + d, y + 34);
    s.restore_font(applied);
    s.record(DrawnFraction{t, b, {}, {}, {}, y}, mark);
    s.cursor.x = x + d + 7;
}

void EstimatingWorker::show_step() {
    const EstimateExercise& e = exercise;
    if (step == -1) {
        write_fraction(e.a, e.b);
        // A proper fraction such as 3/7 has no mixed number to write, so the step goes straight on
        // to the lines.
        if (e.a < e.b) {
            step = 0;
            show_step();
            return;
        }
        // Otherwise the pupil is asked to write the mixed number, which the next step writes.
        host().hint(kMixedNumber);
        return;
    }
    // Steps after 0 add nothing; the rest of the exercise runs on the lines.
    if (step != 0) return;
    if (e.a >= e.b) {
        // For 17/5 this writes " = 3" and then 2/5; a % b is never 0 here, since a is coprime with
        // b and b is at least 2.
        sheet().my_textout(QStringLiteral(" = ") + int_text(e.whole()));
        write_fraction(e.a % e.b, e.b);
    }
    show_lines();
    // While the pupil places the fraction, a new exercise may be asked for.
    host().show_control(ControlRole::Step, false);
    host().show_control(ControlRole::NextExercise, true);
    host().hint(kChooseTen);
}

void EstimatingWorker::show_lines() {
    stage = Stage::Ten;
    draw_tens_line(host().surface(SurfaceRole::NumberLine));
    host().show_control(ControlRole::ZoomedLine, false);
    host().show_control(ControlRole::FineLine, false);
    host().show_control(ControlRole::NumberLine, true);
    host().show_control(ControlRole::NumberLines, true);
}

bool EstimatingWorker::awaits_pupil() const {
    return stage == Stage::Ten || stage == Stage::Unit || stage == Stage::Place;
}

bool EstimatingWorker::points_on(SurfaceRole surface) const {
    return stage != Stage::Writing &&
           (surface == SurfaceRole::NumberLine || surface == SurfaceRole::ZoomedLine ||
            surface == SurfaceRole::FineLine);
}

bool EstimatingWorker::takes_choice(SurfaceRole line) const {
    // The top and zoomed lines accept a new ten or unit only before the first attempt on the last
    // line, and the zoomed line only once a ten exists; the last line takes attempts until three
    // are used or one hits.
    if (!awaits_pupil()) return false;
    switch (line) {
        case SurfaceRole::NumberLine:
            return attempts == 0;
        case SurfaceRole::ZoomedLine:
            return ten.has_value() && attempts == 0;
        case SurfaceRole::FineLine:
            return stage == Stage::Place && attempts < kAttempts && !hit;
        default:
            return false;
    }
}

double EstimatingWorker::value_of(SurfaceRole line, int x) {
    // line_part gives x's position as a share of the line; each line scales it to its own range.
    const double part = line_part(host().surface(line), x);
    switch (line) {
        case SurfaceRole::NumberLine:
            return 100 * part;
        case SurfaceRole::ZoomedLine:
            return ten.value_or(0) + 10 * part;
        default:
            return unit.value_or(0) + part;
    }
}

int EstimatingWorker::x_of(SurfaceRole line, double value) {
    // Inverse of value_of; before a ten or unit is chosen they count as 0.
    double part = 0;
    switch (line) {
        case SurfaceRole::NumberLine:
            part = value / 100;
            break;
        case SurfaceRole::ZoomedLine:
            part = (value - ten.value_or(0)) / 10;
            break;
        default:
            part = value - unit.value_or(0);
            break;
    }
    return line_x(host().surface(line), part);
}

std::optional<int> EstimatingWorker::place_on(SurfaceRole line) {
    const EstimateExercise& e = exercise;
    const double value = static_cast<double>(e.a) / e.b;
    switch (line) {
        case SurfaceRole::NumberLine:
            return x_of(line, value);
        case SurfaceRole::ZoomedLine:
            if (ten == e.ten()) return x_of(line, value);
            return std::nullopt;
        case SurfaceRole::FineLine:
            // Integer pixel from the remainder: for 17/5 on a span of 500 it is 2·500/5 = 200
            // pixels past kEnd; multiplying before dividing keeps it exact.
            if (unit == e.whole()) return e.a % e.b * line_span(host().surface(line)) / e.b + kEnd;
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

void EstimatingWorker::redraw(SurfaceRole line) {
    const EstimateExercise& e = exercise;
    Surface& s = host().surface(line);
    Surface::Batch batch(s);
    bool shows_place = false;
    switch (line) {
        case SurfaceRole::NumberLine:
            draw_tens_line(s);
            // *ten / 10 is the index of the chosen ten among 0..9, marked as right or wrong.
            if (ten) mark_choice(s, *ten / 10, *ten == e.ten());
            // The place is shown on the finest line that holds it.
            shows_place = ten != e.ten();
            break;
        case SurfaceRole::ZoomedLine:
            if (!ten) return;
            draw_units_line(s, *ten);
            if (unit) mark_choice(s, *unit % 10, *unit == e.whole());
            shows_place = ten == e.ten() && unit != e.whole();
            break;
        case SurfaceRole::FineLine: {
            if (!unit) return;
            draw_parts_line(s, *unit, e.b, host().ticked(ControlRole::Refine));
            int n = 0;
            // Numbers the attempts in order; misses also holds the x of a hit, so it is numbered
            // too.
            for (int x : misses)
                mark_attempt(s, x, ++n);
            shows_place = unit == e.whole();
            break;
        }
        default:
            return;
    }
    // The right place is drawn only once the exercise is done.
    if (stage == Stage::Done && shows_place)
        if (const std::optional<int> x = place_on(line)) mark_place(s, *x);
    if (pointer_line_ == line)
        mark_pointer(s, x_of(line, pointer_value_), format_real(pointer_value_));
}

void EstimatingWorker::set_pointer(SurfaceRole line, std::optional<double> value) {
    // The old line is remembered so that, when the pointer leaves it, it is redrawn without the
    // pointer; a line that keeps it is redrawn once.
    const std::optional<SurfaceRole> before = pointer_line_;
    pointer_line_.reset();
    if (value) {
        pointer_line_ = line;
        pointer_value_ = *value;
    }
    if (before && before != pointer_line_) redraw(*before);
    if (pointer_line_) redraw(*pointer_line_);
}

QString EstimatingWorker::value_at(SurfaceRole surface, QPoint pos) {
    // The last line shows no value label, the zoomed line none before a ten exists, and positions
    // beyond the ends none.
    if (surface == SurfaceRole::FineLine || !points_on(surface)) return {};
    if (surface == SurfaceRole::ZoomedLine && !ten) return {};
    const double part = line_part(host().surface(surface), pos.x());
    if (part < 0 || part > 1) return {};
    return format_real(value_of(surface, pos.x()));
}

void EstimatingWorker::pointer(SurfaceRole surface, PointerAction action, QPoint pos, bool held) {
    const Surface& s = host().surface(surface);
    // The share is clamped to 0..1 so the shown value never leaves the line.
    const double part = std::clamp(line_part(s, pos.x()), 0.0, 1.0);
    const auto clamped = [&] { return value_of(surface, line_x(s, part)); };
    switch (action) {
        case PointerAction::Press:
            if (!takes_choice(surface)) {
                // A line that takes no choice now says why.
                if (awaits_pupil()) host().hint(attempts > 0 ? kFixed : kChooseTen);
                return;
            }
            pressed_ = surface;
            set_pointer(surface, clamped());
            return;
        case PointerAction::Move:
            if (pressed_ == surface && held) set_pointer(surface, clamped());
            return;
        case PointerAction::Release: {
            // A release counts only on the line that got the press, so a drag across lines chooses
            // nothing.
            if (pressed_ != surface) return;
            pressed_.reset();
            set_pointer(surface, std::nullopt);
            // The raw release position, not the clamped one, must lie between the line's ends and
            // inside the surface.
            const bool on_line = pos.x() >= kEnd && pos.x() <= s.width() - kEnd && pos.y() >= 0 &&
                                 pos.y() < s.height();
            if (!on_line) {
                host().hint(kOnTheLine);
                return;
            }
            choose(surface, pos.x());
            return;
        }
    }
}

bool EstimatingWorker::key(int key, bool large) {
    if (!awaits_pupil()) return false;
    static const SurfaceRole kLines[] = {SurfaceRole::NumberLine, SurfaceRole::ZoomedLine,
                                         SurfaceRole::FineLine};
    // The line the keys work on: the pointer's, else the lowest that takes a choice.
    int current = -1;
    // The last index that passes wins, so the finest open line is used; while the pointer sits on
    // an open line only that line passes.
    for (int i = 0; i < 3; ++i)
        if (takes_choice(kLines[i]) &&
            (pointer_line_ == kLines[i] || !pointer_line_ || !takes_choice(*pointer_line_)))
            current = i;
    if (current < 0) return false;
    const SurfaceRole line = kLines[current];
    const Surface& s = host().surface(line);
    const double lo = value_of(line, kEnd), hi = value_of(line, s.width() - kEnd);
    const bool has_pointer = pointer_line_ == line;
    const double middle = (lo + hi) / 2;
    // A hundredth of the shown range, or a tenth with Shift: 1 or 10 on the top line, 0.1 or 1 on
    // the zoomed line.
    const double step_size = (hi - lo) / (large ? 10 : 100);
    // Without a pointer, a key below puts it in the middle; Left and Right only move one already
    // there.
    double v = has_pointer ? pointer_value_ : middle;
    switch (key) {
        case Qt::Key_Left:
            if (has_pointer) v -= step_size;
            break;
        case Qt::Key_Right:
            if (has_pointer) v += step_size;
            break;
        case Qt::Key_Home:
            v = lo;
            break;
        case Qt::Key_End:
            v = hi;
            break;
        case Qt::Key_Up:
        case Qt::Key_Down: {
            const int d = key == Qt::Key_Up ? -1 : 1;
            // Up goes to a coarser line, Down to a finer one, skipping lines that take no choice;
            // the key is used even when none is found.
            for (int i = current + d; i >= 0 && i < 3; i += d) {
                if (!takes_choice(kLines[i])) continue;
                const Surface& t = host().surface(kLines[i]);
                set_pointer(
                    kLines[i],
                    (value_of(kLines[i], kEnd) + value_of(kLines[i], t.width() - kEnd)) / 2);
                return true;
            }
            return true;
        }
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space: {
            // The first Enter only shows the pointer; the next takes the choice at its pixel.
            if (!has_pointer) {
                set_pointer(line, middle);
                return true;
            }
            const int x = x_of(line, pointer_value_);
            set_pointer(line, std::nullopt);
            choose(line, x);
            return true;
        }
        default:
            return false;
    }
    // Keeps Home, End and the steps inside the line's ends.
    set_pointer(line, std::clamp(v, lo, hi));
    return true;
}

void EstimatingWorker::choose(SurfaceRole line, int x) {
    switch (line) {
        case SurfaceRole::NumberLine:
            choose_ten_at(x);
            return;
        case SurfaceRole::ZoomedLine:
            choose_unit_at(x);
            return;
        case SurfaceRole::FineLine:
            place_at(x);
            return;
        default:
            return;
    }
}

void EstimatingWorker::choose_ten_at(int x) {
    if (!takes_choice(SurfaceRole::NumberLine)) return;
    const EstimateExercise& e = exercise;
    // A shown value of 37.25 gives the ten 30; 100 at the right end would give 100 and is clamped
    // to 90.
    const int chosen = std::clamp(
        10 * static_cast<int>(std::floor(as_shown(value_of(SurfaceRole::NumberLine, x)) / 10)), 0,
        90);
    ten = chosen;
    // A new ten drops the unit and misses that belonged to the old one.
    unit.reset();
    misses.clear();
    stage = Stage::Unit;
    host().show_control(ControlRole::FineLine, false);
    host().show_control(ControlRole::Refine, false);
    host().show_control(ControlRole::Score, false);
    redraw(SurfaceRole::NumberLine);
    draw_units_line(host().surface(SurfaceRole::ZoomedLine), chosen);
    host().show_control(ControlRole::ZoomedLine, true);
    // A wrong ten is still taken and drawn larger; the hint says it is wrong, and the top line
    // still takes a new choice.
    host().hint(chosen == e.ten() ? kChooseUnit : kWrongTen);
}

void EstimatingWorker::choose_unit_at(int x) {
    if (!takes_choice(SurfaceRole::ZoomedLine)) return;
    const EstimateExercise& e = exercise;
    const int chosen =
        std::clamp(static_cast<int>(std::floor(as_shown(value_of(SurfaceRole::ZoomedLine, x)))),
                   *ten, *ten + 9);
    unit = chosen;
    stage = Stage::Place;
    attempts = 0;
    misses.clear();
    feedback_y_.reset();
    host().set_ticked(ControlRole::Refine, false);
    redraw(SurfaceRole::ZoomedLine);
    redraw(SurfaceRole::FineLine);
    host().show_control(ControlRole::FineLine, true);
    host().show_control(ControlRole::Refine, true);
    show_attempts_left(kAttempts);
    host().hint(chosen == e.whole() ? kChoosePlace : kWrongUnit);
}

void EstimatingWorker::show_attempts_left(int left) {
    host().set_control_text(ControlRole::Score,
                            msg(kAttemptsLeft) + QLatin1Char(' ') + int_text(left));
    host().show_control(ControlRole::Score, true);
}

void EstimatingWorker::place_at(int x) {
    if (!takes_choice(SurfaceRole::FineLine)) return;
    const EstimateExercise& e = exercise;
    const Surface& line = host().surface(SurfaceRole::FineLine);
    // How far the click lies from the place, in pixels of the line, times
    // the denominator (exact).
    const long long off = static_cast<long long>(x - kEnd) * e.b +
                          (static_cast<long long>(*unit) * e.b - e.a) * line_span(line);
    // Shown before attempts changes, so it counts what remains after this attempt.
    show_attempts_left(kAttempts - 1 - attempts);
    QString said;
    // off is b times the pixel distance, so comparing with 5 b tests 5 pixels or more.
    if (std::llabs(off) >= static_cast<long long>(kMissPixels) * e.b) {
        ++attempts;
        misses.push_back(x);
        said = msg(kWrong) + QLatin1Char(' ') +
               msg(attempts == kAttempts ? kGreenStroke
                   : off < 0             ? kTooFarLeft
                                         : kTooFarRight);
    } else {
        hit = true;
        // A hit uses up the attempts so the exercise ends below.
        attempts = kAttempts;
        misses.push_back(x);
        said = msg(kRight);
    }
    feedback(said);
    if (attempts < kAttempts) {
        redraw(SurfaceRole::FineLine);
        host().hint(kTryAgain);
        return;
    }
    end_placing();
}

// A judgement on the worksheet's line below the fraction, in place of the
// one before it; smaller when it would not fit.
void EstimatingWorker::feedback(const QString& text) {
    Surface& s = sheet();
    Surface::Batch batch(s);
    // The first judgement takes the line below the fraction; later ones reuse it.
    if (!feedback_y_) {
        s.newline(1);
        feedback_y_ = s.cursor.y;
    }
    const int left = s.style().frame.start_x;
    // The band is wiped with the background so the new judgement replaces the previous one.
    s.fill_rect(QRect(0, *feedback_y_ - 4, s.width(), s.line_step(1) - 4), s.background());
    s.cursor = {left, *feedback_y_};
    int applied = 0;
    // Shrinks one point at a time until the text ends 8 pixels inside the right edge, but not
    // below size 10.
    while (s.cursor.x + s.text_width(text) > s.width() - 8 && s.font_size() > 10)
        applied += s.shrink_font(1);
    s.my_textout(text);
    s.restore_font(applied);
}

void EstimatingWorker::end_placing() {
    // The stage is set first so that redraw adds the place marks.
    stage = Stage::Done;
    for (SurfaceRole line :
         {SurfaceRole::NumberLine, SurfaceRole::ZoomedLine, SurfaceRole::FineLine})
        redraw(line);
    host().show_control(ControlRole::Refine, false);
    host().show_control(ControlRole::Score, false);
    finish(kDone);
}

void EstimatingWorker::control_changed(ControlRole role) {
    // Refine changes how the last line is divided, so it is redrawn once it exists.
    if (role == ControlRole::Refine && unit) redraw(SurfaceRole::FineLine);
}

void EstimatingWorker::act_for_pupil() {
    const EstimateExercise& e = exercise;
    if (!awaits_pupil()) return;
    // One stage per call: the middle of the right ten (T + 5) and of the right unit (U + 0.5) stay
    // inside them after rounding and flooring, and the place is clicked at its exact value.
    if (ten != e.ten()) {
        choose_ten_at(x_of(SurfaceRole::NumberLine, e.ten() + 5));
    } else if (unit != e.whole()) {
        choose_unit_at(x_of(SurfaceRole::ZoomedLine, e.whole() + 0.5));
    } else {
        place_at(x_of(SurfaceRole::FineLine, static_cast<double>(e.a) / e.b));
    }
}

}  // namespace cifrala
