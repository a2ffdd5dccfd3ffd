#pragma once
// Percentages (topic 35): p % of B = C with one of the three numbers asked,
// worked in the way the pupil chose in the method list: through 1 % in a
// ratio table, through a handier middle column in the same table, as an
// equation, or in one calculation. The exercise is written when it is
// made; every "Rekenstap" adds one step and the last one the answer.
#include <array>
#include <optional>

#include "practice/multitopic/topic_worker.h"
#include "practice/multitopic/topics/ratio_table.h"
#include "util/rational.h"

namespace cifrala {

namespace percentage_messages {
constexpr int kOf = 3500;      // the word between the percentage and the whole
constexpr int kAnswer = 3501;  // in front of the answer under the table
constexpr int kOr = -57;
constexpr int kUseTable = 1577;          // methods 1 and 2, and any other
constexpr int kInOneGo = 1578;           // method 4
constexpr int kSolveEquation = 1579;     // method 3, after the equation
constexpr int kCallItX = 1580;           // method 3: the percentage or the whole asked
constexpr int kAsPercentage = 1581;      // written: from a fraction to a percentage
constexpr int kPartOfTheWhole = 1582;    // method 3: the part asked
constexpr int kMiddleOnePercent = 3502;  // method 1: 1 % as the middle column
constexpr int kMiddleHandy = 3503;       // method 2: a handy middle column
constexpr int kDrawArrow = 3504;         // the next arrow of the table
constexpr int kFillCell = 3505;          // the next cell of the table
constexpr int kReadAnswer = 3506;        // the answer from the table
constexpr int kDone = 1540;
}  // namespace percentage_messages

struct PercentExercise {
    enum Unknown { Percentage = 0, Whole = 1, Part = 2 };
    int percentage = 10;  // p
    int whole = 100;      // B
    int unknown = Percentage;

    // C = p · B / 100, exactly.
    Rational part() const { return Rational(static_cast<qint64>(percentage) * whole, 100); }
    // The asked number: p, B or C.
    Rational answer() const;
};

// A new exercise of the level (0..2) from the program's random source.
PercentExercise generate_percentage(int level);

class PercentagesWorker : public TopicWorker {
public:
    using TopicWorker::TopicWorker;

    void generate(const TopicChoices& choices) override;
    void show_step() override;
    // Takes the exercise and the method (1..4; any other counts as 1),
    // writes the exercise line and the first hint.
    void start(const PercentExercise& e, int method);

    PercentExercise exercise;
    int method = 1;
    RatioTable table;  // methods 1 and 2

private:
    void write_exercise();
    void table_step();
    void equation_step();
    void in_one_go_step();
    void end(const QString& last);
    // The hint for the table step after the current one.
    void table_hint();
    void arrow(int from, int to, const QString& sign, const Rational& by);
    void fill(int cell, const Rational& value);
    void write(const QString& text);
    void newline(double f = 1);
    // The middle percentage of method 2 when p is given: gcd(100, p) (1 for
    // method 1).
    Rational middle_percentage() const;
};

}  // namespace cifrala
