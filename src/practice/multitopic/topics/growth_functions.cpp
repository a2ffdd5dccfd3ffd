/*
 * Draws growth exercises for the model N = b·g^t. Each level picks one of its two kinds with a
 * coin and fills only the fields that kind uses. generate_growth then attaches the worked script,
 * which is built from those final fields. GrowthWorker keeps a single exercise, replaces it on
 * generate and starts its script. The explanation window receives only the kind, as a number.
 */
#include "practice/multitopic/topics/growth_functions.h"

#include "practice/multitopic/topics/logarithm_workers.h"

#include <cmath>

#include "practice/multitopic/topics/level_ranges.h"
#include "util/random.h"

namespace cifrala {

using namespace logs;

namespace {

// All start values are whole, so the worked solution prints b without decimals.
constexpr int kStartValues[] = {100, 120, 150, 200, 250, 400, 500, 800, 1000, 1200};
// The factors whose doubling time or half-life is asked.
constexpr double kDoublingFactors[] = {1.05, 1.08, 1.12, 0.90, 0.75};

// periods is how many of the shorter unit make the longer one; longer tells whether `to` is the
// longer unit. For example, year to month has 12 periods and longer false.
struct UnitChange {
    int from, to, periods;
    bool longer;
};
// One year is 12 months, a decade 10 years, a week 7 days, a day 24 hours.
constexpr UnitChange kUnitChanges[] = {{kYear, kMonth, 12, false},
                                       {kYear, kDecade, 10, true},
                                       {kDay, kWeek, 7, true},
                                       {kWeek, kDay, 7, false},
                                       {kHour, kDay, 24, true}};

// A factor with two decimals in lo..hi hundredths, never 1.
double draw_factor(int lo, int hi) {
    int d = 0;
    do {
        // d == 100 is redrawn, so g is never 1 and there is always an increase or a decrease to
        // name. Drawing from 75..130 gives 0.75..1.30 without 1.00.
        d = draw_between(lo, hi);
    } while (d == 100);
    return d / 100.0;
}

int draw_unit() {
    // kYear fills two of the six slots, so years are drawn twice as often as each other unit.
    static constexpr int kUnits[] = {kYear, kYear, kMonth, kDay, kWeek, kHour};
    return kUnits[random(6)];
}

GrowthExercise easy() {
    GrowthExercise e;
    e.unit = draw_unit();
    if (random(2) == 0) {
        // Percentage and factor, one way or the other.
        e.kind = random(2) == 0 ? GrowthKind::PercentToFactor : GrowthKind::FactorToPercent;
        e.g = draw_factor(75, 130);
    } else {
        e.kind = GrowthKind::ReadFormula;
        e.b = kStartValues[random(10)];
        e.g = draw_factor(80, 125);
        e.t = draw_between(2, 6);
    }
    return e;
}

GrowthExercise advanced() {
    GrowthExercise e;
    if (random(2) == 0) {
        e.kind = GrowthKind::OtherUnit;
        const UnitChange& c = kUnitChanges[random(5)];
        e.unit = c.from;
        e.new_unit = c.to;
        e.periods = c.periods;
        e.longer = c.longer;
        // Going to a longer unit raises g to the number of periods, so the range is kept narrow.
        // Hour to day uses 1.01..1.10 (1.10^24 ≈ 9.85), and the other longer changes use
        // 0.85..1.15 (1.15^10 ≈ 4.05). Going to a shorter unit takes a root, so 0.80..1.30 is
        // allowed.
        e.g = c.longer ? draw_factor(c.from == kHour ? 101 : 85, c.from == kHour ? 110 : 115)
                       : draw_factor(80, 130);
    } else {
        e.kind = GrowthKind::DoublingTime;
        e.unit = draw_unit();
        // b is even (20..800), so the halved value b/2 in the worked solution is whole.
        e.b = 2 * draw_between(10, 400);
        e.g = kDoublingFactors[random(5)];
        // Whether it is a half-life follows the factor: 0.90 and 0.75 give a half-life, the other
        // three a doubling time.
        e.halving = e.g < 1;
    }
    return e;
}

GrowthExercise expert() {
    GrowthExercise e;
    e.unit = draw_unit();
    if (random(2) == 0) {
        e.kind = GrowthKind::TwoValues;
        do {
            e.b = 50 * draw_between(2, 20);
            e.g = draw_factor(80, 125);
            e.t1 = draw_between(0, 4);
            e.t2 = e.t1 + draw_between(1, 5);
            // Both values are rounded to whole numbers. The loop redraws when either falls below
            // 10 or both round to the same value. For example, b = 100, g = 0.80, t1 = 4, t2 = 9
            // gives 41 and 13, which is kept.
            e.n1 = std::round(e.b * std::pow(e.g, e.t1));
            e.n2 = std::round(e.b * std::pow(e.g, e.t2));
        } while (e.n1 < 10 || e.n2 < 10 || e.n1 == e.n2);
    } else {
        e.kind = GrowthKind::FactorFromTime;
        e.halving = random(3) == 0;
        // T is a whole number 2..12, stored in a double.
        e.T = draw_between(2, 12);
    }
    return e;
}

}  // namespace

GrowthExercise generate_growth(int level) {
    // Level 0 or below is easy, 1 is advanced and anything higher is expert. The script is built
    // after the draw, so it reads the final fields.
    GrowthExercise e = level <= 0 ? easy() : level == 1 ? advanced() : expert();
    e.script = growth_script(e);
    return e;
}

GrowthWorker::GrowthWorker(StepHost& host)
    : ScriptedWorker(host), exercise_(std::make_unique<GrowthExercise>()) {}

GrowthWorker::~GrowthWorker() = default;

void GrowthWorker::generate(const TopicChoices& choices) {
    *exercise_ = generate_growth(choices.level);
    start(exercise_->script);
}

QVariantMap GrowthWorker::explanation_values() const {
    return {{QStringLiteral("kind"), static_cast<int>(exercise_->kind)}};
}

}  // namespace cifrala
