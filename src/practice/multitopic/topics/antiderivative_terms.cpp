/*
 * Renders each AntiTerm at every stage of a worked antiderivative: as given, as a power, by its
 * rule, simplified, in root notation, and differentiated back as a check. Each stage function
 * switches on the term's kind and returns SignedTerms whose bodies never carry a sign. The sign
 * comes from the coefficient that stage shows, and joined_terms writes it when the list is joined.
 * Helpers build the shared pieces: unit coefficients are left out, fractional exponents become
 * roots, and the line ax + b is written bracketed or plain. The needs_ predicates tell a caller
 * which optional stages differ from the stage before.
 */
#include "practice/multitopic/topics/antiderivative_terms.h"

#include <cstdlib>

#include "formula/surface.h"

namespace cifrala {

namespace {

const Fraction kOne{1, 1};

Formula text(const QString& t) {
    return formula(t);
}

// A coefficient in front of what follows: nothing for 1, else its absolute
// value (a fraction stacked).
Formula coefficient(const Fraction& r) {
    // Only the magnitude is shown; the sign belongs to the SignedTerm.
    const Fraction a = r.abs();
    return a == kOne ? Formula{} : number(a);
}

// A factor of a product followed by "·": nothing for 1.
Formula leading(const Fraction& r) {
    const Fraction a = r.abs();
    if (a == kOne) return {};
    // The dot keeps a leading factor apart from the number or fraction that follows in an
    // unsimplified product.
    return number(a) << kDot;
}

// |p| over q and what follows in the denominator, the q left out for 1.
Formula over(const Fraction& r, const Formula& denominator) {
    Formula bottom;
    if (r.q != 1) bottom << int_text(r.q);
    bottom << denominator;
    Formula f;
    f << fraction_piece(formula(int_text(std::abs(r.p))), bottom);
    return f;
}

Formula x_text() {
    return text(QStringLiteral("x"));
}

// u with the exponent r as a superscript (nothing for 1).
Formula raised(const Formula& base, const Fraction& r) {
    Formula f = base;
    if (!(r == kOne)) f << power_piece(exponent(r));
    return f;
}

// The line ax + b in brackets, and as it stands under a root.
Formula line_bracket(const AntiTerm& t) {
    return bracketed(text(linear_text(t.a, t.b)));
}
Formula line_plain(const AntiTerm& t) {
    return text(linear_text(t.a, t.b));
}

// "ln|ax + b|".
Formula log_abs(const AntiTerm& t) {
    return text(QStringLiteral("ln|") + linear_text(t.a, t.b) + QStringLiteral("|"));
}
// "ln(ax + b)".
Formula log_of_line(const AntiTerm& t) {
    return text(QStringLiteral("ln(") + linear_text(t.a, t.b) + QStringLiteral(")"));
}
QString ln_base(int g) {
    return QStringLiteral("ln(") + int_text(g) + QStringLiteral(")");
}

// The exponential's base with its exponent ax + b.
Formula exponential_power(const AntiTerm& t) {
    // A base of 0 stands for e; any other base is written as its digits.
    Formula f = text(t.base == 0 ? QStringLiteral("e") : int_text(t.base));
    f << power_piece(polynomial({{t.a, 1}, {t.b, 0}}));
    return f;
}

// The sinusoid's factor in front of x: nothing for 1, else the number (a
// fraction stacked), and pi.
Formula sinusoid_factor(const AntiTerm& t) {
    Formula f;
    if (!(t.f == kOne)) f << number(t.f);
    if (t.pi) f << QStringLiteral("π");
    return f;
}

// "(2x)", "(x - 1)", "(1/2 π(x + 3))".
Formula sinusoid_argument(const AntiTerm& t) {
    Formula f = text(QStringLiteral("("));
    f << sinusoid_factor(t);
    if (t.shift == 0) {
        f << QStringLiteral("x");
    } else {
        // Brackets around x - shift are needed only when a factor stands in front: f = 1/2 with
        // shift 2 gives (1/2(x - 2)), while f = 1 with shift -3 gives (x + 3).
        const bool bracket = !(t.f == kOne) || t.pi;
        // shift > 0 is passed as the negative flag because the argument is written as x minus
        // shift.
        f << (bracket ? QStringLiteral("(") : QString()) << QStringLiteral("x")
          << joining_sign(t.shift > 0, false) << int_text(std::abs(t.shift))
          << (bracket ? QStringLiteral(")") : QString());
    }
    f << QStringLiteral(")");
    return f;
}

// 1 divided by the sinusoid's factor: a number, or a fraction with pi below.
Formula sinusoid_inverse(const AntiTerm& t) {
    // The reciprocal q/p of the factor. With pi it becomes a fraction with pi below, so f = 2/3
    // with pi gives 3 over 2π.
    const Fraction inverse = rational(t.f.q, t.f.p);
    if (!t.pi) return number(inverse);
    Formula bottom;
    if (inverse.q != 1) bottom << int_text(inverse.q);
    bottom << QStringLiteral("π");
    Formula f;
    f << fraction_piece(formula(int_text(inverse.p)), bottom);
    return f;
}

// The coefficient k of a sinusoid's antiderivative, with pi below when the
// factor holds pi: nothing for 1.
Formula sinusoid_coefficient(const AntiTerm& t, const Fraction& k) {
    if (!t.pi) return coefficient(k);
    return over(k, text(QStringLiteral("π")));
}

// c/(n + 1) and c/(a(n + 1)) and the like.
Fraction power_coefficient(const AntiTerm& t) {
    // c/(n + 1), computed as c·q/(p + q) for n = p/q: n = -1/2 gives 2c. For Power terms, callers
    // divert n = -1 (the logarithm) and n = 0 before calling it.
    return t.c * rational(t.n.q, t.n.p + t.n.q);
}
Fraction linear_power_coefficient(const AntiTerm& t) {
    // The same for the line, with a added to the denominator: c/(a(n + 1)). The product is widened
    // to long long before rational reduces it.
    return t.c * rational(t.n.q, static_cast<long long>(t.a) * (t.n.p + t.n.q));
}
Fraction plus_one(const Fraction& r) {
    // n + 1 as (p + q)/q: 3/2 becomes 5/2, and -3 becomes -2.
    return rational(static_cast<long long>(r.p) + r.q, r.q);
}
Fraction sinusoid_k(const AntiTerm& t) {
    // c/f, the coefficient left after dividing by the inner factor of a sinusoid.
    return t.c * rational(t.f.q, t.f.p);
}

// One term of a list.
SignedTerms one(bool negative, Formula body) {
    return {SignedTerm{negative, std::move(body)}};
}

// A power of x or of the line in school notation, the coefficient in front or,
// for a negative exponent, in the fraction.
Formula school_term(const Fraction& k, const Formula& base, const Formula& radicand,
                    const Fraction& m) {
    // A negative exponent moves the power below a fraction bar: k = 2 and m = -3 give 2 over x^3.
    if (m.negative()) return over(k, school_power(base, radicand, m.abs()));
    Formula f = coefficient(k);
    f << school_power(base, radicand, m);
    return f;
}

}  // namespace

QString linear_text(int a, int b) {
    QString t = coefficient_text(a) + QStringLiteral("x");
    // b is written as a joining sign plus |b|, so the text reads 2x - 3 rather than 2x + -3.
    if (b != 0) t += joining_sign(b < 0, false) + int_text(std::abs(b));
    return t;
}

Formula school_power(const Formula& base, const Formula& radicand, const Fraction& r) {
    if (r.is_whole()) return raised(base, r);
    // Splits r = p/q into a whole part and a remainder. 5/2 gives x^2 times the square root of x;
    // 2/3 gives the cube root of the base squared. Callers pass a positive r.
    const int whole = r.p / r.q;
    const int rest = r.p % r.q;
    Formula f;
    if (whole >= 1) f << raised(base, rational(whole));
    // With a remainder of 1 the plain radicand goes under the root, so a line needs no brackets
    // there. A larger remainder raises the bracketed base.
    Formula under = rest == 1 ? radicand : raised(base, rational(rest));
    f << root_piece(under, r.q);
    return f;
}

Formula joined_terms(const SignedTerms& terms) {
    Formula f;
    bool first = true;
    for (const SignedTerm& t : terms) {
        // first makes the opening sign bare, so a positive first term shows no plus.
        f << joining_sign(t.negative, first) << t.body;
        first = false;
    }
    // An empty list still renders as 0.
    if (first) f << QStringLiteral("0");
    return f;
}

bool is_reciprocal_power(const AntiTerm& t) {
    return t.kind == AntiTerm::Power && t.n == Fraction{-1, 1};
}

bool needs_power_form(const AntiTerm& t) {
    switch (t.kind) {
        case AntiTerm::Power:
            // A power needs a power stage only for a negative or fractional exponent, where the
            // given form is a fraction or a root. BaseLog always needs one, because g-log x is
            // rewritten as ln x / ln g.
            return t.n.negative() || !t.n.is_whole();
        case AntiTerm::LinearPower:
            return t.n.negative() || !t.n.is_whole();
        case AntiTerm::BaseLog:
            return true;
        default:
            return false;
    }
}

bool needs_school_form(const AntiTerm& t) {
    switch (t.kind) {
        case AntiTerm::Power: {
            // A constant integrates to c x and x^-1 to a logarithm, so neither has a root
            // notation. Otherwise the school stage differs only when n + 1 is negative or
            // fractional.
            if (t.n.p == 0 || is_reciprocal_power(t)) return false;
            const Fraction m = plus_one(t.n);
            return m.negative() || !m.is_whole();
        }
        case AntiTerm::LinearPower: {
            const Fraction m = plus_one(t.n);
            return m.negative() || !m.is_whole();
        }
        case AntiTerm::LinearLog:
            // Only a nonzero b gives a constant for the school stage to drop.
            return t.b != 0;
        default:
            return false;
    }
}

Fraction absorbed_constant(const AntiTerm& t) {
    if (t.kind != AntiTerm::LinearLog) return {0, 1};
    // -cb/a as a fraction: c = 1, a = 2 and b = 3 give -3/2. It comes from expanding (c/a)(ax + b)
    // ln(ax + b) - (c/a)(ax + b), whose second part is -cx - cb/a.
    return rational(-static_cast<long long>(t.c.p) * t.b, static_cast<long long>(t.c.q) * t.a);
}

SignedTerms given_form(const AntiTerm& t) {
    const bool neg = t.c.negative();
    switch (t.kind) {
        case AntiTerm::Power:
            if (t.n.p == 0) return one(neg, number(t.c.abs()));
            return one(neg, school_term(t.c, x_text(), x_text(), t.n));
        case AntiTerm::LinearPower:
            return one(neg, school_term(t.c, line_bracket(t), line_plain(t), t.n));
        case AntiTerm::Reciprocal:
            return one(neg, over(t.c, line_plain(t)));
        case AntiTerm::Exponential: {
            Formula f = coefficient(t.c);
            // A dot separates a non-unit coefficient from a numeric base, so 3·2^(x) is not read
            // as 32^(x).
            if (t.base != 0 && !(t.c.abs() == kOne)) f << kDot;
            f << exponential_power(t);
            return one(neg, f);
        }
        case AntiTerm::NaturalLog:
            return one(neg, coefficient(t.c) << QStringLiteral("ln(x)"));
        case AntiTerm::LinearLog:
            return one(neg, coefficient(t.c) << log_of_line(t));
        case AntiTerm::BaseLog: {
            Formula f = leading(t.c);
            // The base is written as a superscript before log, the g-log notation.
            f << power_piece(formula(int_text(t.base))) << QStringLiteral("log(x)");
            return one(neg, f);
        }
        case AntiTerm::Sinusoid: {
            Formula f = coefficient(t.c);
            f << (t.cosine ? QStringLiteral("cos") : QStringLiteral("sin")) << sinusoid_argument(t);
            return one(neg, f);
        }
    }
    return {};
}

SignedTerms power_form(const AntiTerm& t) {
    const bool neg = t.c.negative();
    switch (t.kind) {
        case AntiTerm::Power:
            if (t.n.p == 0) return one(neg, number(t.c.abs()));
            return one(neg, coefficient(t.c) << x_power(t.n));
        case AntiTerm::LinearPower:
            return one(neg, coefficient(t.c) << raised(line_bracket(t), t.n));
        case AntiTerm::BaseLog: {
            Formula f = leading(t.c);
            f << fraction_piece(formula(QStringLiteral("ln(x)")), formula(ln_base(t.base)));
            return one(neg, f);
        }
        default:
            // The other kinds already have no separate power form, so this stage equals the given
            // form.
            return given_form(t);
    }
}

SignedTerms rule_form(const AntiTerm& t) {
    const bool neg = t.c.negative();
    switch (t.kind) {
        case AntiTerm::Power: {
            // The rule stage leaves products unsimplified: c x^-1 becomes c·ln|x|, and c = 6, n =
            // 2 show 6·1/3·x^3.
            if (is_reciprocal_power(t)) return one(neg, leading(t.c) << QStringLiteral("ln|x|"));
            if (t.n.p == 0) return one(neg, coefficient(t.c) << QStringLiteral("x"));
            const Fraction m = plus_one(t.n);
            Formula f = leading(t.c);
            f << number_factor(rational(m.q, m.p)) << kDot << x_power(m);
            return one(neg, f);
        }
        case AntiTerm::LinearPower: {
            const Fraction m = plus_one(t.n);
            Formula f = leading(t.c);
            // The chain rule adds 1/a in front: c·1/a·1/(n + 1)·(ax + b)^(n + 1).
            f << number_factor(rational(1, t.a)) << kDot << number_factor(rational(m.q, m.p))
              << kDot << raised(line_bracket(t), m);
            return one(neg, f);
        }
        case AntiTerm::Reciprocal: {
            Formula f = leading(t.c);
            if (t.a != 1) f << number_factor(rational(1, t.a)) << kDot;
            f << log_abs(t);
            return one(neg, f);
        }
        case AntiTerm::Exponential: {
            Formula f = leading(t.c);
            if (t.a != 1) f << number_factor(rational(1, t.a)) << kDot;
            // A base g adds the factor 1/ln(g), since g^u integrates to g^u / ln g.
            if (t.base != 0)
                f << fraction_piece(formula(QStringLiteral("1")), formula(ln_base(t.base))) << kDot;
            f << exponential_power(t);
            return one(neg, f);
        }
        case AntiTerm::NaturalLog:
            return one(neg, leading(t.c) << QStringLiteral("(x·ln(x) - x)"));
        case AntiTerm::LinearLog: {
            Formula f = leading(t.c);
            if (t.a != 1) f << number_factor(rational(1, t.a)) << kDot;
            f << QStringLiteral("(") << line_bracket(t) << kDot << log_of_line(t)
              << QStringLiteral(" - ") << line_bracket(t) << QStringLiteral(")");
            return one(neg, f);
        }
        case AntiTerm::BaseLog: {
            Formula f = leading(t.c);
            f << fraction_piece(formula(QStringLiteral("1")), formula(ln_base(t.base))) << kDot
              << QStringLiteral("(x·ln(x) - x)");
            return one(neg, f);
        }
        case AntiTerm::Sinusoid: {
            Formula f = leading(t.c);
            const bool plain = t.f == kOne && !t.pi;
            if (t.cosine) {
                // cos integrates to (1/f) sin. sin integrates to -(1/f) cos, with the minus kept
                // inside brackets so the coefficient's own sign stays separate.
                if (!plain) f << sinusoid_inverse(t) << kDot;
                f << QStringLiteral("sin") << sinusoid_argument(t);
            } else if (plain) {
                f << QStringLiteral("(-cos") << sinusoid_argument(t) << QStringLiteral(")");
            } else {
                f << QStringLiteral("(-") << sinusoid_inverse(t) << QStringLiteral(")") << kDot
                  << QStringLiteral("cos") << sinusoid_argument(t);
            }
            return one(neg, f);
        }
    }
    return {};
}

SignedTerms simplified_form(const AntiTerm& t) {
    const bool neg = t.c.negative();
    switch (t.kind) {
        case AntiTerm::Power: {
            if (is_reciprocal_power(t))
                return one(neg, coefficient(t.c) << QStringLiteral("ln|x|"));
            if (t.n.p == 0) return one(neg, coefficient(t.c) << QStringLiteral("x"));
            // The term's sign comes from k = c/(n + 1), not from c: c = 4 and n = -3 give k = -2
            // and the term -2x^-2.
            const Fraction k = power_coefficient(t);
            return one(k.negative(), coefficient(k) << x_power(plus_one(t.n)));
        }
        case AntiTerm::LinearPower: {
            const Fraction k = linear_power_coefficient(t);
            return one(k.negative(), coefficient(k) << raised(line_bracket(t), plus_one(t.n)));
        }
        case AntiTerm::Reciprocal: {
            const Fraction k = t.c * rational(1, t.a);
            return one(k.negative(), coefficient(k) << log_abs(t));
        }
        case AntiTerm::Exponential: {
            const Fraction k = t.c * rational(1, t.a);
            // Base e keeps the plain coefficient form. A base g puts ln g into the denominator
            // beside k's denominator: c = 3, a = 2 and g = 2 give 3·2^(2x + b) over 2·ln(2).
            if (t.base == 0) return one(k.negative(), coefficient(k) << exponential_power(t));
            Formula top;
            if (std::abs(k.p) != 1) top << int_text(std::abs(k.p)) << kDot;
            top << exponential_power(t);
            Formula bottom;
            if (k.q != 1) bottom << int_text(k.q) << kDot;
            bottom << ln_base(t.base);
            Formula f;
            f << fraction_piece(top, bottom);
            return one(k.negative(), f);
        }
        case AntiTerm::NaturalLog:
            // In x ln x - x, the second term's sign is the opposite of c's.
            return {SignedTerm{neg, coefficient(t.c) << QStringLiteral("x·ln(x)")},
                    SignedTerm{!neg, coefficient(t.c) << QStringLiteral("x")}};
        case AntiTerm::LinearLog: {
            const Fraction k = t.c * rational(1, t.a);
            // The term (c/a)(ax + b) ln(ax + b) takes k's sign, and -cx takes the opposite of c's.
            // The constant -cb/a goes last, which school_form relies on when it removes it.
            SignedTerms out{SignedTerm{k.negative(),
                                       coefficient(k) << line_bracket(t) << kDot << log_of_line(t)},
                            SignedTerm{!neg, coefficient(t.c) << QStringLiteral("x")}};
            const Fraction constant = absorbed_constant(t);
            if (constant.p != 0) out.push_back({constant.negative(), number(constant.abs())});
            return out;
        }
        case AntiTerm::BaseLog: {
            Formula top;
            // A non-unit coefficient brackets the whole of x ln x - x over ln g.
            if (!(t.c.abs() == kOne)) top << number(t.c.abs()) << QStringLiteral("(");
            top << QStringLiteral("x·ln(x) - x");
            if (!(t.c.abs() == kOne)) top << QStringLiteral(")");
            Formula f;
            f << fraction_piece(top, formula(ln_base(t.base)));
            return one(neg, f);
        }
        case AntiTerm::Sinusoid: {
            const Fraction k = sinusoid_k(t);
            Formula f = sinusoid_coefficient(t, k);
            f << (t.cosine ? QStringLiteral("sin") : QStringLiteral("cos")) << sinusoid_argument(t);
            // cos integrates to (c/f) sin and keeps k's sign. sin integrates to -(c/f) cos, so its
            // sign flips.
            return one(t.cosine ? k.negative() : !k.negative(), f);
        }
    }
    return {};
}

SignedTerms school_form(const AntiTerm& t) {
    switch (t.kind) {
        case AntiTerm::Power: {
            if (t.n.p == 0 || is_reciprocal_power(t)) return simplified_form(t);
            const Fraction k = power_coefficient(t);
            // Same coefficient as the simplified stage, with the power written as a root: c = 3
            // and n = 1/2 give 2x√x.
            return one(k.negative(), school_term(k, x_text(), x_text(), plus_one(t.n)));
        }
        case AntiTerm::LinearPower: {
            const Fraction k = linear_power_coefficient(t);
            return one(k.negative(), school_term(k, line_bracket(t), line_plain(t), plus_one(t.n)));
        }
        case AntiTerm::LinearLog: {
            SignedTerms out = simplified_form(t);
            // The constant that simplified_form pushed last is dropped, because it merges into the
            // integration constant.
            if (absorbed_constant(t).p != 0) out.pop_back();
            return out;
        }
        default:
            return simplified_form(t);
    }
}

SignedTerms check_form(const AntiTerm& t) {
    const bool neg = t.c.negative();
    switch (t.kind) {
        case AntiTerm::Power: {
            if (is_reciprocal_power(t)) {
                Formula f = leading(t.c);
                // The derivative of c ln|x| is shown as c·1/x.
                f << fraction_piece(formula(QStringLiteral("1")), x_text());
                return one(neg, f);
            }
            if (t.n.p == 0) return one(neg, number(t.c.abs()));
            const Fraction k = power_coefficient(t);
            // Differentiates k x^(n + 1) factor by factor as k·(n + 1)·x^n: c = 6 and n = 2 give
            // 2·3·x^2.
            Formula f = leading(k);
            f << number_factor(plus_one(t.n));
            if (!(t.n == Fraction{0, 1})) f << kDot << x_power(t.n);
            return one(k.negative(), f);
        }
        case AntiTerm::LinearPower: {
            const Fraction k = linear_power_coefficient(t);
            Formula f = leading(k);
            // The chain rule's inner derivative a comes last: k·(n + 1)·(ax + b)^n·a.
            f << number_factor(plus_one(t.n)) << kDot << raised(line_bracket(t), t.n) << kDot
              << number_factor(rational(t.a));
            return one(k.negative(), f);
        }
        case AntiTerm::Reciprocal: {
            const Fraction k = t.c * rational(1, t.a);
            Formula f = leading(k);
            // (c/a)·a/(ax + b), leaving the a visible so it can cancel.
            f << fraction_piece(formula(int_text(t.a)), line_plain(t));
            return one(k.negative(), f);
        }
        case AntiTerm::Exponential: {
            const Fraction k = t.c * rational(1, t.a);
            if (t.base == 0) {
                Formula f = leading(k);
                f << exponential_power(t);
                // k·e^u·a, with the a left out when it is 1.
                if (t.a != 1) f << kDot << number_factor(rational(t.a));
                return one(k.negative(), f);
            }
            Formula bottom;
            if (k.q != 1) bottom << int_text(k.q) << kDot;
            bottom << ln_base(t.base);
            Formula f;
            // The simplified fraction times g^u, times a, times ln(g), so the ln g visibly
            // cancels.
            f << fraction_piece(formula(int_text(std::abs(k.p))), bottom) << kDot
              << exponential_power(t) << kDot;
            if (t.a != 1) f << number_factor(rational(t.a)) << kDot;
            f << ln_base(t.base);
            return one(k.negative(), f);
        }
        case AntiTerm::NaturalLog:
            // Product rule on c(x ln x - x): c ln x + c·x·1/x - c.
            return {SignedTerm{neg, leading(t.c) << QStringLiteral("ln(x)")},
                    SignedTerm{neg, coefficient(t.c)
                                        << QStringLiteral("x·")
                                        << fraction_piece(formula(QStringLiteral("1")), x_text())},
                    SignedTerm{!neg, number(t.c.abs())}};
        case AntiTerm::LinearLog: {
            const Fraction k = t.c * rational(1, t.a);
            Formula second = leading(k);
            second << line_bracket(t) << kDot
                   << fraction_piece(formula(int_text(t.a)), line_plain(t));
            // k·a·ln(ax + b) + k(ax + b)·a/(ax + b) - c. The absorbed constant has no derivative,
            // so it has no term here.
            return {SignedTerm{k.negative(), leading(k) << number_factor(rational(t.a)) << kDot
                                                        << log_of_line(t)},
                    SignedTerm{k.negative(), second}, SignedTerm{!neg, number(t.c.abs())}};
        }
        case AntiTerm::BaseLog: {
            Formula top;
            if (!(t.c.abs() == kOne)) top << number(t.c.abs()) << QStringLiteral("(");
            // The derivative of x ln x - x is ln x + 1 - 1, written before cancelling.
            top << QStringLiteral("ln(x) + 1 - 1");
            if (!(t.c.abs() == kOne)) top << QStringLiteral(")");
            Formula f;
            f << fraction_piece(top, formula(ln_base(t.base)));
            return one(neg, f);
        }
        case AntiTerm::Sinusoid: {
            // (-cos u)' = sin u and (sin u)' = cos u, times the factor.
            const Fraction k = sinusoid_k(t);
            Formula f = sinusoid_coefficient(t, k);
            // An empty coefficient (k = ±1 without pi) gets no dot.
            if (!is_empty(f)) f << kDot;
            f << (t.cosine ? QStringLiteral("cos") : QStringLiteral("sin")) << sinusoid_argument(t);
            // The inner factor, with pi, is appended as the chain-rule factor unless it is 1.
            if (!(t.f == kOne) || t.pi) f << kDot << sinusoid_factor(t);
            return one(k.negative(), f);
        }
    }
    return {};
}

}  // namespace cifrala
