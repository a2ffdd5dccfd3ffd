/*
 * Builds a random antiderivative exercise for one of five families at one of three levels.
 * generate_antiderivative clamps both numbers and hands a fresh AntiderivativeExercise to the
 * family's filler, which appends AntiTerm values made by power_term and line_term. The terms are
 * rendered by the functions in antiderivative_terms.cpp. At the lower levels many coefficients are
 * drawn as a multiple of what the integration rule divides by, so the simplified antiderivative
 * keeps whole coefficients. The topic functions map families to topic codes and back through one
 * table.
 */
#include "practice/multitopic/topics/antiderivative_exercise.h"

#include <algorithm>
#include <cstdlib>

#include "practice/multitopic/topics/level_ranges.h"
#include "util/integer_math.h"
#include "util/random.h"

namespace cifrala {

namespace {

// +-(lo..hi): negative on a draw of 1 from {0, 1}.
int signed_between(int lo, int hi) {
    // The magnitude is drawn first and the sign separately, so zero never appears when lo is at
    // least 1, and both signs are equally likely.
    const int n = draw_between(lo, hi);
    return random(2) == 1 ? -n : n;
}

AntiTerm power_term(const Fraction& c, const Fraction& n) {
    AntiTerm t;
    t.kind = AntiTerm::Power;
    t.c = c;
    t.n = n;
    return t;
}

AntiTerm line_term(AntiTerm::Kind kind, int c, int a, int b) {
    AntiTerm t;
    t.kind = kind;
    t.c = rational(c);
    t.a = a;
    t.b = b;
    return t;
}

void by_falling_exponent(std::vector<AntiTerm>& terms) {
    // stable_sort keeps terms with equal exponents in their drawn order. Comparing by value()
    // places fractional exponents such as 3/2 between 2 and 1.
    std::stable_sort(terms.begin(), terms.end(), [](const AntiTerm& l, const AntiTerm& r) {
        return l.n.value() > r.n.value();
    });
}

bool is_root(const Fraction& n) {
    return !n.is_whole();
}

// Powers of x.
void powers(AntiderivativeExercise& e) {
    if (e.level == 0) {
        // Two terms whose antiderivative has whole coefficients.
        const int n1 = draw_between(0, 5);
        // Redrawing until n2 differs keeps the two terms from merging into one power.
        int n2 = n1;
        while (n2 == n1)
            n2 = draw_between(0, 5);
        for (int n : {n1, n2})
            e.terms.push_back(power_term(rational((n + 1) * signed_between(1, 5)), rational(n)));
        by_falling_exponent(e.terms);
        return;
    }
    if (e.level == 1) {
        // Three terms; negative exponents and at most one root.
        static const Fraction kChoices[] = {{-4, 1}, {-3, 1}, {-2, 1}, {-1, 2}, {1, 2},
                                            {3, 2},  {1, 1},  {2, 1},  {3, 1},  {4, 1}};
        std::vector<Fraction> chosen;
        // A draw is rejected until three distinct exponents remain with at most one fractional
        // one. The table holds seven whole exponents, so the loop can always finish.
        while (chosen.size() < 3) {
            const Fraction n = kChoices[random(10)];
            const bool again = std::find(chosen.begin(), chosen.end(), n) != chosen.end();
            const bool second_root =
                is_root(n) && std::any_of(chosen.begin(), chosen.end(), is_root);
            if (!again && !second_root) chosen.push_back(n);
        }
        for (const Fraction& n : chosen)
            e.terms.push_back(power_term(rational(signed_between(1, 9)), n));
        by_falling_exponent(e.terms);
        return;
    }
    // A quotient (c1 x^m + c2 x^k) / x^r or / the root of x, split first.
    e.quotient = true;
    // In one case out of three the divisor is 1/2, the square root of x; otherwise it is x^1, x^2
    // or x^3.
    e.divisor = random(3) == 0 ? Fraction{1, 2} : rational(draw_between(1, 3));
    const int m = draw_between(2, 5);
    // k stays below m, so the two numerator powers differ and the split terms already come in
    // falling order; no sort is needed.
    const int k = draw_between(0, m - 1);
    e.numerator = {{signed_between(1, 9), m}, {signed_between(1, 9), k}};
    for (const Term& t : e.numerator)
        e.terms.push_back(power_term(rational(t.coefficient), rational(t.power) - e.divisor));
}

// c (ax + b)^n; at "Expert" also 1/(ax + b) and a term k x^m.
void linear_powers(AntiderivativeExercise& e) {
    const int a = draw_between(2, 5);
    const int b = signed_between(1, 9);
    if (e.level == 0) {
        const int n = draw_between(2, 5);
        // c is a times (n + 1) times a draw, so c/(a(n + 1)) is whole: a = 3, n = 2 and a draw of
        // 2 give 18(3x + b)^2, whose antiderivative is 2(3x + b)^3.
        AntiTerm t = line_term(AntiTerm::LinearPower, a * (n + 1) * signed_between(1, 3), a, b);
        t.n = rational(n);
        e.terms.push_back(t);
        return;
    }
    if (e.level == 1) {
        static const Fraction kExponents[] = {{-2, 1}, {-3, 1}, {1, 2}, {-1, 2}};
        AntiTerm t = line_term(AntiTerm::LinearPower, signed_between(1, 9), a, b);
        t.n = kExponents[random(4)];
        e.terms.push_back(t);
        return;
    }
    // At the top level one exercise in three uses 1/(ax + b) instead of a power. Either way a
    // plain power k x^m with m from 1 to 3 follows.
    if (random(3) == 0) {
        e.terms.push_back(line_term(AntiTerm::Reciprocal, signed_between(1, 9), a, b));
    } else {
        static const Fraction kExponents[] = {{3, 2}, {-3, 2}, {1, 3}};
        AntiTerm t = line_term(AntiTerm::LinearPower, signed_between(1, 9), a, b);
        t.n = kExponents[random(3)];
        e.terms.push_back(t);
    }
    const int k = signed_between(1, 9);
    e.terms.push_back(power_term(rational(k), rational(draw_between(1, 3))));
}

// c e^(ax + b) and, at "Expert", c g^(ax + b).
void exponentials(AntiderivativeExercise& e) {
    if (e.level == 0) {
        if (random(2) == 0) {
            e.terms.push_back(line_term(AntiTerm::Exponential, signed_between(1, 9), 1, 0));
        } else {
            const int a = signed_between(2, 5);
            // c is a times a positive draw, so c shares a's sign and c/a is a positive whole
            // number: a = -4 with a draw of 3 gives -12e^(-4x), whose antiderivative is 3e^(-4x).
            e.terms.push_back(line_term(AntiTerm::Exponential, a * draw_between(1, 4), a, 0));
        }
        return;
    }
    if (e.level == 2) {
        // Another base: small numbers in the exponent, so that the powers
        // stay readable.
        const int c = signed_between(1, 9);
        const int a = signed_between(1, 3);
        AntiTerm t = line_term(AntiTerm::Exponential, c, a, signed_between(1, 4));
        static const int kBases[] = {2, 3, 10};
        t.base = kBases[random(3)];
        e.terms.push_back(t);
        return;
    }
    // Level 1 reaches this point: e^(ax + b) with a nonzero offset b, plus a constant term.
    const int c = signed_between(1, 9);
    const int a = signed_between(2, 5);
    e.terms.push_back(line_term(AntiTerm::Exponential, c, a, signed_between(1, 9)));
    // The exponent 0 makes a constant term, whose antiderivative is a multiple of x.
    e.terms.push_back(power_term(rational(signed_between(1, 9)), {0, 1}));
}

// c/x, c/(ax + b), c ln x, ln(ax + b) and g-log x.
void logarithms(AntiderivativeExercise& e) {
    if (e.level == 0) {
        if (random(2) == 0) {
            e.terms.push_back(line_term(AntiTerm::Reciprocal, signed_between(2, 9), 1, 0));
        } else {
            int c = 0, a = 0;
            do {
                c = signed_between(1, 9);
                a = draw_between(2, 5);
            } while (gcd(c, a) != 1);
            e.terms.push_back(line_term(AntiTerm::Reciprocal, c, a, 0));
        }
        return;
    }
    if (e.level == 1) {
        if (random(2) == 0) {
            const int c = signed_between(1, 9);
            const int a = draw_between(2, 5);
            e.terms.push_back(line_term(AntiTerm::Reciprocal, c, a, signed_between(1, 9)));
        } else {
            e.terms.push_back(line_term(AntiTerm::NaturalLog, signed_between(2, 9), 1, 0));
        }
        return;
    }
    if (random(2) == 0) {
        const int a = draw_between(2, 5);
        // ln(ax + b) always gets coefficient 1 and a nonzero b, so its simplified form carries the
        // constant -b/a.
        e.terms.push_back(line_term(AntiTerm::LinearLog, 1, a, signed_between(1, 9)));
    } else {
        static const int kBases[] = {2, 3, 5, 10};
        AntiTerm t = line_term(AntiTerm::BaseLog, 1, 1, 0);
        t.base = kBases[random(4)];
        e.terms.push_back(t);
    }
}

// a sin(f(x - s)) + d and the cosine.
void sinusoids(AntiderivativeExercise& e) {
    AntiTerm t;
    t.kind = AntiTerm::Sinusoid;
    t.c = rational(signed_between(1, 9));
    // Sine or cosine is chosen with equal chance. d collects an optional vertical offset, which
    // becomes a separate constant term.
    t.cosine = random(2) == 1;
    int d = 0;
    if (e.level == 0) {
        if (random(2) == 0) d = signed_between(1, 9);
    } else if (e.level == 1) {
        t.f = rational(draw_between(2, 4));
        d = signed_between(1, 9);
    } else {
        if (random(2) == 0) {
            static const Fraction kFactors[] = {{1, 2}, {1, 3}, {2, 3}, {3, 2}, {1, 4}, {3, 4}};
            t.f = kFactors[random(6)];
        } else {
            static const Fraction kFactors[] = {{1, 2}, {1, 3}, {1, 4}, {1, 1}, {2, 1}};
            t.f = kFactors[random(5)];
            // In this branch the factor is multiplied by pi, which the rendering shows as pi under
            // the coefficients.
            t.pi = true;
        }
        if (random(2) == 0) t.shift = signed_between(1, 3);
        d = signed_between(1, 9);
    }
    e.terms.push_back(t);
    // A zero offset adds no term, so at level 0 about half the exercises have a single term.
    if (d != 0) e.terms.push_back(power_term(rational(d), {0, 1}));
}

}  // namespace

AntiderivativeExercise generate_antiderivative(int family, int level) {
    AntiderivativeExercise e;
    // Out-of-range inputs are clamped, not rejected: family 7 becomes 5 (sinusoids) and level -1
    // becomes 0.
    e.family = std::clamp(family, 1, 5);
    e.level = std::clamp(level, 0, 2);
    switch (e.family) {
        case 1:
            powers(e);
            break;
        case 2:
            linear_powers(e);
            break;
        case 3:
            exponentials(e);
            break;
        case 4:
            logarithms(e);
            break;
        default:
            sinusoids(e);
            break;
    }
    return e;
}

int antiderivative_topic(int family) {
    static const int kTopics[] = {17, 18, 20, 19, 21};
    // The family is clamped here as well, so any int indexes the five-entry table.
    return kTopics[std::clamp(family, 1, 5) - 1];
}

int antiderivative_family(int topic, int integration_kind) {
    // The reverse lookup scans the same table as antiderivative_topic, so the two always agree. A
    // code that matches no family falls back to the menu's integration kind, or to 1 when that is
    // out of range.
    for (int family = 1; family <= 5; ++family)
        if (antiderivative_topic(family) == topic) return family;
    return integration_kind >= 1 && integration_kind <= 5 ? integration_kind : 1;
}

TopicChoices draw_antiderivative_family(const TopicChoices& from_menu) {
    TopicChoices c = from_menu;
    // 1 + random(5) gives a family from 1 to 5 for each exercise. The other menu choices are
    // copied unchanged.
    c.integration_kind = 1 + random(5);
    c.topic = antiderivative_topic(c.integration_kind);
    c.category = 12;
    return c;
}

}  // namespace cifrala
