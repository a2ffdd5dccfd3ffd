#pragma once
// Clever calculation (topic 43 "Reken handig"): three tricks for mental
// arithmetic, each worked in three lines below the exercise. Multiplying a
// number close to a multiple of ten by splitting it (39 × 25 = 40 × 25 -
// 1 × 25), adding by first making the second number round ((A + u) + (B -
// u)), subtracting by first taking off its units (A - u - (B - u)).
#include "practice/multitopic/topic_worker.h"

namespace cifrala {

namespace clever_messages {
constexpr int kSplitFactor = 3510;   // write the first factor as a ten plus or minus a little
constexpr int kMoveUnits = 3511;     // make the second number round
constexpr int kUnitsFirst = 3512;    // take off the units first
constexpr int kWorkOutParts = 3513;  // work out the pieces
constexpr int kLastPart = 3514;      // work out the last piece
constexpr int kDone = 1540;
}  // namespace clever_messages

struct CleverExercise {
    enum Kind { Multiply = 1, Add = 2, Subtract = 3 };
    int kind = Multiply;
    // Multiply: (10A + s) × (10C + D).
    int a = 1, s = 1, c = 1, d = 3;
    // Add and subtract: A + B or A - B, B not a multiple of 10.
    int first = 101, second = 11;

    int factor() const { return 10 * a + s; }
    int multiplier() const { return 10 * c + d; }
    int units() const { return second % 10; }
    long long answer() const;
};

// A new exercise from the program's random source.
CleverExercise generate_clever();

class CleverCalculationWorker : public TopicWorker {
public:
    using TopicWorker::TopicWorker;

    void generate(const TopicChoices& choices) override;
    void show_step() override;
    // Takes the exercise; the first step writes it.
    void start(const CleverExercise& e);

    CleverExercise exercise;

private:
    void write(const QString& text);
    void show_cloud();
};

}  // namespace cifrala
