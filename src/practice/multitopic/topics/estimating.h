#pragma once
// Estimating (topic 44 "Schatten 1"): a fraction a/b is written, as a mixed
// number when it is more than 1, and the pupil places it on number lines
// with the mouse or the keys: first the right ten on the line from 0 to
// 100, then the right unit on that ten drawn larger, and last the place on
// the line from that unit to the next, with three attempts. Every choice is
// judged at once; a wrong one says what was wrong.
//
// The mouse: a press shows where the choice would be, dragging moves it and
// the release takes it. The keys (with the panel of the lines focused):
// Left and Right move the blue pointer (Shift: ten times as far), Home and
// End go to the ends, Up and Down go to another line that still takes a
// choice, Enter or Space takes the choice at the pointer. Until the first
// attempt on the last line the ten and the unit may be chosen again.
#include <optional>
#include <vector>

#include "practice/multitopic/topic_worker.h"

namespace cifrala {

namespace estimating_messages {
constexpr int kMixedNumber = 1570;   // simplify and write as a mixed number
constexpr int kChooseTen = 1919;     // click the ten on the top line
constexpr int kAttemptsLeft = 1920;  // "Resterend aantal pogingen ="
constexpr int kRight = 1322;         // the place is right
constexpr int kWrong = 1332;         // not the right place
constexpr int kChooseUnit = 3520;    // the ten is right: now the unit
constexpr int kWrongTen = 3521;      // the fraction is not in that ten
constexpr int kChoosePlace = 3522;   // the unit is right: now the place
constexpr int kWrongUnit = 3523;     // the fraction is not between these numbers
constexpr int kOnTheLine = 3524;     // a click beside the line
constexpr int kFixed = 3525;         // after an attempt the ten and unit stay
constexpr int kTooFarLeft = 3526;
constexpr int kTooFarRight = 3527;
constexpr int kTryAgain = 3528;     // another attempt
constexpr int kGreenStroke = 3529;  // the green stroke shows the place
constexpr int kDone = 1540;
}  // namespace estimating_messages

struct EstimateExercise {
    int a = 1;  // numerator, 1 <= a < 100b, coprime with b
    int b = 2;  // denominator, 2..9
    int whole() const { return a / b; }
    int ten() const { return 10 * (a / b / 10); }
};

// A new exercise from the program's random source.
EstimateExercise generate_estimate();

class EstimatingWorker : public TopicWorker {
public:
    using TopicWorker::TopicWorker;

    enum class Stage {
        Writing,  // the fraction is written (a "Rekenstap" for the mixed number)
        Ten,      // the top line waits for the ten
        Unit,     // the zoomed line waits for the unit
        Place,    // the last line waits for the place
        Done,
    };

    void generate(const TopicChoices& choices) override;
    void show_step() override;
    void start(const EstimateExercise& e);

    bool points_on(SurfaceRole surface) const override;
    void pointer(SurfaceRole surface, PointerAction action, QPoint pos, bool held) override;
    bool key(int key, bool large) override;
    QString value_at(SurfaceRole surface, QPoint pos) override;
    void control_changed(ControlRole role) override;
    bool awaits_pupil() const override;
    void act_for_pupil() override;

    // The pupil's choices, as pixels of the line's surface (what a click
    // at x does; also for the keys and the render mode).
    void choose_ten_at(int x);
    void choose_unit_at(int x);
    void place_at(int x);

    EstimateExercise exercise;
    Stage stage = Stage::Writing;
    std::optional<int> ten;   // T
    std::optional<int> unit;  // U
    int attempts = 0;
    bool hit = false;
    // The x of each miss on the last line.
    std::vector<int> misses;

    // The x on a line's surface where the fraction lies, or nothing when the
    // line does not show it.
    std::optional<int> place_on(SurfaceRole line);

private:
    void write_fraction(int top, int bottom);
    void show_lines();
    // Draws a line anew with its marks and, when given, the blue pointer.
    void redraw(SurfaceRole line);
    // The line takes a choice now.
    bool takes_choice(SurfaceRole line) const;
    // The value at x of the line (the ten's line in 0..100, the units line in
    // T..T+10, the last line in U..U+1).
    double value_of(SurfaceRole line, int x);
    int x_of(SurfaceRole line, double value);
    void choose(SurfaceRole line, int x);
    void feedback(const QString& text);
    void show_attempts_left(int left);
    void end_placing();
    void set_pointer(SurfaceRole line, std::optional<double> value);

    // The blue pointer: its line and value.
    std::optional<SurfaceRole> pointer_line_;
    double pointer_value_ = 0;
    // The line the mouse was pressed on (a drag).
    std::optional<SurfaceRole> pressed_;
    // The worksheet line on which the judgements are written.
    std::optional<int> feedback_y_;
};

}  // namespace cifrala
