/*
 * Generates symmetry exercises and evaluates them. generate_symmetry builds whole coefficients
 * around a chosen p and q, so the axis or centre is known exactly before any working is shown.
 * value evaluates the polynomial or hands over to the sinusoid. candidate places the sinusoid's
 * axis or centre from its shift and period. SymmetryWorker::generate maps the two topic lists onto
 * generate_symmetry and passes the result to start.
 */
#include "practice/multitopic/topics/symmetry.h"

#include <cmath>

#include "util/random.h"

namespace cifrala {

using namespace exact;

namespace {

int between(int lo, int hi) {
    return lo + random(hi - lo + 1);
}

int signed_between(int lo, int hi) {
    const int n = between(lo, hi);
    // With lo of at least 1, the result is never 0, so a leading coefficient cannot vanish.
    return random(2) == 1 ? -n : n;
}

}  // namespace

int SymmetryExercise::degree() const {
    // Scans from x^4 down. The zero polynomial reports degree 0.
    for (int k = 4; k > 0; --k)
        if (coefficient[static_cast<size_t>(k)] != 0) return k;
    return 0;
}

double SymmetryExercise::value(double x) const {
    if (trig) return sinusoid.value(x);
    double y = 0;
    for (int k = 4; k >= 0; --k)
        y = y * x + coefficient[static_cast<size_t>(k)];
    return y;
}

Fraction SymmetryExercise::candidate() const {
    const SinusoidExercise& s = sinusoid;
    const Fraction quarter = quotient(s.period(), whole(4));
    // sin tops (and cos points on the equilibrium line) lie a quarter
    // period after the shift.
    const bool after = point == s.cosine;
    return after ? sum(s.shift, quarter) : s.shift;
}

SymmetryExercise generate_symmetry(bool point, bool trig) {
    SymmetryExercise e;
    e.point = point;
    e.trig = trig;
    if (trig) {
        e.sinusoid = define_sinusoid({true, false, false});
        e.q = e.sinusoid.d;
        return e;
    }
    if (!point) {
        const int a = signed_between(1, 3);
        e.p = between(-4, 4);
        e.q = between(-6, 6);
        if (e.p == 0 && random(3) == 0) {
            // An even quartic: only even powers of x.
            e.coefficient = {e.q, 0, signed_between(1, 6), 0, a};
            return e;
        }
        // a(x - p)^2 + q multiplied out. For a = 2, p = 1, q = 3 this gives {5, -4, 2}, that is
        // 2x^2 - 4x + 5.
        e.coefficient = {a * e.p * e.p + e.q, -2 * a * e.p, a, 0, 0};
        return e;
    }
    const int a = signed_between(1, 2);
    e.p = between(-3, 3);
    // b = -3ap makes f''(x) = 6ax + 2b vanish at x = p, so the inflection point is the centre. For
    // a = 1, p = 2, b is -6.
    const int b = -3 * a * e.p, c = between(-6, 6), d = between(-9, 9);
    e.coefficient = {d, c, b, a, 0};
    // The value at a whole p is a whole number, so lround recovers it exactly from the double.
    e.q = static_cast<int>(std::lround(e.value(e.p)));
    return e;
}

void SymmetryWorker::generate(const TopicChoices& choices) {
    // List entry 2 of "Type" selects point symmetry, and entry 2 of the second list selects the
    // sinusoid.
    start(generate_symmetry(choices.type == 2, choices.family == 2));
}

}  // namespace cifrala
