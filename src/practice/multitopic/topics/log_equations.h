#pragma once
// "Logaritmische vergelijkingen" and "Logaritmische ongelijkheden" (topic
// 1, the menu chooses the mode). "Eenvoudig": ᵍlog(ax + b) = c;
// "Gevorderd": p + q·ᵍlog(ax + b) = r; "Expert": ᵍlog(x + m) + ᵍlog(x + n)
// = c, whose product equation always has one root outside the domain, or
// ln(ax + b) = c. An inequality has one of <, ≤, > and ≥ and, from
// "Gevorderd" on, may have base 1/2 or 1/3: the condition, the equation,
// increasing or decreasing, and the combination with the condition.
#include "practice/multitopic/topics/log_writing.h"
#include "practice/multitopic/topics/scripted_worker.h"

namespace cifrala {

enum class LogForm {
    Single,   // ᵍlog(ax + b) = c
    Isolate,  // p + q·ᵍlog(ax + b) = r
    Sum,      // ᵍlog(x + m) + ᵍlog(x + n) = c
    Natural,  // ln(ax + b) = c
};

enum class Relation { Equal, Less, LessEqual, Greater, GreaterEqual };

struct LogEquationExercise {
    LogForm form = LogForm::Single;
    bool equation = true;
    Relation relation = Relation::Equal;
    logs::LogBase base;
    int a = 1, b = 0, c = 1;  // the argument ax + b and the value c of the logarithm
    int p = 0, q = 1, r = 0;  // Isolate: p + q·log = r, with r = p + q c
    int m = 0, n = 0;         // Sum: the arguments x + m and x + n
    Rational x0;              // the solution of the equation (not Natural)
    int rejected = 0;         // Sum: the root outside the domain
    double x0_value = 0;      // the solution as a real (every form)
    Script script;
};

// A new exercise of the level (0..2) from the program's random source.
LogEquationExercise generate_log_equation(int level, bool equation);
// The worked solution of an exercise.
Script log_equation_script(const LogEquationExercise& e);

}  // namespace cifrala
