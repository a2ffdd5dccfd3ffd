#pragma once
// The exercises of the antiderivative topics (category 12): five families,
// as the menu's integration kind numbers them: 1 powers of x (topic 17),
// 2 a power of a linear function (18), 3 exponential functions (20), 4
// logarithmic functions (19) and 5 sinusoids (21); "Primitiveren (alle
// varianten)" draws a family for every exercise.
#include <vector>

#include "practice/multitopic/topic_worker.h"
#include "practice/multitopic/topics/antiderivative_terms.h"

namespace cifrala {

struct AntiderivativeExercise {
    int family = 1;  // the integration kind, 1..5
    int level = 0;   // 0..2
    // The function as a sum of terms (a quotient: the terms it splits into).
    std::vector<AntiTerm> terms;
    // Powers at "Expert": the function is given as a quotient of
    // c1 x^m + c2 x^k (whole exponents) over x^r (r whole, or 1/2 for the
    // square root).
    bool quotient = false;
    std::vector<Term> numerator;
    Fraction divisor{1, 1};
};

// A new exercise of the family (1..5) and level (0..2).
AntiderivativeExercise generate_antiderivative(int family, int level);

// The topic code of a family (1 -> 17, 2 -> 18, 3 -> 20, 4 -> 19, 5 -> 21).
int antiderivative_topic(int family);
// The family of a topic code; another code gives the integration kind (1
// when that is no family either).
int antiderivative_family(int topic, int integration_kind);
// "Primitiveren (alle varianten)": a family 1..5 for every exercise, with
// its topic code.
TopicChoices draw_antiderivative_family(const TopicChoices& from_menu);

}  // namespace cifrala
