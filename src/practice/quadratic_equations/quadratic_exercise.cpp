/*
 * Draws quadratic exercises at random by level and options, and supplies the whole-number
 * arithmetic the worked solution uses. generate_standard and generate_product fill a
 * QuadraticExercise, and both finish by copying A, B, C into A0, B0, C0. Product forms get their
 * standard coefficients here: expand for kProduct, and direct formulas for the square and
 * zero-product forms. The helpers from discriminant to root_stages depend only on their arguments.
 * search_factor_pair uses the discriminant of x² + Bx + C to decide whether a whole pair exists,
 * then lists the pairs in the order they are written.
 */
#include "practice/quadratic_equations/quadratic_exercise.h"

#include <cmath>
#include <cstdlib>

#include "util/random.h"

namespace cifrala {

using namespace quadratic_form;

namespace {

// A uniform whole number in a..b.
int uniform(int a, int b) {
    // The span b - a + 1 counts both ends; for a = -5, b = 4 it is 10 values.
    return a + static_cast<int>(random(b - a + 1));
}

// The same, drawn again while it is 0.
int nonzero(int a, int b) {
    int v = 0;
    // Every caller passes a range that also holds nonzero values, so the redraw ends.
    while (v == 0)
        v = uniform(a, b);
    return v;
}

// Drawn again while it is -1, 0 or 1.
int beyond_one(int a, int b) {
    int v = 0;
    while (v >= -1 && v <= 1)
        v = uniform(a, b);
    return v;
}

// t for (p·x + q)(r·x + s) = t such that the equation has a whole root.
int root_test(int p, int q, int r, int s, int X, int H) {
    int t = 0;
    // A t of 0 is drawn again, so the right side stays nonzero and the equation stays in the
    // (…)(…) = t form rather than the zero-product one.
    while (t == 0) {
        // x0 lies in -H..X-1-H, e.g. -4..3 for X = 8, H = 4; t is the left side's value at x0, so
        // x0 is a root.
        const int x0 = uniform(0, X - 1) - H;
        t = (p * x0 + q) * (r * x0 + s);
    }
    return t;
}

void keep_first_values(QuadraticExercise& e) {
    // The abc explanation reads A0, B0, C0, so these keep the values as generated even after A, B,
    // C are later changed.
    e.A0 = e.A;
    e.B0 = e.B;
    e.C0 = e.C;
}

}  // namespace

QuadraticExercise standard_exercise(int A, int B, int C) {
    QuadraticExercise e;
    e.form = e.generated_form = kStandard;
    e.A = A;
    e.B = B;
    e.C = C;
    keep_first_values(e);
    return e;
}

QuadraticExercise generate_standard(const QuadraticChoice& choice) {
    // Level 0 keeps A = 1; R bounds the ranges drawn below.
    int A = 1, R = 10;
    switch (choice.level) {
        case 0:
            break;
        case 1:
            A = uniform(1, 6);
            R = 15;
            break;
        default:
            if (choice.big) {
                A = nonzero(-6, 5);
                R = 20;
            } else {
                A = nonzero(-3, 2);
            }
            break;
    }
    int B = 0, C = 0;
    // With abc, A is replaced by e², so the A chosen by level counts only in the whole-root
    // branch.
    if (choice.abc) {
        // (e·x + d)² = v: rational roots for a square v, none for a negative
        // v, irrational ones otherwise. "Eenvoudig" keeps e = 1 (a = 1), so
        // that its roots are whole only for a square v.
        const bool simple = choice.level == 0;
        do {
            int d = uniform(0, 2 * R - 1);
            int v = 0;
            if (random(3) == 1) {
                const int u = uniform(0, R - 1);
                v = u * u;
            } else {
                v = uniform(-R, R - 1);
            }
            const int e = simple || random(3) == 2 ? 1 : uniform(2, R + 1);
            // d was drawn in 0..2R-1 and is now shifted to -R..R-1.
            d -= R;
            // Worked example: e = 2, d = 3, v = 5 gives A = 4, B = 12, C = 4, because 4x² + 12x +
            // 4 = (2x + 3)² - 5.
            A = e * e;
            B = 2 * e * d;
            C = d * d - v;
        } while (B == 0 && C == 0);
    } else {
        // With h = R/2 and R = 10, both roots lie in -5..4.
        const int h = R / 2;
        do {
            const int x1 = uniform(-h, R - 1 - h);
            const int x2 = uniform(-h, R - 1 - h);
            const int k = uniform(0, 9);
            // For k ≤ 7 this is A(x - x1)(x - x2): A = 2, x1 = 3, x2 = -1 gives B = -4, C = -6.
            // For k = 8, C = 0 and the roots are 0 and x1 + x2.
            B = k <= 8 ? A * (-x1 - x2) : 0;
            // Without B the roots are x1 and -x1, so that they stay whole.
            C = k == 8 ? 0 : k == 9 ? -A * x1 * x1 : A * x1 * x2;
        } while (B == 0 && C == 0);
    }
    return standard_exercise(A, B, C);
}

QuadraticExercise generate_product(const QuadraticChoice& choice) {
    QuadraticExercise e;
    e.form = kProduct;
    // Level 0 and a level without abc share this shape: p = r = 1. With abc, on one of the two
    // outcomes t is any nonzero value, so the roots need not be whole; otherwise root_test forces
    // a whole root.
    if (choice.level == 0 || !choice.abc) {
        e.p = e.r = 1;
        e.q = uniform(-5, 4);
        e.s = uniform(-5, 4);
        e.t = choice.abc && random(2) != 1 ? nonzero(-5, 4) : root_test(e.p, e.q, e.r, e.s, 8, 4);
    } else if (choice.level == 1) {
        e.p = nonzero(-5, 4);
        e.r = nonzero(-5, 4);
        e.q = uniform(-5, 4);
        e.s = uniform(-10, 9);
        e.t = random(2) == 1 ? root_test(e.p, e.q, e.r, e.s, 8, 4) : nonzero(-15, 14);
    } else {
        // The expert level with abc picks one of three forms: zero product with every number
        // beyond ±1, a square, or a general product.
        const int k = uniform(0, 2);
        if (k == 2) {
            e.form = kProductZero;
            e.p = beyond_one(-10, 9);
            e.q = beyond_one(-10, 9);
            e.r = beyond_one(-10, 9);
            e.s = beyond_one(-10, 9);
        } else if (k == 1) {
            e.form = kSquare;
            e.p = nonzero(-5, 4);
            e.q = nonzero(-5, 4);
            e.r = uniform(1, 12);
        } else {
            e.p = nonzero(-10, 9);
            e.r = nonzero(-10, 9);
            e.q = uniform(-10, 9);
            e.s = uniform(-15, 14);
            e.t = random(2) == 1 ? root_test(e.p, e.q, e.r, e.s, 16, 8) : nonzero(-25, 24);
        }
    }
    // The form is recorded before the conversion below, so that generated_form still tells the
    // form the exercise was drawn in.
    e.generated_form = e.form;
    // The standard coefficients of what the product stands for.
    if (e.form == kProduct) {
        expand(e);
    } else if (e.form == kSquare) {
        // Example: p = 2, q = -3, r = 5 gives A = 4, B = -12, C = 9 - 25 = -16.
        e.A = e.p * e.p;
        e.B = 2 * e.p * e.q;
        e.C = e.q * e.q - e.r * e.r;
    } else {
        e.A = e.p * e.r;
        e.B = e.p * e.s + e.q * e.r;
        e.C = e.q * e.s;
    }
    keep_first_values(e);
    return e;
}

void expand(QuadraticExercise& e) {
    e.A = e.p * e.r;
    e.B = e.p * e.s + e.q * e.r;
    // t moves to the left side. Example: p = r = 1, q = 2, s = -3, t = 6 gives A = 1, B = -1, C =
    // -6 - 6 = -12.
    e.C = e.q * e.s - e.t;
}

long long discriminant(long long A, long long B, long long C) {
    return B * B - 4 * A * C;
}

bool perfect_square(long long n, long long& root) {
    root = 0;
    if (n < 0) return false;
    // The double square root can be off for large n; the two loops correct k step by step to the
    // exact floor root. For n = 50: k = 7, and 49 ≠ 50 gives false.
    long long k = static_cast<long long>(std::llround(std::sqrt(static_cast<double>(n))));
    while (k * k > n)
        --k;
    while ((k + 1) * (k + 1) <= n)
        ++k;
    if (k * k != n) return false;
    root = k;
    return true;
}

void split_square(long long n, long long& k, long long& m) {
    k = 1;
    m = n;
    // A negative n is kept whole in m and zero gives m = 0; k stays 1 in both cases.
    if (n <= 0) {
        m = n < 0 ? n : 0;
        return;
    }
    // Each f² is divided out as often as it goes. For 72: f = 2 leaves 18 with k = 2, and f = 3
    // leaves 2 with k = 6, so 72 = 6²·2.
    for (long long f = 2; f * f <= m; ++f) {
        while (m % (f * f) == 0) {
            m /= f * f;
            k *= f;
        }
    }
}

long long gcd_ll(long long a, long long b) {
    // Signs are dropped, so the result is never negative; gcd(0, b) is |b|.
    a = std::llabs(a);
    b = std::llabs(b);
    while (b != 0) {
        const long long t = a % b;
        a = b;
        b = t;
    }
    return a;
}

int common_factor(int A, int B, int C) {
    // g starts at 0, so the first nonzero value sets it. Example: A = -4, B = 6, C = 0 gives g =
    // 2, returned as -2 because A < 0.
    long long g = 0;
    for (long long v :
         {static_cast<long long>(A), static_cast<long long>(B), static_cast<long long>(C)})
        if (v != 0) g = gcd_ll(g, v);
    if (g == 0) return 1;
    return static_cast<int>(A < 0 ? -g : g);
}

std::vector<RootStage> root_stages(long long n, long long d) {
    std::vector<RootStage> out;
    if (d == 0) return out;
    // Zero is never negative. For 6/-4 the sign is kept apart and the stages work on 6 and 4.
    const bool negative = n != 0 && (n < 0) != (d < 0);
    n = std::llabs(n);
    d = std::llabs(d);
    auto stage = [&](RootStage::Kind kind, long long whole, long long top, long long bottom) {
        RootStage s;
        s.kind = kind;
        s.negative = negative;
        s.whole = whole;
        s.numerator = top;
        s.denominator = bottom;
        out.push_back(s);
    };
    if (d == 1) {
        stage(RootStage::Whole, n, 0, 1);
        return out;
    }
    // Example -6/-4 → 6/4, 3/2, 1 1/2. For 6/3 the stages are 6/3 and then the whole number 2. For
    // 2/4 they are 2/4 and 1/2, with no mixed stage because the numerator is the smaller.
    stage(RootStage::Fraction, 0, n, d);
    const long long g = gcd_ll(n, d);
    const long long rn = n / g, rd = d / g;
    if (rd == 1) {
        // A whole number at once, not the fraction over 1 first.
        stage(RootStage::Whole, rn, 0, 1);
        return out;
    }
    if (g > 1) stage(RootStage::Fraction, 0, rn, rd);
    if (rn > rd) stage(RootStage::Mixed, rn / rd, rn % rd, rd);
    return out;
}

FactorPairSearch search_factor_pair(long long B, long long C) {
    FactorPairSearch f;
    const long long D = discriminant(1, B, C);
    long long e = 0;
    const bool square = perfect_square(D, e);
    // The roots are (-B ± e)/2, so they are whole only when D = e² and B - e is even. Example: B =
    // 5, C = 6 gives D = 1, e = 1, and 5 - 1 is even.
    const bool whole_roots = square && ((B - e) % 2 == 0);
    f.double_root = whole_roots && D == 0;
    const long long limit = std::llabs(C);
    // For C = 0 the listing stays empty and found stays false; double_root is still set from D.
    if (C == 0) return f;
    if (whole_roots) {
        // The listing opens with (-|C|, C/-|C|), e.g. (-6, -1) for C = 6.
        long long b = -limit;
        long long c = C / b;
        f.lines.push_back({b, c, false});
        bool done = b + c == B;
        long long fb = b, fc = c;
        for (long long i = b + 1; !done && i <= limit; ++i) {
            if (i == 0) continue;
            if (C % i != 0) continue;
            const long long g = C / i;
            // Every divisor is written for a double root. Otherwise, for C > 0 each sign's pair is
            // written once, the number of larger size first for the negative ones; for C < 0 only
            // negative i are tried.
            const bool written = f.double_root ||
                                 (C > 0 && ((i < 0 && std::llabs(g) < std::llabs(i)) ||
                                            (i > 0 && std::llabs(i) < std::llabs(g)))) ||
                                 (C < 0 && i < 0);
            if (!written) continue;
            f.lines.push_back({i, g, false});
            // The match is on size, so a pair summing to -B also ends the search. For B = 5, C =
            // 6, (-3, -2) matches; below, it is flipped to (3, 2), written black, then red.
            if (std::llabs(i + g) == std::llabs(B)) {
                done = true;
                fb = i;
                fc = g;
            }
        }
        if (!done) return f;  // cannot happen for whole roots
        if (fb + fc != B) {
            fb = -fb;
            fc = -fc;
            f.lines.push_back({fb, fc, false});
        }
        f.lines.push_back({fb, fc, true});
        f.found = true;
        f.b = fb;
        f.c = fc;
        return f;
    }
    // No whole roots: every pair, the listing ends without a find.
    if (C < 0) {
        // For C = -6 this gives (1, -6), (2, -3), (3, -2), (6, -1).
        for (long long i = C; i <= -1; ++i)
            if (C % i == 0) f.lines.push_back({C / i, i, false});
    } else {
        // Each pair once with both signs: the negative ones with the larger
        // number first, then the positive ones with the smaller first.
        for (long long i = -C; i <= C; ++i) {
            if (i == 0 || C % i != 0) continue;
            const long long co = C / i;
            // For C = 6 this writes (-1, -6), (-2, -3), (1, 6), (2, 3).
            if (i < 0 && std::llabs(i) >= std::llabs(co)) f.lines.push_back({co, i, false});
            if (i > 0 && i <= co) f.lines.push_back({i, co, false});
        }
    }
    return f;
}

}  // namespace cifrala
