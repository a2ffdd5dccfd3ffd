// The worked solutions of the logarithmic equations and inequalities.
#include <cmath>

#include "practice/multitopic/topics/log_equations.h"
#include "practice/multitopic/topics/logarithm_texts.h"
#include "text/messages.h"

namespace cifrala {

using namespace logarithm_messages;
using namespace logs;

namespace {

const QString kEquals = QStringLiteral(" = ");
const QString kCheckMark = QStringLiteral("  ✓");

// Relation::Equal and any other value fall to " = ".
QString relation_text(Relation r) {
    switch (r) {
        case Relation::Less:
            return QStringLiteral(" < ");
        case Relation::LessEqual:
            return QStringLiteral(" ≤ ");
        case Relation::Greater:
            return QStringLiteral(" > ");
        case Relation::GreaterEqual:
            return QStringLiteral(" ≥ ");
        default:
            return kEquals;
    }
}

// The direction turns but strictness stays; an equation is unchanged.
Relation flipped(Relation r) {
    switch (r) {
        case Relation::Less:
            return Relation::Greater;
        case Relation::LessEqual:
            return Relation::GreaterEqual;
        case Relation::Greater:
            return Relation::Less;
        case Relation::GreaterEqual:
            return Relation::LessEqual;
        default:
            return r;
    }
}

Relation flipped_if(Relation r, bool flip) {
    return flip ? flipped(r) : r;
}

bool upward(Relation r) {
    return r == Relation::Greater || r == Relation::GreaterEqual;
}

// " + 5" or " - 5"; nothing for 0.
QString added(qint64 n) {
    // The sign goes into the operator and the size is written after it: -5 gives " - 5".
    if (n == 0) return {};
    return (n > 0 ? QStringLiteral(" + ") : QStringLiteral(" - ")) + whole_text(n < 0 ? -n : n);
}

// "ax": "x" for 1, "-x" for -1.
QString times_x(int a) {
    if (a == 1) return QStringLiteral("x");
    if (a == -1) return QStringLiteral("-x");
    return whole_text(a) + QStringLiteral("x");
}

Formula linear(int a, int b) {
    return formula(times_x(a) + added(b));
}

// x + m, in brackets as a factor unless it is x alone.
Formula factor_of(int m) {
    const Formula f = linear(1, m);
    // m = 0 gives plain "x"; m = 3 gives "(x + 3)".
    return m == 0 ? f : in_brackets(f);
}

// What the exercise's logarithms stand of.
Formula argument(const LogEquationExercise& e) {
    return linear(e.a, e.b);
}

Formula left_side(const LogEquationExercise& e) {
    switch (e.form) {
        case LogForm::Isolate: {
            // For Isolate the left side reads "p + q·log(ax + b)", the sign of q moved into the
            // operator: p = 4, q = -2 gives "4 - 2" before the logarithm.
            Formula f = formula(whole_text(e.p) +
                                (e.q > 0 ? QStringLiteral(" + ") : QStringLiteral(" - ")) +
                                whole_text(std::abs(e.q)) + kTimes);
            f << logarithm(e.base, argument(e));
            return f;
        }
        case LogForm::Sum: {
            Formula f = logarithm(e.base, linear(1, e.m));
            f << " + " << logarithm(e.base, linear(1, e.n));
            return f;
        }
        default:
            return logarithm(e.base, argument(e));
    }
}

// e to the power c: "e" alone for c = 1.
Formula e_to(int c) {
    return c == 1 ? formula(QStringLiteral("e")) : power(QStringLiteral("e"), Rational(c));
}

// The base in brackets when it is a fraction, so that it can take an exponent.
Formula base_for_power(const LogBase& b) {
    // Whole bases and e need no brackets before an exponent.
    return b.g.whole() || b.natural ? b.number() : in_brackets(b.number());
}

// g^c and, when it is not plain, its value: "2³ = 8", "(1/2)⁻² = 4", "e²".
Formula power_and_value(const LogEquationExercise& e) {
    if (e.base.natural) return e_to(e.c);
    const Rational v = rational_power(e.base.g, e.c);
    // With c = 1 the power equals the base, so only the value is written.
    if (e.c == 1) return number(v);
    Formula f = power(base_for_power(e.base), Rational(e.c));
    f << kEquals << number(v);
    return f;
}

Rational power_value(const LogEquationExercise& e) {
    return rational_power(e.base.g, e.c);
}

// The solution of ln(ax + b) = c written exactly: (e^c - b)/a.
Formula natural_solution(const LogEquationExercise& e) {
    // Example a = 2, b = 3, c = 1: top "e - 3" over 2. For a = -1 the sign is spread over the
    // terms as "-e + 3"; any other negative a puts one minus sign before a fraction over |a|.
    Formula top = e_to(e.c);
    top << added(-e.b);
    if (e.a == 1) return top;
    if (e.a == -1) {
        Formula f = formula(QStringLiteral("-"), e_to(e.c));
        f << added(e.b);
        return f;
    }
    Formula f;
    if (e.a < 0) f << "-";
    f << fraction_piece(top, formula(whole_text(std::abs(e.a))));
    return f;
}

Formula solution_number(const LogEquationExercise& e) {
    return e.form == LogForm::Natural ? natural_solution(e) : number(e.x0);
}

// "ax + b R value  ⇒  ax R value - b  ⇒  x R' x0", the relation turned
// where a is negative; for an equation R is "=". Without `from_argument`
// the chain starts at "ax", the line above having stated the first part.
Formula linear_chain(const LogEquationExercise& e, Relation r, bool from_argument) {
    // Example base 2, c = 3, a = 2, b = 3: "2x + 3 = 8 ⇒ 2x = 5 ⇒ x = 5/2"; the middle part is
    // left out when a = 1.
    Formula f;
    if (from_argument) {
        f << argument(e) << relation_text(r);
        if (e.form == LogForm::Natural) {
            f << e_to(e.c);
        } else {
            f << number(power_value(e));
        }
        f << kImplies;
    }
    if (e.a != 1) {
        f << times_x(e.a) << relation_text(r);
        if (e.form == LogForm::Natural) {
            f << e_to(e.c) << added(-e.b);
        } else {
            f << number(power_value(e) - Rational(e.b));
        }
        f << kImplies;
    }
    // Only the last part turns the relation, since only that step divides by a.
    f << "x" << relation_text(flipped_if(r, e.a < 0)) << solution_number(e);
    // The exact natural-log solution is followed by its value to 2 decimals.
    if (e.form == LogForm::Natural) f << kApprox << decimal_text(e.x0_value, 2);
    return f;
}

// The number a·x0 + b worked out for the check.
Formula check_line(const LogEquationExercise& e) {
    Formula f = formula(msg(kCheck) + QStringLiteral("  "));
    if (e.form == LogForm::Natural) {
        // For ln the argument at the solution equals e^c, which is positive whatever c is.
        f << argument(e) << kEquals << e_to(e.c) << " > 0" << kCheckMark;
        return f;
    }
    if (e.a == -1) {
        f << "-";
    } else if (e.a != 1) {
        f << whole_text(e.a) << kTimes;
    }
    f << substituted(e.x0) << added(e.b) << kEquals << number(power_value(e)) << " > 0"
      << kCheckMark;
    return f;
}

Formula solution_line(const LogEquationExercise& e) {
    Formula f = formula(msg(kSolution) + QStringLiteral("  x = "));
    f << solution_number(e);
    if (e.form == LogForm::Natural) f << kApprox << decimal_text(e.x0_value, 2);
    return f;
}

// "x² + 6x + 5".
Formula quadratic(qint64 B, qint64 C) {
    Formula f = power(QStringLiteral("x"), Rational(2));
    // Coefficients ±1 are written without digit and a zero coefficient is left out.
    if (B == 1) {
        f << " + x";
    } else if (B == -1) {
        f << " - x";
    } else if (B != 0) {
        f << added(B) << "x";
    }
    f << added(C);
    return f;
}

Formula product_log(const LogEquationExercise& e) {
    Formula product = factor_of(e.m);
    product << factor_of(e.n);
    return logarithm(e.base, product);
}

// The product equation solved: expanded, equal to 0, factored, two roots.
void quadratic_rows(Script& s, const LogEquationExercise& e) {
    // Example m = 1, n = 5, base 2, c = 5: (x + 1)(x + 5) = 32, x² + 6x + 5 = 32, x² + 6x - 27 =
    // 0, (x - 3)(x + 9) = 0, x = 3 or x = -9.
    const qint64 N = power_value(e).n;
    const qint64 B = e.m + e.n, C = qint64(e.m) * e.n;
    Formula product = factor_of(e.m);
    product << factor_of(e.n) << kEquals << power_and_value(e);
    s.row(kDefinition).line(product);
    s.row(kWriteAsProduct).line(quadratic(B, C) << kEquals + whole_text(N));
    s.line(quadratic(B, C - N) << QStringLiteral(" = 0"));
    const int x0 = static_cast<int>(e.x0.n), x1 = e.rejected;
    // factor_of(-x0) writes the factor that vanishes at x0: x0 = 3 gives "(x - 3)".
    Formula factored = factor_of(-x0);
    factored << factor_of(-x1) << " = 0";
    s.line(factored);
    s.line(formula(QStringLiteral("x = ") + whole_text(x0) + QStringLiteral("   ") + msg(kOr) +
                   QStringLiteral("   x = ") + whole_text(x1)));
}

// x = x0 makes both arguments positive; the other root does not.
void sum_check(Script& s, const LogEquationExercise& e, int announced_by) {
    const int x0 = static_cast<int>(e.x0.n), x1 = e.rejected;
    const auto put_in = [](int x, int m) {
        // m = 0 leaves the argument x alone, so no sum is worked out.
        return m == 0 ? whole_text(x)
                      : whole_text(x) + added(m) + QStringLiteral(" = ") + whole_text(x + m);
    };
    s.row(announced_by)
        .line(formula(QStringLiteral("x = ") + whole_text(x0) + QStringLiteral(":   ") +
                      put_in(x0, e.m) + QStringLiteral(" > 0   ") + msg(kAnd) +
                      QStringLiteral("   ") + put_in(x0, e.n) + QStringLiteral(" > 0") +
                      kCheckMark));
    // For the rejected root only the first argument is worked out, shown negative: with m = 1 and
    // x1 = -9, -9 + 1 = -8 < 0.
    s.line(formula(QStringLiteral("x = ") + whole_text(x1) + QStringLiteral(":   ") +
                   put_in(x1, e.m) + QStringLiteral(" < 0:  ") + msg(kDoesNotSatisfy)));
}

void equation_rows(Script& s, const LogEquationExercise& e) {
    switch (e.form) {
        // The sum form has its own path and returns; Isolate adds its isolating row and then falls
        // through to the steps shared with the plain form.
        case LogForm::Sum:
            s.row(kSumToProduct).line(product_log(e) << kEquals + whole_text(e.c));
            quadratic_rows(s, e);
            sum_check(s, e, kCheckArguments);
            s.line(solution_line(e));
            return;
        case LogForm::Isolate: {
            Formula isolated = formula(whole_text(e.q) + kTimes);
            // q·log(...) = r - p, divided by q, gives log(...) = c.
            isolated << logarithm(e.base, argument(e)) << kEquals + whole_text(e.r - e.p)
                     << kImplies << logarithm(e.base, argument(e)) << kEquals + whole_text(e.c);
            s.row(kIsolateLog).line(isolated);
            break;
        }
        default:
            break;
    }
    Formula definition = argument(e);
    definition << kEquals << power_and_value(e);
    s.row(kDefinition).line(definition);
    s.row(kSolveLinear).line(linear_chain(e, Relation::Equal, false));
    s.row(kCheckSolution).line(check_line(e)).line(solution_line(e));
}

// "Voorwaarde: 2x + 5 > 0  ⇒  x > -5/2", or both arguments of a sum.
Formula condition_line(const LogEquationExercise& e, Rational* boundary) {
    Formula f = formula(msg(kCondition) + QStringLiteral("  "));
    if (e.form == LogForm::Sum) {
        // Both arguments must be positive, so x must exceed the larger of -m and -n: m = 1, n = 5
        // gives x > -1.
        const int d = std::max(-e.m, -e.n);
        *boundary = Rational(d);
        f << linear(1, e.m) << " > 0   " << msg(kAnd) << "   " << linear(1, e.n) << " > 0"
          << kImplies << "x > " << whole_text(d);
        return f;
    }
    *boundary = Rational(-e.b, e.a);
    f << argument(e) << " > 0" << kImplies;
    // For a < 0 the relation turns: -2x + 6 > 0 gives -2x > -6 and then x < 3.
    if (e.a != 1) f << times_x(e.a) << " > " << whole_text(-e.b) << kImplies;
    f << (e.a < 0 ? "x < " : "x > ") << number(*boundary);
    return f;
}

// The answer combined with the condition, and as an interval.
void combination_rows(Script& s, const LogEquationExercise& e, Relation r,
                      const Rational& boundary) {
    const bool domain_right = e.form == LogForm::Sum || e.a > 0;  // the condition is x > boundary
    const Formula x0 = solution_number(e);
    const Formula d = number(boundary);
    // Only ≤ and ≥ close the x0 end; the boundary end is always open because the argument must
    // stay above 0.
    const bool closed = r == Relation::LessEqual || r == Relation::GreaterEqual;
    Formula combined, interval;
    // The domain lies to the right and the solution set to the left, so x lies between them: d < x
    // < x0.
    if (domain_right && !upward(r)) {
        combined << d << " < x" << relation_text(r) << x0;
        interval << QStringLiteral("⟨") << d << " ; " << x0 << (closed ? "]" : "⟩");
    } else if (domain_right) {
        // The condition adds nothing: x0 lies inside the domain.
        combined << "x > " << d << "   " << msg(kAnd) << "   x" << relation_text(r) << x0
                 << kImplies << "x" << relation_text(r) << x0;
        interval << (closed ? "[" : "⟨") << x0 << " ; →⟩";
    } else if (!upward(r)) {
        combined << "x < " << d << "   " << msg(kAnd) << "   x" << relation_text(r) << x0
                 << kImplies << "x" << relation_text(r) << x0;
        interval << QStringLiteral("⟨← ; ") << x0 << (closed ? "]" : "⟩");
    } else {
        // flipped(r) turns "x > x0" into "x0 < x", giving the band x0 < x < d.
        combined << x0 << relation_text(flipped(r)) << "x < " << d;
        interval << (closed ? "[" : "⟨") << x0 << " ; " << d << "⟩";
    }
    s.row(kCombine).line(combined);
    s.line(formula(msg(kAsIntervals) + QStringLiteral("  "), interval));
}

// Why the relation turns, after the step that turns it (on the next line
// when the line has no room for it).
Formula negative_divisor_note() {
    return formula(QStringLiteral("   (") + msg(kNegativeDivisor) + QStringLiteral(")"));
}

// The base against 1: "g = 2 > 1:  ..." or "g = 1/2 < 1:  ...".
Formula monotony_line(const LogEquationExercise& e) {
    // For ln no value is compared, only e itself against 1.
    Formula f = e.base.natural ? formula(QStringLiteral("e"))
                               : formula(QStringLiteral("g = "), e.base.number());
    const bool up = e.base.increasing();
    f << (up ? " > 1:  " : " < 1:  ");
    if (e.form == LogForm::Sum) {
        f << msg(up ? kBothIncreasing : kBothDecreasing);
    } else {
        f << msg(up ? kIncreasing : kDecreasing);
    }
    return f;
}

void inequality_rows(Script& s, const LogEquationExercise& e) {
    Rational boundary;
    // The condition comes first and fixes the boundary that combination_rows uses at the end.
    s.row(kConditionFirst).line(condition_line(e, &boundary));
    // The equation first.
    Formula equation = left_side(e);
    equation << kEquals << whole_text(e.form == LogForm::Isolate ? e.r : e.c) << kImplies;
    switch (e.form) {
        case LogForm::Sum:
            equation << product_log(e) << kEquals + whole_text(e.c);
            s.row(kEquationFirst).line(equation);
            quadratic_rows(s, e);
            sum_check(s, e, kCheckArguments);
            break;
        case LogForm::Isolate:
            equation << logarithm(e.base, argument(e)) << kEquals + whole_text(e.c);
            s.row(kEquationFirst).line(equation);
            s.row(kDefinition).line(argument(e) << kEquals << power_and_value(e));
            s.row(kSolveLinear).line(linear_chain(e, Relation::Equal, false));
            break;
        default:
            equation << argument(e) << kEquals << power_and_value(e);
            s.row(kEquationFirst).line(equation);
            s.row(kSolveLinear).line(linear_chain(e, Relation::Equal, false));
            break;
    }
    // The inequality itself: with the logarithm alone, then without it.
    Relation r = e.relation;
    // Dividing by a negative q turns the relation, and the note says why.
    if (e.form == LogForm::Isolate) {
        const Relation isolated = flipped_if(r, e.q < 0);
        Formula f = formula(whole_text(e.q) + kTimes);
        f << logarithm(e.base, argument(e)) << relation_text(r) << whole_text(e.r - e.p) << kImplies
          << logarithm(e.base, argument(e)) << relation_text(isolated) << whole_text(e.c);
        s.row(kIsolateInInequality).line(f);
        if (e.q < 0) s.then(negative_divisor_note());
        r = isolated;
    }
    // A decreasing base turns the relation when the logarithm is removed.
    const Relation without_log = flipped_if(r, !e.base.increasing());
    s.row(kIncreasingOrDecreasing).line(monotony_line(e));
    if (e.form == LogForm::Sum) {
        // For the sum form the boundary of the solution set is the accepted root, so no linear
        // chain is needed.
        s.line(formula(QStringLiteral("x") + relation_text(without_log) + whole_text(e.x0.n)));
        combination_rows(s, e, without_log, boundary);
        return;
    }
    s.line(linear_chain(e, without_log, true));
    if (e.a < 0) s.then(negative_divisor_note());
    // The relation after the chain is flipped again for negative a, matching the last part of
    // linear_chain.
    combination_rows(s, e, flipped_if(without_log, e.a < 0), boundary);
}

}  // namespace

Script log_equation_script(const LogEquationExercise& e) {
    Script s;
    Formula statement = left_side(e);
    // The right-hand number is r for the Isolate form and c for every other form.
    statement << relation_text(e.relation) << whole_text(e.form == LogForm::Isolate ? e.r : e.c);
    s.line(statement);
    if (e.equation) {
        equation_rows(s, e);
    } else {
        inequality_rows(s, e);
    }
    return s;
}

}  // namespace cifrala
