#pragma once
// "Groeifuncties (eigenschappen)" (topic 31): the model N = b·g^t.
// "Eenvoudig": percentage and growth factor both ways, or b and g read from
// a formula and N worked out at a time; "Gevorderd": the factor per another
// time unit, or the doubling time or half-life; "Expert": the formula from
// two values, or the factor from a doubling time or half-life. Factors are
// rounded to 4 decimals, percentages, times and values to 2, and only at
// the end.
#include "practice/multitopic/topics/log_writing.h"
#include "practice/multitopic/topics/scripted_worker.h"

namespace cifrala {

enum class GrowthKind {
    PercentToFactor,  // (a) +6 % gives g = 1,06
    FactorToPercent,  // (a) g = 0,96 gives -4 %
    ReadFormula,      // (b) b, g and N(t) from N = b·g^t
    OtherUnit,        // (c) the factor per another time unit
    DoublingTime,     // (d) g^T = 2 or 1/2
    TwoValues,        // (e) the formula through two values
    FactorFromTime,   // (f) g = 2^(1/T) or (1/2)^(1/T)
};

// The time units: year, month, decade, day, week, hour.
enum TimeUnit { kYear, kMonth, kDecade, kDay, kWeek, kHour };

struct GrowthExercise {
    GrowthKind kind = GrowthKind::PercentToFactor;
    int unit = kYear;      // the unit of t
    int new_unit = kYear;  // (c): the unit asked for
    int periods = 1;       // (c): how many of the one unit make the other
    bool longer = false;   // (c): the unit asked for is the longer one
    double b = 0;          // start value
    double g = 1;          // growth factor per unit
    int t = 0;             // (b): the time put in
    bool halving = false;  // (d), (f)
    double T = 0;          // (f): the doubling time or half-life
    int t1 = 0, t2 = 0;    // (e)
    double n1 = 0, n2 = 0;
    Script script;
};

// A new exercise of the level (0..2) from the program's random source,
// with its worked solution.
GrowthExercise generate_growth(int level);
// The worked solution of an exercise.
Script growth_script(const GrowthExercise& e);

}  // namespace cifrala
