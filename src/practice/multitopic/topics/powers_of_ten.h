#pragma once
// "Schrijf als 10-macht" (topic 32): "Eenvoudig", a power of ten written as
// a number (1000, 0,001, 1); "Gevorderd", roots and products of powers of
// ten (100·√10 = 10^(5/2)); "Expert", any positive number or growth factor
// N = 10^(log N), and on a draw a growth formula b·g^t = b·10^(t·log g).
#include "practice/multitopic/topics/log_writing.h"
#include "practice/multitopic/topics/scripted_worker.h"

namespace cifrala {

struct PowerOfTenExercise {
    int level = 0;
    // "Eenvoudig": the exponent; "Gevorderd": the exponent m + j/n (or -j/n).
    Rational exponent;
    // "Expert": the number, and the formula's start value (0: no formula).
    double number = 0;
    bool growth_factor = false;
    int start_value = 0;
    Script script;
};

// A new exercise of the level (0..2) from the program's random source.
PowerOfTenExercise generate_power_of_ten(int level);

}  // namespace cifrala
