/*
 * Works a clever-calculation exercise one line per step: generate_clever draws the numbers, start
 * stores them and sets step to -1, and each show_step call writes the line for the current step,
 * from the exercise itself at -1 to the answer at 2. For multiplication, step 1 also draws a cloud
 * that splits the multiplier, on its own control. Step 2 hides that cloud, and so does start, so
 * none stays from the last exercise.
 */
#include "practice/multitopic/topics/clever_calculation.h"

#include "formula/cloud.h"
#include "formula/surface.h"
#include "util/random.h"

namespace cifrala {

using namespace clever_messages;

namespace {

const QString kTimes = QStringLiteral(" × ");
const QString kPlus = QStringLiteral(" + ");
const QString kMinus = QStringLiteral(" - ");
const QString kIs = QStringLiteral(" = ");
// Where the cloud of the multiplication goes on the worksheet.
const QPoint kCloudAt(150, 330);

QString n(long long v) {
    return int_text(v);
}

}  // namespace

// The factor is widened to long long before it is multiplied, so the product is not formed in int.
long long CleverExercise::answer() const {
    switch (kind) {
        case Multiply:
            return static_cast<long long>(factor()) * multiplier();
        case Add:
            return first + second;
        default:
            return first - second;
    }
}

// Multiply: a is the tens of the factor and s moves it one up or down, while c and d are the tens
// and units of the multiplier, so a = 4, s = -1, c = 2, d = 5 gives 39 × 25. Add and subtract: the
// second number is redrawn until its units are not 0, so there are always units to move.
CleverExercise generate_clever() {
    CleverExercise e;
    e.kind = random(3) + 1;
    if (e.kind == CleverExercise::Multiply) {
        e.a = random(9) + 1;
        e.s = random(2) == 0 ? -1 : 1;
        e.c = random(9) + 1;
        e.d = random(5) + 3;
        return e;
    }
    e.first = random(899) + 101;
    do {
        e.second = random(89) + 11;
    } while (e.second % 10 == 0);
    return e;
}

void CleverCalculationWorker::generate(const TopicChoices&) {
    start(generate_clever());
}

void CleverCalculationWorker::start(const CleverExercise& e) {
    exercise = e;
    step = -1;
    finished = false;
    host().show_control(ControlRole::Cloud, false);
}

void CleverCalculationWorker::write(const QString& text) {
    sheet().my_textout(text);
}

// 10A × N = / 10A × 10C + 10A × D = / 100AC + 10AD, from the top down.
void CleverCalculationWorker::show_cloud() {
    // With a = 4, c = 2, d = 5 the lines read 40 × 25 =, 40 × 20 + 40 × 5 = and 800 + 200. They
    // are handed to the cloud last line first.
    const CleverExercise& e = exercise;
    const int ten_a = 10 * e.a;
    const QString first = n(ten_a) + kTimes + n(e.multiplier()) + QStringLiteral(" =");
    const QString second =
        n(ten_a) + kTimes + n(10 * e.c) + kPlus + n(ten_a) + kTimes + n(e.d) + QStringLiteral(" =");
    const QString third = n(100LL * e.a * e.c) + kPlus + n(static_cast<long long>(ten_a) * e.d);
    toonwolk_diffketting(host().surface(SurfaceRole::Cloud), third, second, first);
    host().place_control(ControlRole::Cloud, kCloudAt);
}

void CleverCalculationWorker::show_step() {
    const CleverExercise& e = exercise;
    const QString sign = e.s < 0 ? kMinus : kPlus;
    const int u = e.units();
    // round is the second number without its units. For 37, u = 7 and round = 30, so 458 + 37
    // becomes (458 + 7) + (37 - 7) and 458 - 37 becomes 458 - 7 - 30.
    const int round = e.second - u;
    Surface& s = sheet();
    switch (step) {
        case -1:
            if (e.kind == CleverExercise::Multiply) {
                write(n(e.factor()) + kTimes + n(e.multiplier()) + kIs);
                host().hint(kSplitFactor);
            } else {
                write(n(e.first) + (e.kind == CleverExercise::Add ? kPlus : kMinus) + n(e.second) +
                      kIs);
                host().hint(e.kind == CleverExercise::Add ? kMoveUnits : kUnitsFirst);
            }
            return;
        case 0:
            s.newline(2);
            if (e.kind == CleverExercise::Multiply) {
                write(n(10 * e.a) + kTimes + n(e.multiplier()) + sign + n(1) + kTimes +
                      n(e.multiplier()) + kIs);
            } else if (e.kind == CleverExercise::Add) {
                write(QStringLiteral("(") + n(e.first) + kPlus + n(u) + QStringLiteral(") + (") +
                      n(e.second) + kMinus + n(u) + QStringLiteral(") ="));
            } else {
                write(n(e.first) + kMinus + n(u) + kMinus + n(round) + QStringLiteral(" ="));
            }
            host().hint(kWorkOutParts);
            return;
        case 1:
            s.newline(1);
            if (e.kind == CleverExercise::Multiply) {
                // The ten part is worked out first (40 × 25 = 1000), then the cloud is drawn. The
                // small part 1 × N is then written as just ± N, giving 1000 - 25 =.
                write(n(10LL * e.a * e.multiplier()));
                show_cloud();
                write(sign + n(e.multiplier()) + kIs);
            } else if (e.kind == CleverExercise::Add) {
                write(n(e.first + u) + kPlus + n(round) + QStringLiteral(" ="));
            } else {
                write(n(e.first - u) + kMinus + n(round) + QStringLiteral(" ="));
            }
            host().hint(kLastPart);
            return;
        case 2:
            s.newline(1);
            host().show_control(ControlRole::Cloud, false);
            write(n(e.answer()));
            finish(kDone);
            return;
        default:
            return;
    }
}

}  // namespace cifrala
