/*
 * Draws the numbers for graph-formula exercises and works their answers back out of the drawn
 * points. generate_graph_formula checks the type and level, then calls one maker per type. Each
 * maker fills only the fields of GraphFormulaExercise that its type reads, and redraws until the
 * points are whole and fit the drawing. Type 3 draws no points: it takes its sinusoid from
 * define_sinusoid and the topic choices. slope, intercept, found_g and found_b rebuild the answer
 * from the stored points.
 */
#include "practice/multitopic/topics/graph_formulas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "util/random.h"

namespace cifrala {

using namespace exact;

namespace {

int between(int lo, int hi) {
    // Gives lo..hi inclusive: random is passed the count of values, hi - lo + 1, so between(-8, 8)
    // picks one of 17.
    return lo + random(hi - lo + 1);
}

// +-(lo..hi).
int signed_between(int lo, int hi) {
    const int n = between(lo, hi);
    return random(2) == 1 ? -n : n;
}

// Points of a line stay within this height, so the graph stays readable.
constexpr int kLineHeight = 20;

// Every level makes x2 = x1 + a positive step, so x1 < x2 always holds, which slope() relies on.
void make_line(GraphFormulaExercise& e) {
    for (;;) {
        // A lies on the y-axis and the slope is a whole ±1..4, so |y2| ≤ 8 + 4·3 = 20. This level
        // never has to redraw.
        if (e.level == 0) {
            e.x1 = 0;
            e.y1 = between(-8, 8);
            e.x2 = between(1, 3);
            e.y2 = e.y1 + signed_between(1, 4) * e.x2;
        } else if (e.level == 1) {
            // Both points lie on y = m·x + b, so the slope m and intercept b are whole; m may be
            // 0, giving a level line. With m = 4 and x2 = 9 the y reaches 44, which is too high,
            // and the loop redraws.
            e.x1 = between(-6, 3);
            e.x2 = e.x1 + between(1, 6);
            const int m = between(-4, 4), b = between(-8, 8);
            e.y1 = m * e.x1 + b;
            e.y2 = m * e.x2 + b;
        } else {
            // rise is never a multiple of run, so the slope is a fraction that is not whole, such
            // as 7/3. Here |y2| ≤ 8 + 10 = 18.
            e.x1 = between(-6, 3);
            const int run = between(2, 5);
            e.x2 = e.x1 + run;
            int rise = 0;
            do {
                rise = signed_between(1, 10);
            } while (rise % run == 0);
            e.y1 = between(-8, 8);
            e.y2 = e.y1 + rise;
        }
        // Accepts the line only when both y values are within kLineHeight; otherwise the loop
        // draws again.
        if (std::abs(e.y1) <= kLineHeight && std::abs(e.y2) <= kLineHeight) return;
    }
}

// A factor with two decimals: 1,05..1,40 or 0,60..0,95.
double two_decimal_factor() {
    return random(2) == 1 ? between(105, 140) / 100.0 : between(60, 95) / 100.0;
}

void make_exponential(GraphFormulaExercise& e) {
    if (e.level == 0) {
        static const int starts[] = {10, 20, 40, 50, 80, 100, 200};
        static const Fraction factors[] = {{2, 1}, {3, 1}, {1, 2}};
        // y2 = y1·g^x2 must come out whole: 10·(1/2)² = 5/2 is redrawn, while 40·(1/2)² = 10 is
        // kept. The powers of p and q come from std::pow and are cast back to whole numbers.
        for (;;) {
            e.y1 = starts[random(7)];
            e.exact_g = factors[random(3)];
            e.x1 = 0;
            e.x2 = between(1, 3);
            const Fraction n =
                product(whole(e.y1), rational(static_cast<long long>(std::pow(e.exact_g.p, e.x2)),
                                              static_cast<long long>(std::pow(e.exact_g.q, e.x2))));
            if (n.is_whole()) {
                e.y2 = n.p;
                e.g = e.exact_g.value();
                return;
            }
        }
    }
    static const int starts[] = {100, 200, 400, 500, 800, 1000};
    for (;;) {
        const int b = starts[random(6)];
        // Levels 1 and 2 use a two-decimal g in 1.05..1.40 or 0.60..0.95, so g is never 1.
        e.g = two_decimal_factor();
        if (e.level == 1) {
            e.x1 = 0;
            e.x2 = between(2, 5);
        } else {
            e.x1 = between(1, 4);
            e.x2 = e.x1 + between(2, 5);
        }
        // The points are rounded to whole numbers. For b = 100, g = 0.6, x1 = 4, x2 = 9 this gives
        // y1 = 13 (from 12.96) and y2 = 1 (from 1.008).
        e.y1 = static_cast<int>(std::lround(b * std::pow(e.g, e.x1)));
        e.y2 = static_cast<int>(std::lround(b * std::pow(e.g, e.x2)));
        // exact_g is g as hundredths, e.g. 0.85 becomes 85/100.
        e.exact_g = rational(std::lround(e.g * 100), 100);
        // Two different values, so that the factor can be found.
        if (e.y1 != e.y2 && e.y1 > 0 && e.y2 > 0) return;
    }
}

// The vertex, the factor and a point at x = r + k whose y is whole.
void make_parabola(GraphFormulaExercise& e) {
    static const Fraction factors[] = {{1, 2}, {-1, 2}, {1, 1}, {-1, 1},
                                       {2, 1}, {-2, 1}, {3, 1}, {-3, 1}};
    e.r = between(-5, 5);
    e.s = between(-5, 5);
    e.a = factors[random(8)];
    // With a half as the factor, k = 2 makes a·k² = a·4 whole; otherwise a is whole and k is 1..3.
    // Example: a = -1/2 with vertex (1, 3) gives P = (3, 3 - 2) = (3, 1).
    const int k = e.a.q == 2 ? 2 : between(1, 3);
    e.x1 = e.r + k;
    e.y1 = e.s + product(e.a, whole(k * k)).p;
}

void make_root(GraphFormulaExercise& e) {
    static const Fraction factors[] = {{1, 2}, {-1, 2}, {1, 1}, {-1, 1},
                                       {2, 1}, {-2, 1}, {3, 1}, {-3, 1}};
    e.r = between(-5, 5);
    e.s = between(-5, 5);
    e.a = factors[random(8)];
    e.mirrored = random(2) == 1;
    // V(1), V(4), V(9); with a half only V(4) gives a whole y.
    const int root = e.a.q == 2 ? 2 : between(1, 3);
    // mirrored puts the point left of the start, for y = a·V(r - x) + s. Example: a = 1/2, r = 0,
    // s = 1 and root 2 give T = (4, 2), or (-4, 2) when mirrored.
    e.x1 = e.mirrored ? e.r - root * root : e.r + root * root;
    e.y1 = e.s + product(e.a, whole(root)).p;
}

// The asymptotes x = r and y = s, and the point T where the graph meets the
// x-axis (the point its graph marks), one or two units beside x = r.
void make_hyperbola(GraphFormulaExercise& e) {
    e.r = between(-5, 5);
    e.s = signed_between(1, 5);
    const int dx = signed_between(1, 2);
    e.x1 = e.r + dx;
    e.y1 = 0;
    // k = -s·dx makes y = k/(x - r) + s zero at x = r + dx: s = 3 and dx = -2 give k = 6, and
    // 6/(-2) + 3 = 0. s is never 0, so the graph does meet the x-axis, and dx is never 0, so T is
    // off the asymptote.
    e.a = whole(-e.s * dx);
}

}  // namespace

Fraction GraphFormulaExercise::slope() const {
    // Exact slope of AB. For example, A(1, 3) and B(3, 8) give 5/2.
    return rational(y2 - y1, x2 - x1);
}

Fraction GraphFormulaExercise::intercept() const {
    // Computes b = y1 - slope·x1; with the points above, 3 - 5/2 = 1/2.
    return difference(whole(y1), product(slope(), whole(x1)));
}

double GraphFormulaExercise::found_g() const {
    // Computes g = (y2/y1)^(1/(x2 - x1)) from the rounded whole points. So 13 and 1 five steps
    // apart give about 0.5987 rather than the drawn 0.6.
    return std::pow(static_cast<double>(y2) / y1, 1.0 / (x2 - x1));
}

double GraphFormulaExercise::found_b() const {
    // Computes b = y1 / g^x1; when x1 = 0 this is y1 itself.
    return y1 / std::pow(found_g(), x1);
}

GraphFormulaExercise generate_graph_formula(int type, int level, const TopicChoices& choices) {
    GraphFormulaExercise e;
    // Any type outside 1..6 becomes 1 and the level is clamped to 0..2, so the switch's default
    // case only ever receives type 6.
    e.type = type >= 1 && type <= 6 ? type : 1;
    e.level = std::clamp(level, 0, 2);
    switch (e.type) {
        case 1:
            make_line(e);
            break;
        case 2:
            make_exponential(e);
            break;
        case 3:
            // Type 3 draws no points. The waves preset, the structure (1, or 2 for any other
            // choice) and whether functions == 3 go into define_sinusoid.
            e.waves = choices.function_type_preset;
            e.structure = choices.structure == 1 ? 1 : 2;
            e.sinusoid = define_sinusoid({false, choices.functions == 3, e.waves});
            break;
        case 4:
            make_parabola(e);
            break;
        case 5:
            make_root(e);
            break;
        default:
            make_hyperbola(e);
            break;
    }
    return e;
}

}  // namespace cifrala
