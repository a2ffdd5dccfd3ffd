/*
 * Draws random trigonometric equations and solves them exactly, with every angle held as a
 * Fraction multiple of π. generate_trig_equation picks the function, factor, shift, amplitude and
 * offset by type, and takes the value from the unit circle table. unit_circle_angle turns that
 * value into the angle alpha, and argument_families gives the families of u. x_families carries
 * those through u = b(x - c), and members_in_interval and solutions_in_interval run k over the
 * closed interval [0, 2π].
 */
#include "practice/multitopic/topics/trig_equations.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "practice/multitopic/topics/exact_values.h"
#include "util/random.h"

namespace cifrala {

using namespace exact;

namespace {

const Fraction kHalf{1, 2};
const Fraction kOne{1, 1};
const Fraction kTwo{2, 1};

// Types 1, 2, 5, 6, 9, 10 and 12 get a coefficient a and an offset d.
bool has_amplitude(int type) {
    return type == 1 || type == 2 || type == 5 || type == 6 || type == 9 || type == 10 ||
           type == 12;
}
// Types 3 to 6 and 9 to 12 get a factor b.
bool has_factor(int type) {
    return (type >= 3 && type <= 6) || type == 9 || type == 10 || type == 11 || type == 12;
}
// Types 7 to 10 and 12 get a shift c.
bool has_shift(int type) {
    return type == 7 || type == 8 || type == 9 || type == 10 || type == 12;
}

// Types 11 and 12 are tan and type 13 is sin. Otherwise odd types are sin and even types are cos,
// e.g. 7 is sin and 8 is cos.
TrigFunction function_of(int type) {
    if (type == 11 || type == 12) return TrigFunction::Tan;
    if (type == 13) return TrigFunction::Sin;
    return type % 2 == 1 ? TrigFunction::Sin : TrigFunction::Cos;
}

// +-(2..5).
int draw_amplitude() {
    const int n = 2 + random(4);
    return random(2) == 1 ? -n : n;
}

// A zero value matches whatever its root, so 0·√3 counts as 0.
bool same(const Surd& a, const Fraction& c, int root) {
    return a.c == c && (a.root == root || a.c.p == 0);
}

}  // namespace

double Surd::value() const {
    return c.value() * std::sqrt(static_cast<double>(root));
}

// Only whole values (root 1) can lie outside [-1, 1], so surds are never flagged. The test
// compares doubles.
bool TrigEquation::without_solution() const {
    return f != TrigFunction::Tan && type != 13 && v.root == 1 && kOne.value() < v.c.abs().value();
}

bool TrigEquation::argument_is_x() const {
    return b == kOne && c.p == 0;
}

std::vector<Surd> unit_circle_values(TrigFunction f) {
    if (f == TrigFunction::Tan)
        return {{{0, 1}, 1},  {{1, 3}, 3}, {{-1, 3}, 3}, {{1, 1}, 1},
                {{-1, 1}, 1}, {{1, 1}, 3}, {{-1, 1}, 3}};
    return {{{0, 1}, 1}, {{1, 2}, 1},  {{-1, 2}, 1}, {{1, 2}, 2}, {{-1, 2}, 2},
            {{1, 2}, 3}, {{-1, 2}, 3}, {{1, 1}, 1},  {{-1, 1}, 1}};
}

// The absolute value is matched first. For a negative value, cos takes π - a and sin and tan take
// -a. Example: cos with v = -1/2 matches 1/2 to a = 1/3 and gives 2/3. alpha is untouched when
// false is returned.
bool unit_circle_angle(TrigFunction f, const Surd& v, Fraction& alpha) {
    const Surd m{v.c.abs(), v.root};
    Fraction a;
    bool found = true;
    if (f == TrigFunction::Tan) {
        if (same(m, {0, 1}, 1))
            a = {0, 1};
        else if (same(m, {1, 3}, 3))
            a = {1, 6};
        else if (same(m, {1, 1}, 1))
            a = {1, 4};
        else if (same(m, {1, 1}, 3))
            a = {1, 3};
        else
            found = false;
    } else if (f == TrigFunction::Sin) {
        if (same(m, {0, 1}, 1))
            a = {0, 1};
        else if (same(m, {1, 2}, 1))
            a = {1, 6};
        else if (same(m, {1, 2}, 2))
            a = {1, 4};
        else if (same(m, {1, 2}, 3))
            a = {1, 3};
        else if (same(m, {1, 1}, 1))
            a = {1, 2};
        else
            found = false;
    } else {
        if (same(m, {1, 1}, 1))
            a = {0, 1};
        else if (same(m, {1, 2}, 3))
            a = {1, 6};
        else if (same(m, {1, 2}, 2))
            a = {1, 4};
        else if (same(m, {1, 2}, 1))
            a = {1, 3};
        else if (same(m, {0, 1}, 1))
            a = {1, 2};
        else
            found = false;
    }
    if (!found) return false;
    if (v.c.negative()) a = f == TrigFunction::Cos ? difference(kOne, a) : negative(a);
    alpha = a;
    return true;
}

// Example: sin with v = 1/2 and α = 1/6 gives 1/6 + 2k and 5/6 + 2k. sin = 0 gives all multiples
// of π. cos = 0 gives π/2 + kπ. tan always has period π.
std::vector<SolutionFamily> argument_families(TrigFunction f, const Surd& v,
                                              const Fraction& alpha) {
    if (f == TrigFunction::Tan) return {{alpha, kOne}};
    const bool zero = v.c.p == 0;
    const bool unit = v.root == 1 && v.c.abs() == kOne;
    if (f == TrigFunction::Sin) {
        if (zero) return {{{0, 1}, kOne}};
        if (unit) return {{alpha, kTwo}};
        return {{alpha, kTwo}, {difference(kOne, alpha), kTwo}};
    }
    if (zero) return {{kHalf, kOne}};
    if (unit) return {{alpha, kTwo}};
    return {{alpha, kTwo}, {negative(alpha), kTwo}};
}

// Type 13: (p + q)x = π/2 + 2kπ and (p - q)x = π/2 + 2kπ. Taking abs of the second period leaves
// the set unchanged, since k runs over all integers. Example: p = 1, q = 3 gives 1/8 + k/2 and
// -1/4 + k. Otherwise x = c + start/b with period period/b, and the result is empty when there is
// no solution or no table angle.
std::vector<SolutionFamily> x_families(const TrigEquation& e) {
    std::vector<SolutionFamily> out;
    if (e.sine_equals_cosine()) {
        const Fraction sum_pq = whole(e.p + e.q);
        out.push_back({quotient(kHalf, sum_pq), quotient(kTwo, sum_pq)});
        if (e.p != e.q) {
            const Fraction m = whole(e.p - e.q);
            out.push_back({quotient(kHalf, m), quotient(kTwo, m).abs()});
        }
        return out;
    }
    Fraction alpha;
    if (e.without_solution() || !unit_circle_angle(e.f, e.v, alpha)) return out;
    for (const SolutionFamily& u : argument_families(e.f, e.v, alpha))
        out.push_back({sum(e.c, quotient(u.start, e.b)), quotient(u.period, e.b)});
    return out;
}

// A nonpositive period returns nothing instead of looping. Example: start -1/4, period 1 give k =
// 1 and 2, i.e. 3/4 and 7/4. Both ends count, so sin x = 0 yields 0, π and 2π.
std::vector<Member> members_in_interval(const SolutionFamily& family) {
    std::vector<Member> out;
    if (family.period.p <= 0) return out;
    const long long first = ceil_of(quotient(negative(family.start), family.period));
    const long long last = floor_of(quotient(difference(kTwo, family.start), family.period));
    for (long long k = first; k <= last; ++k)
        out.push_back({k, sum(family.start, product(whole(k), family.period))});
    return out;
}

std::vector<Fraction> solutions_in_interval(const TrigEquation& e) {
    std::vector<Fraction> out;
    for (const SolutionFamily& f : x_families(e))
        for (const Member& m : members_in_interval(f))
            if (std::find(out.begin(), out.end(), m.x) == out.end()) out.push_back(m.x);
    std::sort(out.begin(), out.end(),
              [](const Fraction& a, const Fraction& b) { return less(a, b); });
    return out;
}

// A type outside 1..13, such as 14, is replaced by one drawn at random.
TrigEquation generate_trig_equation(int type) {
    TrigEquation e;
    if (type < 1 || type > 13) type = 1 + random(13);
    e.type = type;
    e.f = function_of(type);
    // Type 13 keeps a = 1, b = 1 and c = 0. Only p and q are drawn.
    if (type == 13) {
        e.p = 1 + random(3);
        e.q = 1 + random(3);
        return e;
    }
    if (has_factor(type)) {
        static const Fraction factors[] = {{2, 1}, {3, 1}, {4, 1}, {1, 2}};
        e.b = factors[random(4)];
    }
    if (has_shift(type)) {
        static const Fraction shifts[] = {{1, 6}, {-1, 6}, {1, 4}, {-1, 4},
                                          {1, 3}, {-1, 3}, {1, 2}};
        e.c = shifts[random(7)];
    }
    const std::vector<Surd> values = unit_circle_values(e.f);
    const Surd v = values[static_cast<size_t>(random(static_cast<int>(values.size())))];
    // Without an amplitude, a = 1 and d = 0, so the right-hand side is the table value itself.
    if (!has_amplitude(type)) {
        e.v = e.e = v;
        return e;
    }
    e.a = draw_amplitude();
    e.d = random(11) - 5;
    // sin and cos never pass 1: now and then a right-hand side beyond a + d.
    if (e.f != TrigFunction::Tan && random(10) == 0) {
        // |v| = beyond/|a| > 1 because beyond exceeds |a|. Example: a = 2, d = 1, beyond = 3 gives
        // e = 4 and v = 3/2.
        const int beyond = std::abs(e.a) + 1 + random(3);
        e.e = {whole(random(2) == 1 ? e.d - beyond : e.d + beyond), 1};
        e.v = {quotient(difference(e.e.c, whole(e.d)), whole(e.a)), 1};
        return e;
    }
    e.v = v;
    if (v.root > 1) {
        // A value with a root stays a root: a v with no number added.
        e.d = 0;
        e.e = {product(whole(e.a), v.c), v.root};
    } else {
        // Example: a = -3, v = 1/2, d = 2 give e = -3/2 + 2 = 1/2.
        e.e = {sum(product(whole(e.a), v.c), whole(e.d)), 1};
    }
    return e;
}

}  // namespace cifrala
