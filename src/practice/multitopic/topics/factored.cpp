/*
 * Writes polynomials with whole coefficients as products, multiplies them back out and cancels
 * what a fraction's top and bottom share. factorise divides out the common divisor, carrying the
 * sign of the leading coefficient. It then moves the lowest zero coefficients into x_power and
 * splits the rest with irreducible_factors, where only a quadratic with a square discriminant
 * splits. add_factor merges equal factors into powers. expanded reverses factorise and also
 * decides Product equality. cancel and product_formula work on products built this way.
 */
#include "practice/multitopic/topics/factored.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>

#include "util/format.h"

namespace cifrala {

namespace {

// Trailing zeros belong to the highest powers. Trimming them keeps back() as the leading
// coefficient and turns an all-zero list into the empty zero polynomial.
void trim(Coefficients& c) {
    while (!c.empty() && c.back() == 0)
        c.pop_back();
}

Coefficients times(const Coefficients& a, const Coefficients& b) {
    if (a.empty() || b.empty()) return {};
    // The degrees add, so the sizes add minus one: {-1,1}·{1,1} → {-1,0,1}, which is x² - 1.
    Coefficients out(a.size() + b.size() - 1, 0);
    for (size_t i = 0; i < a.size(); ++i)
        for (size_t j = 0; j < b.size(); ++j)
            out[i + j] += a[i] * b[j];
    trim(out);
    return out;
}

long long content(const Coefficients& c) {
    // gcd(0, v) = |v|, so the first value seeds g; an all-zero list gives 0.
    long long g = 0;
    for (long long v : c)
        g = std::gcd(g, std::llabs(v));
    return g;
}

// (d x - n) for the root n/d.
Coefficients linear_factor(long long n, long long d) {
    const long long g = std::gcd(std::llabs(n), std::llabs(d));
    n /= g;
    d /= g;
    // The sign moves to the numerator so the x coefficient is positive: n = -2, d = -4 → g = 2 →
    // -1/-2 → n = 1, d = 2 → {-1, 2}, which is 2x - 1.
    if (d < 0) {
        n = -n;
        d = -d;
    }
    return {-n, d};
}

long long whole_sqrt(long long v) {
    if (v < 0) return -1;
    // The double square root can be off by one for large v; the two loops correct s to the exact
    // floor before the square test.
    long long s = static_cast<long long>(std::sqrt(static_cast<double>(v)));
    while (s * s > v)
        --s;
    while ((s + 1) * (s + 1) <= v)
        ++s;
    return s * s == v ? s : -1;
}

// A primitive polynomial with a positive first coefficient and a constant
// that is not 0, split into its factors with whole coefficients.
std::vector<Coefficients> irreducible_factors(const Coefficients& p) {
    if (p.size() <= 2) return {p};
    if (p.size() == 3) {
        const long long a = p[2], b = p[1], c = p[0];
        // The roots are (-b ± s)/(2a). For 2x² - 3x + 1 (p = {1,-3,2}): the discriminant is 9 - 8
        // = 1, so s = 1. The roots 4/4 and 2/4 give {-1,1} and {-1,2}.
        const long long s = whole_sqrt(b * b - 4 * a * c);
        if (s >= 0) {
            const Coefficients f1 = linear_factor(-b + s, 2 * a);
            const Coefficients f2 = linear_factor(-b - s, 2 * a);
            // The split is kept only when the two linear factors multiply back to p exactly;
            // otherwise p stays as one factor.
            if (times(f1, f2) == p) return {f1, f2};
        }
    }
    return {p};
}

void add_factor(Product& out, const Coefficients& f, int power) {
    for (PolynomialFactor& known : out.factors) {
        // An equal factor raises the existing power, so (x - 1) added twice ends up as (x - 1)².
        if (known.p == f) {
            known.power += power;
            return;
        }
    }
    out.factors.push_back({f, power});
}

QString number_text(long long n) {
    return int_to_text(static_cast<qint64>(n));
}

}  // namespace

bool Product::operator==(const Product& o) const {
    // Products compare by the polynomial they multiply out to, so two groupings of the same
    // polynomial are equal.
    return expanded(*this) == expanded(o);
}

Coefficients coefficients_of(const Polynomial& p) {
    Coefficients c;
    for (const Term& t : p) {
        if (t.power < 0) continue;
        // Terms with negative powers are skipped, and terms with the same power add up in one
        // coefficient.
        if (c.size() <= static_cast<size_t>(t.power)) c.resize(static_cast<size_t>(t.power) + 1, 0);
        c[static_cast<size_t>(t.power)] += t.coefficient;
    }
    trim(c);
    return c;
}

Polynomial polynomial_of(const Coefficients& c) {
    Polynomial p;
    // Builds from the highest power down and skips zero coefficients; each value is narrowed to
    // int.
    for (size_t k = c.size(); k-- > 0;)
        if (c[k] != 0) p.push_back({static_cast<int>(c[k]), static_cast<int>(k)});
    return p;
}

Product factorise(const Coefficients& given) {
    Coefficients c = given;
    trim(c);
    Product out;
    if (c.empty()) {
        out.number = 0;
        return out;
    }
    // The number: the common divisor, with the sign of the first coefficient.
    const long long g = content(c) * (c.back() < 0 ? -1 : 1);
    out.number = g;
    for (long long& v : c)
        v /= g;
    // The power of x.
    size_t low = 0;
    // The list is not empty and its last coefficient is not 0, so the scan stops at or before the
    // end.
    while (c[low] == 0)
        ++low;
    out.x_power = static_cast<int>(low);
    // Continuing the example: low = 1, so x_power = 1, c = {1,1}, and the factor x + 1 is added,
    // giving -6·x·(x + 1).
    c.erase(c.begin(), c.begin() + static_cast<std::ptrdiff_t>(low));
    // A constant left over adds no factor.
    if (c.size() > 1)
        for (const Coefficients& f : irreducible_factors(c))
            add_factor(out, f, 1);
    return out;
}

Product squared(const Product& p) {
    Product out = p;
    // Squaring squares the number and doubles every power.
    out.number = p.number * p.number;
    out.x_power = 2 * p.x_power;
    for (PolynomialFactor& f : out.factors)
        f.power *= 2;
    return out;
}

Coefficients expanded(const Product& p) {
    if (p.number == 0) return {};
    // Starts from number·x^x_power and multiplies in each factor as many times as its power.
    Coefficients c(static_cast<size_t>(p.x_power) + 1, 0);
    c.back() = p.number;
    for (const PolynomialFactor& f : p.factors)
        for (int k = 0; k < f.power; ++k)
            c = times(c, f.p);
    return c;
}

Cancelled cancel(const Product& top, const Product& bottom) {
    Cancelled out{top, bottom, false};
    if (top.number == 0 || bottom.number == 0) return out;
    long long g = std::gcd(std::llabs(top.number), std::llabs(bottom.number));
    // Dividing both numbers by a negative g flips both signs: top 6 and bottom -4 give g = -2, so
    // the result is -3 over 2.
    if (bottom.number < 0) g = -g;  // the bottom keeps a positive number
    // Also runs when g = -1, only to flip the signs; `any` is set only when |g| > 1, so a sign
    // flip alone does not count as cancelling.
    if (std::llabs(g) > 1 || g < 0) {
        out.top.number /= g;
        out.bottom.number /= g;
        out.any = out.any || std::llabs(g) > 1;
    }
    const int x = std::min(top.x_power, bottom.x_power);
    if (x > 0) {
        out.top.x_power -= x;
        out.bottom.x_power -= x;
        out.any = true;
    }
    for (PolynomialFactor& t : out.top.factors) {
        for (PolynomialFactor& b : out.bottom.factors) {
            if (t.p != b.p) continue;
            // Each shared factor is removed as often as both hold it: (x - 1)² over (x - 1)³
            // leaves nothing on top and x - 1 below.
            const int common = std::min(t.power, b.power);
            t.power -= common;
            b.power -= common;
            out.any = out.any || common > 0;
        }
    }
    // Factors whose power reached 0 are dropped, so is_one and is_lone_factor no longer see them.
    for (Product* p : {&out.top, &out.bottom})
        std::erase_if(p->factors, [](const PolynomialFactor& f) { return f.power == 0; });
    return out;
}

bool is_one(const Product& p) {
    return p.number == 1 && p.x_power == 0 && p.factors.empty();
}

bool is_lone_factor(const Product& p) {
    return std::llabs(p.number) == 1 && p.x_power == 0 && p.factors.size() == 1 &&
           p.factors.front().power == 1;
}

Formula product_formula(const Product& p) {
    Formula f;
    const long long n = std::llabs(p.number);
    const bool more = p.x_power > 0 || !p.factors.empty();
    // The number is written unless it is 1 with more behind it; it is always written without its
    // sign, so -1 alone is written as "1".
    if (n != 1 || !more) f << number_text(n);
    if (p.x_power > 0) {
        f << QStringLiteral("x");
        if (p.x_power > 1) f << power_piece(formula(number_text(p.x_power)));
    }
    // A lone factor needs no brackets: it is the whole top or bottom.
    const bool lone = is_lone_factor(p);
    for (const PolynomialFactor& factor : p.factors) {
        const Formula poly = polynomial(polynomial_of(factor.p));
        if (lone) {
            f << poly;
            continue;
        }
        f << bracketed(poly);
        // A power is written after the bracket only when it is above 1: "(x-1)²".
        if (factor.power > 1) f << power_piece(formula(number_text(factor.power)));
    }
    return f;
}

}  // namespace cifrala
