/*
 * Generates linear equations for three levels and gives the helpers that expand, print, substitute
 * into and evaluate their sides. A side is a list of groups over a denominator. Each group has a
 * factor, a bracket flag, an x-coefficient and a number. Levels 0 and 1 build the equation
 * backward from a chosen whole solution x0. The expert level fixes the x-coefficient difference A
 * and a numerator u, so the solution is u/A.
 */
#include "practice/multitopic/topics/linear_equation_exercise.h"

#include <cstdlib>

#include "formula/surface.h"
#include "practice/multitopic/topics/algebra_lines.h"
#include "practice/multitopic/topics/level_ranges.h"
#include "util/integer_math.h"
#include "util/random.h"

namespace cifrala {

namespace {

// +-(lo..hi): negative on a draw of 1 from {0, 1}.
int signed_between(int lo, int hi) {
    const int n = draw_between(lo, hi);
    return random(2) == 1 ? -n : n;
}

LinearSide plain(int x, int n) {
    // The initializer order is factor, bracket flag, x-coefficient, number, then denominator, so
    // plain(3, -5) is 3x - 5 over 1.
    return {{{1, false, x, n}}, 1};
}

LinearSide bracket(int factor, int x, int n) {
    return {{{factor, true, x, n}}, 1};
}

LinearExercise simple(bool with_brackets) {
    LinearExercise e;
    // Both forms are built backward from x0 = 1..10. For example, a = 3, b = -5, x0 = 4 gives 3x -
    // 5 = 7, and p = 2, q = -3, x0 = 5 gives 2(x - 3) = 4.
    const int x0 = draw_between(1, 10);
    if (with_brackets) {
        e.form = LinearForm::Brackets;
        const int p = draw_between(2, 6);
        const int q = signed_between(1, 9);
        e.left = bracket(p, 1, q);
        e.right = plain(0, p * (x0 + q));
    } else {
        const int a = draw_between(2, 9);
        const int b = signed_between(1, 20);
        e.left = plain(a, b);
        e.right = plain(0, a * x0 + b);
    }
    return e;
}

LinearExercise advanced(bool with_brackets) {
    LinearExercise e;
    const int x0 = draw_between(-10, 10);
    if (with_brackets) {
        e.form = LinearForm::Brackets;
        int p, q, r, c, d;
        do {
            p = signed_between(2, 6);
            q = draw_between(1, 4);
            r = signed_between(1, 9);
            c = signed_between(1, 9);
            // d = (pq - c)·x0 + p·r makes p(qx + r) = cx + d true at x0. If pq = c no x would
            // remain, so that is redrawn, as is |d| > 60.
            d = (p * q - c) * x0 + p * r;
        } while (p * q == c || std::abs(d) > 60);
        LinearSide b = bracket(p, q, r);
        LinearSide other = plain(c, d);
        if (random(2) == 1) {
            e.left = b;
            e.right = other;
        } else {
            e.left = other;
            e.right = b;
        }
        return e;
    }
    int a, b, c, d;
    do {
        a = signed_between(1, 9);
        c = signed_between(1, 9);
        b = signed_between(1, 20);
        // d = (a - c)·x0 + b puts x0 on both sides. a ≠ c keeps a single solution, and |d| ≤ 40
        // keeps the right side small. Here x0 may be 0 or negative.
        d = (a - c) * x0 + b;
    } while (a == c || std::abs(d) > 40);
    e.left = plain(a, b);
    e.right = plain(c, d);
    return e;
}

// u = +-(1..20), not a multiple of A.
int draw_numerator(int A) {
    int u;
    do {
        u = signed_between(1, 20);
    } while (u % A == 0);
    return u;
}

// With chance 1/8 the x-coefficients are made equal: no solution or every
// number, half each.
bool draw_special() {
    return random(8) == 0;
}

int special_right_number(int B) {
    return random(2) == 0 ? B : B + signed_between(1, 9);
}

LinearExercise expert_plain() {
    LinearExercise e;
    int a, c, A;
    do {
        a = signed_between(1, 12);
        c = signed_between(1, 9);
        A = a - c;
    } while (std::abs(A) < 2 || std::abs(A) > 8);
    // ax + B = cx + d with d = B + u gives (a - c)x = u, so x = u/A with |A| in 2..8. For example,
    // a = 7, c = 2, B = 3, u = 4 gives 7x + 3 = 2x + 7 and x = 4/5.
    const int B = signed_between(1, 20);
    int d = B + draw_numerator(A);
    e.left = plain(a, B);
    if (draw_special()) {
        c = a;
        // Setting c = a removes x: d = B leaves equal sides (every number is a solution), and any
        // other d leaves no solution.
        d = special_right_number(B);
        // Written as two groups, so that the sides do not show at a glance
        // that they are equal: 5x + 3 + 2x - 7 = 7x - 4.
        int a1;
        do {
            a1 = a + signed_between(1, 5);
        } while (a1 == 0 || a1 == a);
        const int n1 = signed_between(1, 9);
        e.left = {{{1, false, a1, n1}, {1, false, a - a1, B - n1}}, 1};
    }
    e.right = plain(c, d);
    return e;
}

LinearExercise expert_brackets() {
    LinearExercise e;
    e.form = LinearForm::Brackets;
    int p, q, r, s, t, w, c, A;
    do {
        p = draw_between(2, 5);
        q = draw_between(1, 4);
        t = draw_between(1, 4);
        r = signed_between(1, 9);
        w = signed_between(1, 9);
        s = draw_between(1, 5);
        c = draw_between(-6, 6);
        A = p * q - s * t - c;
    } while (std::abs(A) < 2 || std::abs(A) > 8);
    // Expanded, the left side is (pq - st)x + (pr - sw). With d = B + u the equation becomes A·x =
    // u, as in expert_plain. c may be 0, which leaves only a number on the right.
    const int B = p * r - s * w;
    int d = B + draw_numerator(A);
    if (draw_special()) {
        // Making c equal the left side's x-coefficient gives A = 0 for the special case.
        c = p * q - s * t;
        d = special_right_number(B);
    }
    e.left = {{{p, true, q, r}, {-s, true, t, w}}, 1};
    e.right = plain(c, d);
    return e;
}

// (ax + b)/p = (cx + d)/q; neither fraction can be reduced.
LinearExercise expert_fractions() {
    LinearExercise e;
    e.form = LinearForm::Fractions;
    int p, q, a, b, c, d, A;
    for (;;) {
        p = draw_between(2, 6);
        do {
            q = draw_between(2, 6);
        } while (q == p);
        a = signed_between(1, 6);
        c = signed_between(1, 6);
        // Cross-multiplying gives q(ax + b) = p(cx + d), i.e. (qa - pc)x = pd - qb. Choosing d =
        // (u + qb)/p makes the right side u, so x = u/A. Here u may be a multiple of A, which
        // gives a whole solution.
        A = q * a - p * c;
        if (A == 0 || std::abs(A) > 8) continue;
        b = signed_between(1, 12);
        const int u = signed_between(1, 20);
        if ((u + q * b) % p != 0) continue;
        d = (u + q * b) / p;
        if (d == 0 || std::abs(d) > 20) continue;
        // A gcd of 1 for both numerator terms and the denominator keeps each fraction from
        // reducing. For example, p = 2, q = 3, a = c = 1, b = 1, u = 5 gives d = 4, the equation
        // (x + 1)/2 = (x + 4)/3, and x = 5.
        if (gcd(gcd(std::abs(a), std::abs(b)), p) != 1) continue;
        if (gcd(gcd(std::abs(c), std::abs(d)), q) != 1) continue;
        break;
    }
    e.left = {{{1, false, a, b}}, p};
    e.right = {{{1, false, c, d}}, q};
    return e;
}

LinearExercise expert(bool with_brackets) {
    // One of the three draws gives a fraction equation, whatever with_brackets is.
    if (random(3) == 0) return expert_fractions();
    return with_brackets ? expert_brackets() : expert_plain();
}

// The inner terms of a group with x replaced by the value.
Formula substituted_inner(int xc, int n, long long x, bool first) {
    Formula f;
    if (xc != 0) {
        // A coefficient of ±1 prints as just a sign before bracketed_number(x); other coefficients
        // print as coefficient × number. first chooses "-" over " - ", and no sign over " + ".
        if (xc == 1 || xc == -1) {
            f << (xc < 0 ? (first ? QStringLiteral("-") : QStringLiteral(" - "))
                         : (first ? QString() : QStringLiteral(" + ")))
              << bracketed_number(x);
        } else {
            f << signed_term(
                xc,
                formula(QStringLiteral(" ") + kTimes + QStringLiteral(" ") + bracketed_number(x)),
                first);
        }
        first = false;
    }
    if (n != 0) f << signed_term(n, Formula{}, first);
    // If both parts are zero a 0 is still written, so the group is never blank.
    if (xc == 0 && n == 0) f << QStringLiteral("0");
    return f;
}

}  // namespace

LinearExercise generate_linear(int level, bool with_brackets) {
    LinearExercise e;
    // Any level other than 0 and 1 goes to expert.
    switch (level) {
        case 0:
            e = simple(with_brackets);
            break;
        case 1:
            e = advanced(with_brackets);
            break;
        default:
            e = expert(with_brackets);
            break;
    }
    e.level = level;
    return e;
}

LinearTerms expanded(const LinearSide& side) {
    LinearTerms out;
    for (const LinearGroup& g : side.groups) {
        // Multiplies the bracket factor into both terms and drops zero terms: 3(2x - 4) gives 6x
        // and -12. The side's denominator is not applied.
        const long long k = g.bracket ? g.factor : 1;
        if (g.x != 0) out.push_back({k * g.x, true});
        if (g.n != 0) out.push_back({k * g.n, false});
    }
    return out;
}

long long x_sum(const LinearTerms& t) {
    long long s = 0;
    for (const LinearTerm& term : t)
        if (term.x) s += term.c;
    return s;
}

long long number_sum(const LinearTerms& t) {
    long long s = 0;
    for (const LinearTerm& term : t)
        if (!term.x) s += term.c;
    return s;
}

Formula terms_formula(const LinearTerms& t) {
    Formula f;
    bool first = true;
    for (const LinearTerm& term : t) {
        if (term.c == 0) continue;
        // first gives only the leading term its sign form; if every coefficient is zero, 0 is
        // printed.
        f << signed_term(term.c, term.x ? QStringLiteral("x") : QString(), first);
        first = false;
    }
    if (first) f << QStringLiteral("0");
    return f;
}

Formula side_formula(const LinearSide& side) {
    Formula f;
    bool first = true;
    // first is shared by all groups, so only the side's very first term gets the leading sign
    // form. A bracket group prints as its factor times its bracketed inner terms.
    for (const LinearGroup& g : side.groups) {
        const LinearTerms inner{{g.x, true}, {g.n, false}};
        if (!g.bracket) {
            Formula terms;
            for (const LinearTerm& t : inner) {
                if (t.c == 0) continue;
                terms << signed_term(t.c, t.x ? QStringLiteral("x") : QString(), first);
                first = false;
            }
            f << terms;
            continue;
        }
        f << signed_term(g.factor, bracketed(terms_formula(inner)), first);
        first = false;
    }
    if (first) f << QStringLiteral("0");
    // A denominator other than 1 puts the whole side over it, as in (x + 1)/2.
    if (side.denominator == 1) return f;
    Formula out;
    out << fraction_piece(f, formula(int_text(side.denominator)));
    return out;
}

Formula substituted_side(const LinearSide& side, long long x) {
    Formula f;
    bool first = true;
    for (const LinearGroup& g : side.groups) {
        if (!g.bracket) {
            // Empty plain groups are skipped. Inside a bracket, first starts over, so the inner
            // terms begin with the leading sign form.
            if (g.x == 0 && g.n == 0) continue;
            f << substituted_inner(g.x, g.n, x, first);
            first = false;
            continue;
        }
        f << signed_term(g.factor, bracketed(substituted_inner(g.x, g.n, x, true)), first);
        first = false;
    }
    if (first) f << QStringLiteral("0");
    return f;
}

Fraction side_value(const LinearSide& side, long long x) {
    long long top = 0;
    for (const LinearGroup& g : side.groups)
        top += (g.bracket ? g.factor : 1) * (static_cast<long long>(g.x) * x + g.n);
    return rational(top, side.denominator);
}

}  // namespace cifrala
