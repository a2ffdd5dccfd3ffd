/*
 * Draws the "Wortels herleiden" exercises for each level and does the integer arithmetic behind
 * their working: whole roots, square parts, square denominators, prime factors, square factors and
 * decimal notation. generate_roots_exercise picks a kind and uses the local generators, which
 * redraw until the numbers fit the kind. squares_used repeats the working's steps to find which
 * squares it uses.
 */
#include "practice/roots/roots_exercise.h"

#include <algorithm>
#include <cmath>

#include "util/integer_math.h"
#include "util/number_settings.h"
#include "util/random.h"

namespace cifrala {

namespace {

// A uniform integer from a to b inclusive.
int draw(int a, int b) {
    return a + random(b - a + 1);
}

// a^2 * b with a in a_min..50 or 2..11 and b in 2..11.
int square_times_small(int a_min, int a_max) {
    // For example, a = 3 and a second draw of 5 give 9 * 5 = 45.
    const int a = draw(a_min, a_max);
    return a * a * draw(2, 11);
}

RootsExercise mixed_of_squares() {
    // The loop redraws Q until it is smaller than P and does not divide it, so P/Q is a fraction
    // above 1 and not a whole number. u = 6 and v = 4 give 36/16, which reduces to 9/4.
    const int u = draw(3, 18);
    RootsExercise e{3, u * u, 4};
    do {
        const int v = draw(2, 13);
        e.Q = v * v;
    } while (!(e.Q < e.P && e.P % e.Q != 0));
    reduce_fraction(e.P, e.Q);
    return e;
}

RootsExercise decimal_number() {
    for (;;) {
        int n = square_times_small(1, 50);
        int d = int_power(10, draw(1, 5));
        // Common trailing zeros are cancelled, and a result that becomes whole (d = 1) is drawn
        // again. For n = 400 and d = 100: 4/1, so it is redrawn. For n = 450 and d = 1000: 45/100.
        while (n % 10 == 0 && d % 10 == 0) {
            n /= 10;
            d /= 10;
        }
        if (d != 1) return RootsExercise{5, n, d};
    }
}

RootsExercise unreduced_mixed() {
    int p = draw(3, 22);
    int i = 2;
    // i is redrawn until it is below p and does not divide p, so the reduced p/i is a true mixed
    // number. Multiplying by m from 2 to 6 then leaves it unreduced.
    do {
        i = draw(2, 21);
    } while (!(i < p && p % i != 0));
    reduce_fraction(p, i);
    // The multiplier may not be the one the working brings back: with
    // 9/2 times 2/2 the fraction 18/4 would be written again.
    const RootFraction worked =
        is_perfect_square(i) ? RootFraction{p, i} : square_denominator(p, i);
    int m = 2;
    do {
        m = draw(2, 6);
    } while (worked == RootFraction{p * m, i * m});
    return RootsExercise{6, p * m, i * m};
}

}  // namespace

RootsExercise generate_roots_exercise(int level) {
    // Level 0 and below give kind 1, with a square factor from 4 to 121. Level 1 gives kind 2 or
    // 3, each half the time. Higher levels give kinds 4, 5 and 6, one third each.
    if (level <= 0) return RootsExercise{1, square_times_small(2, 11), 1};
    if (level == 1) {
        if (random(2) == 1) return RootsExercise{2, square_times_small(1, 50), 1};
        return mixed_of_squares();
    }
    switch (random(3)) {
        case 0:
            return RootsExercise{4, square_times_small(1, 50), 1};
        case 1:
            return decimal_number();
        default:
            return unreduced_mixed();
    }
}

int whole_root(int n) {
    if (n <= 0) return 0;
    // The floating-point root can be off by one for large n. The two loops, in 64-bit arithmetic,
    // correct it down and then up. n = 15 gives 3. n of 0 or below gives 0.
    long long k = static_cast<long long>(std::sqrt(static_cast<double>(n)));
    while (k * k > n)
        --k;
    while ((k + 1) * (k + 1) <= n)
        ++k;
    return static_cast<int>(k);
}

bool is_perfect_square(int n) {
    // 0 counts as a perfect square, since whole_root(0) is 0.
    if (n < 0) return false;
    const long long k = whole_root(n);
    return k * k == n;
}

SquarePart square_part(int n) {
    // n of 0 or below gives the default {1, 1}.
    if (n <= 0) return {};
    int square = 1, rest = 1;
    split_square(n, square, rest);
    return SquarePart{whole_root(square), rest};
}

RootFraction square_denominator(int P, int Q) {
    // Starts from P*Q over Q*Q, then divides out d^2 for every d from Q down to 2 while both parts
    // allow it. 9/2 gives 18/4 and stays there, because 18 is not a multiple of 4. 5/8 gives 40/64
    // and then 10/16.
    RootFraction f{P * Q, Q * Q};
    for (int d = Q; d >= 2; --d) {
        while (f.P % (d * d) == 0 && f.Q % (d * d) == 0) {
            f.P /= d * d;
            f.Q /= d * d;
        }
    }
    return f;
}

std::vector<int> squares_used(const RootsExercise& e) {
    std::vector<int> out;
    const auto add = [&out](int root) {
        // Only roots above 1 are kept, each once, in the order the working meets them.
        if (root > 1 && std::find(out.begin(), out.end(), root) == out.end()) out.push_back(root);
    };
    switch (e.kind) {
        case 3:
            add(whole_root(e.P));
            add(whole_root(e.Q));
            break;
        case 5: {
            // An odd number of decimals is made even first.
            const bool odd = decimals_of(e.Q) % 2 == 1;
            // For 8/10 the decimals are odd, so 80/100 is used: square_part(80).s = 4 and the root
            // of 100 is 10.
            add(square_part(odd ? e.P * 10 : e.P).s);
            add(whole_root(odd ? e.Q * 10 : e.Q));
            break;
        }
        case 6: {
            int p = e.P, q = e.Q;
            reduce_fraction(p, q);
            const RootFraction f =
                is_perfect_square(q) ? RootFraction{p, q} : square_denominator(p, q);
            add(square_part(f.P).s);
            add(whole_root(f.Q));
            break;
        }
        default:
            add(square_part(e.P).s);
            break;
    }
    return out;
}

std::vector<int> prime_factors(int n) {
    std::vector<int> out;
    // Trial division stops once p^2 exceeds what is left; any remainder above 1 is prime. 60 gives
    // 2, 2, 3, 5. n of 1 or below gives an empty list.
    for (int p = 2; n > 1 && static_cast<long long>(p) * p <= n; ++p) {
        while (n % p == 0) {
            out.push_back(p);
            n /= p;
        }
    }
    if (n > 1) out.push_back(n);
    return out;
}

std::vector<PrimePower> prime_powers(int n) {
    std::vector<PrimePower> out;
    // prime_factors returns equal primes next to each other, so comparing with the last entry is
    // enough. 60 gives 2^2, 3^1, 5^1.
    for (int p : prime_factors(n)) {
        if (!out.empty() && out.back().prime == p) {
            ++out.back().exponent;
        } else {
            out.push_back({p, 1});
        }
    }
    return out;
}

SquareFactors square_factors(int n) {
    SquareFactors out;
    out.rest = n;
    // The bound follows the shrinking rest. 72 gives the squares 4 and 9 and rest 2: 72/4 = 18,
    // 18/9 = 2, then 16 > 2 ends the loop.
    for (long long t = 2; t * t <= out.rest; ++t) {
        const int square = static_cast<int>(t * t);
        while (out.rest % square == 0) {
            out.squares.push_back(square);
            out.rest /= square;
        }
    }
    return out;
}

int decimals_of(int Q) {
    // Rounding log10 turns 1000 into exactly 3. Q of 1 or below has no decimals.
    return Q <= 1 ? 0 : static_cast<int>(std::lround(std::log10(static_cast<double>(Q))));
}

QString decimal_text(int P, int Q) {
    const int k = decimals_of(Q);
    QString text = QString::number(P / Q);
    if (k == 0) return text;
    // The remainder is padded with zeros to k digits, so 5/100 gives "0", the separator, then
    // "05".
    return text + number_settings.decimal_separator +
           QStringLiteral("%1").arg(P % Q, k, 10, QLatin1Char('0'));
}

}  // namespace cifrala
