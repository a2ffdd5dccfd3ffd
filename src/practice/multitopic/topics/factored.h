#pragma once
// Polynomials with whole coefficients written as products, for simplifying
// a worked derivative as a teacher does: a whole number (with the sign), a
// power of x and primitive factors (whole coefficients without a common
// divisor, a positive first coefficient and a constant that is not 0),
// each linear where the polynomial has rational roots; and the cancelling
// of what the top and the bottom of a fraction share.
#include <vector>

#include "practice/multitopic/formula_pieces.h"
#include "practice/multitopic/topics/terms.h"

namespace cifrala {

// c[k] is the coefficient of x^k.
using Coefficients = std::vector<long long>;

Coefficients coefficients_of(const Polynomial& p);
Polynomial polynomial_of(const Coefficients& c);

struct PolynomialFactor {
    Coefficients p;  // primitive, first coefficient positive, p[0] != 0
    int power = 1;
};

struct Product {
    long long number = 1;  // 0 for the zero polynomial
    int x_power = 0;
    std::vector<PolynomialFactor> factors;
    bool operator==(const Product&) const;
};

// The polynomial as a product, factored as far as whole coefficients allow
// (the polynomials here have a degree of at most 4, and what is left after
// the number and the power of x at most 2).
Product factorise(const Coefficients& c);
// The product squared.
Product squared(const Product& p);
// The product multiplied out again.
Coefficients expanded(const Product& p);

// A fraction top/bottom with what both share divided out (the number by
// the greatest common divisor, the power of x and every common factor as
// often as both hold it); `bottom.number` stays positive.
struct Cancelled {
    Product top, bottom;
    bool any = false;  // something was divided out
};
Cancelled cancel(const Product& top, const Product& bottom);

// The product as it is written, without its sign: "35x^2", "25x^2(x-1)^2",
// "x+1" for a lone factor, "1" for nothing.
Formula product_formula(const Product& p);
// The product is the number 1 (nothing left of it).
bool is_one(const Product& p);
// The product is one factor (a sum) and nothing else: written without
// brackets.
bool is_lone_factor(const Product& p);

}  // namespace cifrala
