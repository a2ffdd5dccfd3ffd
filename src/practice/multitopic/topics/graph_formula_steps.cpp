// The worked solutions of the formulas of graphs, planned row by row from the
// exercise: what to read from the graph, the numbers worked out one per
// press, and the formula at the end. The explanation window always shows
// the graph; for the sinusoid, the parabola, the root function and the
// hyperbola it is drawn again after each step.
#include <QVariantMap>
#include <cmath>
#include <cstdlib>
#include <numeric>

#include "drawing/graphs/graph_drawing.h"
#include "formula/surface.h"
#include "practice/multitopic/topics/exact_values.h"
#include "practice/multitopic/topics/graph_formulas.h"
#include "practice/multitopic/topics/graph_topic_messages.h"
#include "text/messages.h"
#include "util/format.h"
#include "util/number_settings.h"

namespace cifrala {

using namespace exact;
using namespace graph_formula_messages;

namespace {

// Placed between successive forms of one equation in a single row, with wide blanks so each form
// stands apart.
const QString kImplies = QStringLiteral("   ⇒   ");

// Every whole number in a worked row is turned into text the same way, widened to qint64 first.
Formula num(long long n) {
    return formula(int_to_text(static_cast<qint64>(n)));
}

// A number after a sign or a dot: negative ones in brackets.
Formula term(long long n) {
    // For example, -3 becomes "(-3)", so "5 - (-3)" reads correctly where a bare number would give
    // "5 - -3".
    return n < 0 ? bracketed(num(n)) : num(n);
}

// Wraps a single stacked fraction piece in a formula, so it can be streamed like any other part.
Formula frac(const Formula& top, const Formula& bottom) {
    Formula f;
    f << fraction_piece(top, bottom);
    return f;
}

Formula text(const QString& t) {
    return formula(t);
}

// Looks up a message text by its id.
QString word(int message) {
    return msg(message);
}

// Between the coordinates: "; " when a coordinate has a decimal comma.
QString coordinate_separator(bool decimals) {
    // With a decimal comma, "(1,5, 2)" would be ambiguous, so the coordinates become "(1,5; 2)".
    // The semicolon is used only when the caller says decimals can occur and the setting really is
    // a comma.
    return decimals && number_settings.decimal_separator == QLatin1Char(',') ? QStringLiteral("; ")
                                                                             : QStringLiteral(", ");
}

// The coordinates are formulas, so decimal or fractional positions can be passed in, not only
// whole numbers.
Formula point(const QString& name, const Formula& x, const Formula& y, bool decimals = false) {
    Formula f = text(name + QStringLiteral("("));
    f << x << coordinate_separator(decimals) << y << QStringLiteral(")");
    return f;
}

// The whole-number form, used for points read off at grid positions.
Formula point(const QString& name, long long x, long long y) {
    return point(name, num(x), num(y));
}

QString and_text() {
    return QLatin1Char(' ') + msg(kAnd) + QLatin1Char(' ');
}

// c times a letter: "k", "-k", "2a", "½k".
Formula times_letter(const Fraction& c, const QString& letter) {
    // A coefficient of 1 writes only the letter and -1 only a minus. Any other value is written
    // through number(c). The parabola and root rows pass an empty letter, so this then gives just
    // the factor in front of the graph's expression.
    Formula f;
    if (c == Fraction{-1, 1}) {
        f << QStringLiteral("-");
    } else if (!(c == Fraction{1, 1})) {
        f << number(c);
    }
    f << letter;
    return f;
}

// "y = c·letter + s  ⇒  c·letter = y - s  ⇒  letter = ...": solving the
// substituted equation for the one unknown.
Formula solved_for(long long y, const Fraction& c, const QString& letter, long long s) {
    // Trace with y = 7, c = 4, s = -1: "7 = 4a - 1 ⇒ 4a = 8 ⇒ a = 2". With c = 1 and s = -1 the
    // middle form is skipped: "7 = a - 1 ⇒ a = 8". With c = 1 and s = 0 the row is just "a = 7".
    if (c == Fraction{1, 1} && s == 0) return formula(letter + QStringLiteral(" = "), num(y));
    Formula f = num(y);
    f << QStringLiteral(" = ") << times_letter(c, letter);
    if (s != 0) f << plus_term(num(std::llabs(s)), s < 0);
    // The right side after moving s across. It is exact, because y and s are whole.
    const Fraction rest = whole(y - s);
    if (s != 0 && !(c == Fraction{1, 1})) {
        f << kImplies << times_letter(c, letter) << QStringLiteral(" = ") << number(rest);
    }
    // The last step divides by c, and quotient keeps it a fraction. For the hyperbola c is 1/(x1 -
    // r), so this multiplies by x1 - r.
    if (!(c == Fraction{1, 1}) || s != 0)
        f << kImplies << letter << QStringLiteral(" = ") << number(quotient(rest, c));
    return f;
}

// The fraction as a decimal of at most `most` decimals; `exact_value` tells
// whether that is its whole value (the denominator divides 10^most).
Formula decimal_of(const Fraction& r, int most, bool& exact_value) {
    // scale is 10^most. The fraction has a finite decimal of at most `most` places exactly when
    // its denominator divides scale. For example, with most 4, 5/4 is exact ("1.2500") but 5/3 is
    // not.
    long long scale = 1;
    for (int i = 0; i < most; ++i)
        scale *= 10;
    exact_value = scale % r.q == 0;
    return text(format_fixed(r.value(), most));
}

// Fills the borrowed plan with the rows for one exercise. It keeps references only, so the
// exercise and the plan must outlive it. start() uses it as a temporary.
class Planner {
public:
    Planner(const GraphFormulaExercise& e, WorkedPlan& plan) : e_(e), plan_(plan) {}

    // The plan is cleared first, so rows never pile up across exercises. Any type other than 1 to
    // 5 is planned as a hyperbola.
    void plan() {
        plan_ = WorkedPlan{};
        switch (e_.type) {
            case 1:
                line();
                break;
            case 2:
                exponential();
                break;
            case 3:
                sinusoid();
                break;
            case 4:
                parabola();
                break;
            case 5:
                root();
                break;
            default:
                hyperbola();
                break;
        }
    }

private:
    // The opening row (announce 0) holds the task sentence and the given data. Every kind starts
    // with it.
    PlannedRow& given(const Formula& points) {
        PlannedRow& r = plan_.add(0);
        r.lines = {text(word(kFindFormula)), points};
        return r;
    }

    // Straight line through A and B. The rows are: slope from the two points, then b (read off or
    // by substitution), then the formula.
    void line() {
        Formula points = point(QStringLiteral("A"), e_.x1, e_.y1);
        points << and_text() << point(QStringLiteral("B"), e_.x2, e_.y2);
        given(points);
        // The minus of a negative rise goes in front of the fraction, not into it. The fraction is
        // then simplified only when rise and run share a factor. For example, rise -6, run 4 gives
        // "-6/4 = -3/2", while rise 3, run 4 stays "3/4". With run 1 the quotient is written
        // directly.
        const int rise = e_.y2 - e_.y1, run = e_.x2 - e_.x1;
        const Fraction a = e_.slope();
        Formula slope = text(QStringLiteral("a = "));
        slope << frac(text(QStringLiteral("Δy")), text(QStringLiteral("Δx")))
              << QStringLiteral(" = ");
        Formula top = num(e_.y2), bottom = num(e_.x2);
        top << QStringLiteral(" - ") << term(e_.y1);
        bottom << QStringLiteral(" - ") << term(e_.x1);
        slope << frac(top, bottom) << QStringLiteral(" = ");
        if (run != 1) {
            if (rise < 0) slope << QStringLiteral("-");
            slope << frac(num(std::abs(rise)), num(run));
            if (std::gcd(std::abs(rise), run) > 1) slope << QStringLiteral(" = ") << number(a);
        } else {
            slope << number(a);
        }
        plan_.add(kSlope).lines = {slope};
        const Fraction b = e_.intercept();
        // At level 0, b is read off the graph with a note. Higher levels substitute A. For
        // example, a = 2 and A(3, 5) give "5 = 2·3 + b ⇒ 5 = 6 + b ⇒ b = -1". When a·x1 is 0 the
        // "0 + " is left out.
        if (e_.level == 0) {
            Formula f = text(QStringLiteral("b = "));
            f << number(b) << QStringLiteral("   ") << word(kInterceptNote);
            plan_.add(kReadIntercept).lines = {f};
        } else {
            const Fraction ax = product(a, whole(e_.x1));
            Formula f = num(e_.y1);
            f << QStringLiteral(" = ") << number(a) << QStringLiteral("·") << term(e_.x1)
              << QStringLiteral(" + b") << kImplies << num(e_.y1) << QStringLiteral(" = ");
            if (ax.p != 0) f << number(ax) << QStringLiteral(" + ");
            f << QStringLiteral("b") << kImplies << QStringLiteral("b = ") << number(b);
            plan_.add(kSubstituteA).lines = {f};
        }
        Formula y = text(QStringLiteral("y = "));
        // A zero slope gives "y = b" alone. Otherwise b is added only when it is not zero, with
        // its sign as the joining sign.
        if (a.p != 0) {
            y << times_letter(a, QStringLiteral("x"));
            if (b.p != 0) y << plus_term(number(b.abs()), b.negative());
        } else {
            y << number(b);
        }
        plan_.add(kWriteFormula).lines = {y};
    }

    // Exponential through A and B. The ratio y2/y1 equals g to the power dt, the time between the
    // two points.
    void exponential() {
        Formula points = point(QStringLiteral("A"), e_.x1, e_.y1);
        points << and_text() << point(QStringLiteral("B"), e_.x2, e_.y2);
        given(points);
        const int dt = e_.x2 - e_.x1;
        const Fraction ratio = rational(e_.y2, e_.y1);
        Formula g = text(QStringLiteral("g"));
        // The exponent is shown only when the points are more than one time unit apart. Otherwise
        // the ratio is g itself.
        if (dt > 1) g << power_piece(num(dt));
        g << QStringLiteral(" = ") << frac(num(e_.y2), num(e_.y1));
        bool exact_ratio = false;
        // The ratio is shown to four decimals. The sign before it is "=" only when those decimals
        // are its whole value, for example 12/3 = 4.0000.
        const Formula ratio_text = decimal_of(ratio, 4, exact_ratio);
        g << (exact_ratio ? QStringLiteral(" = ") : QStringLiteral(" ≈ ")) << ratio_text;
        plan_.add(kDivideValues).lines = {g};
        // Level 0 shows the exact g to four decimals with "=". Other levels show the found g to
        // three decimals with "≈".
        const bool exact_g = e_.level == 0;
        const Formula g_value =
            text(exact_g ? format_fixed(e_.exact_g.value(), 4) : format_fixed(e_.found_g(), 3));
        // Taking the dt-th root gives g per unit. The ratio is reused as a decimal when it is
        // exact; otherwise the fraction is bracketed under the power 1/dt.
        if (dt > 1) {
            Formula root = text(QStringLiteral("g = "));
            if (exact_ratio) {
                root << ratio_text;
            } else {
                root << bracketed(frac(num(e_.y2), num(e_.y1)));
            }
            root << power_piece(frac(num(1), num(dt)))
                 << (exact_g ? QStringLiteral(" = ") : QStringLiteral(" ≈ ")) << g_value;
            plan_.add(kFactorPerUnit).lines = {root};
        }
        Formula b_line;
        Formula b_value;
        // When A lies at t = 0, b is its height. Otherwise b = y1 : g^x1, rounded to one decimal.
        if (e_.x1 == 0) {
            b_value = num(e_.y1);
            b_line = text(word(kStartValueWord) + QStringLiteral(" b = "));
            b_line << b_value;
        } else {
            // With g unrounded, as the calculator keeps it.
            b_value = text(format_fixed(e_.found_b(), 1));
            b_line = text(word(kStartValueWord) + QStringLiteral(" b = "));
            b_line << num(e_.y1) << QStringLiteral(" : g");
            if (e_.x1 > 1) b_line << power_piece(num(e_.x1));
            b_line << QStringLiteral(" ≈ ") << b_value;
        }
        plan_.add(kStartValue).lines = {b_line};
        // The formula repeats the b and g shown above, so it matches the rows the student has
        // seen.
        Formula n = text(QStringLiteral("N = "));
        n << b_value << QStringLiteral("·") << g_value << power_piece(text(QStringLiteral("t")));
        plan_.add(kWriteFormula).lines = {n};
    }

    // The sinusoid: its tops and bottom as the graph names them (A is the
    // start, then a letter every quarter period).
    void sinusoid() {
        // quarter is a quarter of the period. at(k) is the position of the k-th lettered point,
        // counted from the start (the shift). pos writes such a position as the exercise displays
        // it.
        const SinusoidExercise& s = e_.sinusoid;
        const Fraction quarter = quotient(s.period(), whole(4));
        const auto at = [&](int k) { return sum(s.shift, product(quarter, whole(k))); };
        const auto pos = [&](const Fraction& c) { return position(s.at(c)); };
        // For a rising sinusoid (a > 0), the tops fall on quarters 1 and 5 and the bottom on 3. A
        // falling one is shifted by two quarters: tops on 3 and 7, bottom on 1. The letters list
        // covers k up to 8.
        const int top = s.d + std::abs(s.a), low = s.d - std::abs(s.a);
        const bool rising = s.a > 0;
        const int first = rising ? 1 : 3, second = rising ? 5 : 7, bottom = rising ? 3 : 1;
        static const char* const letters[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I"};
        const auto named = [&](int k, int y) {
            return point(QString::fromLatin1(letters[k]), pos(at(k)), num(y), s.decimals);
        };
        Formula points = text(word(kTops) + QStringLiteral(" "));
        points << named(first, top) << and_text() << named(second, top) << QStringLiteral(";   ")
               << word(kBottom) << QStringLiteral(" ") << named(bottom, low);
        given(points);
        // Wave exercises name the height u instead of y.
        const QString y = e_.waves ? QStringLiteral("u") : QStringLiteral("y");
        Formula equilibrium =
            text(word(kEquilibriumWord) + QLatin1Char(' ') + y + QStringLiteral(" = "));
        // For example, top 5 and low -1 give equilibrium (5 + (-1))/2 = 2 and, below, amplitude (5
        // - (-1))/2 = 3.
        Formula sum_top = num(top);
        sum_top << QStringLiteral(" + ") << term(low);
        equilibrium << frac(sum_top, num(2)) << QStringLiteral(" = ") << num(s.d);
        plan_.add(kEquilibrium).lines = {equilibrium};
        Formula amplitude = text(word(kAmplitudeWord) + QLatin1Char(' '));
        Formula difference_top = num(top);
        difference_top << QStringLiteral(" - ") << term(low);
        amplitude << frac(difference_top, num(2)) << QStringLiteral(" = ") << num(std::abs(s.a));
        plan_.add(kAmplitude).lines = {amplitude};
        const Fraction period = s.period();
        // From a top to the next top (or bottom to bottom).
        const int extreme = rising ? 1 : 3;
        Formula t = text(word(e_.waves ? kPeriodOfWave : kPeriodWord) + QLatin1Char(' '));
        if (e_.waves) t << QStringLiteral("T = ");
        // The two positions are four quarters apart, so their difference is one full period.
        t << pos(at(extreme + 4)) << QStringLiteral(" - ") << pos(at(extreme))
          << QStringLiteral(" = ") << pos(period);
        if (e_.waves) t << QStringLiteral(" ") << word(kSeconds);
        PlannedRow& period_row = plan_.add(e_.waves ? kWavePeriod : kPeriod);
        period_row.lines = {t};
        // Outside waves, b = 2π : period is written as a multiple of π or as a plain number, as
        // the exercise chose. It is added as a second line of the period row.
        if (!e_.waves) {
            Formula b = text(QStringLiteral("b = 2π : "));
            b << pos(period) << QStringLiteral(" = ");
            if (s.pi_with_factor) {
                b << pi_multiple(s.factor);
            } else {
                b << number(s.factor);
            }
            period_row.lines.push_back(b);
        }
        // The start: a quarter period before the first extreme after it.
        Formula start = text(QString(s.variable) + QStringLiteral(" = "));
        // Both cases use letter B (k = 1), and at(1) minus a quarter period is at(0), which is the
        // shift.
        start << pos(at(1)) << QStringLiteral(" - ") << frac(num(1), num(4)) << QStringLiteral("·")
              << pos(period) << QStringLiteral(" = ") << pos(s.shift);
        Formula start_point = text(word(kStartWord) + QLatin1Char(' '));
        start_point << point(QString(), pos(s.shift), num(s.d), s.decimals);
        // A rising and a falling wave use different row announcements.
        plan_.add(rising ? kStartPoint : kFallingStart).lines = {start, start_point};
        Formula f = text(e_.waves ? QStringLiteral("u(t) = ") : QStringLiteral("y = "));
        // Waves use u(t) in period form. Other sinusoids are written by sinusoid_formula in the
        // chosen structure.
        f << (e_.waves ? wave_formula() : sinusoid_formula(s, e_.structure));
        plan_.add(kWriteFormula).lines = {f};
    }

    // u(t) = A sin(2π/T (t - t0)) + d, in the chosen structure.
    Formula wave_formula() const {
        // The period and shift are written as decimals. A zero shift leaves a bare t; otherwise
        // the shift is subtracted inside brackets, as "(t - 0.5)".
        const SinusoidExercise& s = e_.sinusoid;
        Formula wave = text(QStringLiteral("sin("));
        wave << frac(text(QStringLiteral("2π")), text(decimal_text(s.period())))
             << QStringLiteral("·");
        if (s.shift.p == 0) {
            wave << QStringLiteral("t");
        } else {
            Formula inner = text(QStringLiteral("t"));
            inner << plus_term(text(decimal_text(s.shift)), true);
            wave << bracketed(inner);
        }
        wave << QStringLiteral(")");
        Formula f;
        // Structure 2 with a nonzero d puts d first, as "2 - 3sin(...)", with a's sign as the
        // joining sign. Otherwise the result has the form "-3sin(...) + 2".
        if (e_.structure == 2 && s.d != 0) {
            f << num(s.d) << (s.a < 0 ? QStringLiteral(" - ") : QStringLiteral(" + "))
              << coefficient_text(std::abs(s.a)) << wave;
            return f;
        }
        f << coefficient_text(s.a) << wave;
        if (s.d != 0) f << plus_term(num(std::abs(s.d)), s.d < 0);
        return f;
    }

    // (x - r) with x as given: "x - 2", "x + 3", "x"; mirrored "2 - x".
    Formula shifted(const Formula& x, bool x_negative, int r, bool mirrored) const {
        // Mirrored gives "r - x", or "-x" when r is 0. Here a negative x is bracketed, as in "2 -
        // (-3)". The plain form subtracts r or adds |r| and leaves bracketing to the caller.
        Formula f;
        if (mirrored) {
            if (r != 0)
                f << num(r) << QStringLiteral(" - ");
            else
                f << QStringLiteral("-");
            f << (x_negative && r != 0 ? bracketed(x) : x);
            return f;
        }
        f << x;
        if (r != 0) f << plus_term(num(std::abs(r)), r > 0);
        return f;
    }

    // Parabola from its vertex (r, s) and a point P. The rows are: vertex form, substitute P,
    // solve for a, formula.
    void parabola() {
        Formula points = text(word(kVertexWord) + QLatin1Char(' '));
        points << point(vertex_letter(), e_.r, e_.s) << and_text()
               << point(QStringLiteral("P"), e_.x1, e_.y1);
        given(points);
        // With r = 0 only the number itself is squared, bracketed when negative, as "(-3)²".
        // Otherwise the whole "(x - r)" is squared.
        const auto squared = [&](const Formula& x, bool negative) {
            Formula f;
            if (e_.r == 0) {
                f << (negative ? bracketed(x) : x);
            } else {
                f << bracketed(shifted(x, negative, e_.r, false));
            }
            f << power_piece(num(2));
            return f;
        };
        const auto with_s = [&](Formula f) {
            if (e_.s != 0) f << plus_term(num(std::abs(e_.s)), e_.s < 0);
            return f;
        };
        Formula vertex_form = text(QStringLiteral("y = a"));
        vertex_form << squared(text(QStringLiteral("x")), false);
        plan_.add(kVertexForm).lines = {with_s(vertex_form)};
        Formula substituted = num(e_.y1);
        // When r is 0, a dot separates a from the bare number, which would otherwise join the
        // letter.
        substituted << QStringLiteral(" = a") << (e_.r == 0 ? text(QStringLiteral("·")) : Formula{})
                    << squared(num(e_.x1), e_.x1 < 0);
        plan_.add(kSubstitutePoint).lines = {with_s(substituted)};
        // Trace with vertex (1, 2) and P(3, 10): k = 2, and the row reads "10 = 4a + 2 ⇒ 4a = 8 ⇒
        // a = 2".
        const int k = e_.x1 - e_.r;
        plan_.add(kSolveEquation).lines = {
            solved_for(e_.y1, whole(k * k), QStringLiteral("a"), e_.s)};
        Formula result = text(QStringLiteral("y = "));
        // An empty letter makes times_letter write only the factor: nothing for 1, "-" for -1.
        result << times_letter(e_.a, QString()) << squared(text(QStringLiteral("x")), false);
        plan_.add(kWriteFormula).lines = {with_s(result)};
    }

    // Root function from its start point R(r, s) and a point T. Its rows mirror the parabola,
    // ending with domain and range.
    void root() {
        Formula points = text(word(kStartWord) + QLatin1Char(' '));
        points << point(QStringLiteral("R"), e_.r, e_.s) << and_text()
               << point(QStringLiteral("T"), e_.x1, e_.y1);
        given(points);
        // A blank between the factor and the root sign.
        const auto radical = [&](const Formula& x, bool negative) {
            Formula f = text(QStringLiteral(" "));
            f << root_piece(shifted(x, negative, e_.r, e_.mirrored));
            return f;
        };
        const auto with_s = [&](Formula f) {
            if (e_.s != 0) f << plus_term(num(std::abs(e_.s)), e_.s < 0);
            return f;
        };
        Formula general = text(QStringLiteral("y = a"));
        general << radical(text(QStringLiteral("x")), false);
        plan_.add(kRootStart).lines = {with_s(general)};
        Formula substituted = num(e_.y1);
        substituted << QStringLiteral(" = a") << radical(num(e_.x1), e_.x1 < 0);
        plan_.add(kSubstitutePoint).lines = {with_s(substituted)};
        // The root of |x1 - r| is rounded to the nearest whole number, and the equation is solved
        // with that factor. For example, R(2, 1) and T(11, 7) give a root of 3 and "7 = 3a + 1 ⇒
        // 3a = 6 ⇒ a = 2".
        const int under = std::abs(e_.x1 - e_.r);
        const int root_value = static_cast<int>(std::lround(std::sqrt(under)));
        plan_.add(kSolveEquation).lines = {
            solved_for(e_.y1, whole(root_value), QStringLiteral("a"), e_.s)};
        Formula result = text(QStringLiteral("y = "));
        result << times_letter(e_.a, QString());
        Formula bare;
        bare << root_piece(shifted(text(QStringLiteral("x")), false, e_.r, e_.mirrored));
        // When a is ±1 the root follows the sign directly. Otherwise the blank keeps it apart from
        // the factor.
        result << (e_.a.abs() == Fraction{1, 1} ? bare : radical(text(QStringLiteral("x")), false));
        plan_.add(kWriteFormula).lines = {with_s(result)};
        // The domain from the start point on, the range from its height up
        // (a > 0) or down.
        const QString open_left = QStringLiteral("⟨←"), open_right = QStringLiteral("→⟩");
        Formula domain = text(word(kDomainWord) + QStringLiteral("  "));
        // The domain runs from r to the right, or for a mirrored root up to r from the left. The
        // range starts at s and runs upward, or downward when a is negative.
        if (e_.mirrored) {
            domain << open_left << QStringLiteral(" ; ") << num(e_.r) << QStringLiteral("]");
        } else {
            domain << QStringLiteral("[") << num(e_.r) << QStringLiteral(" ; ") << open_right;
        }
        domain << QStringLiteral("        ") << word(kRangeWord) << QStringLiteral("  ");
        if (e_.a.negative()) {
            domain << open_left << QStringLiteral(" ; ") << num(e_.s) << QStringLiteral("]");
        } else {
            domain << QStringLiteral("[") << num(e_.s) << QStringLiteral(" ; ") << open_right;
        }
        plan_.add(kDomainAndRange).lines = {domain};
    }

    // Hyperbola from its asymptotes x = r and y = s and a point T. Trace with r = 1, s = 2 and
    // T(3, 5): "5 = ½k + 2 ⇒ ½k = 3 ⇒ k = 6".
    void hyperbola() {
        Formula points = text(word(kAsymptotesWord) + QStringLiteral(" x = "));
        points << num(e_.r) << and_text() << QStringLiteral("y = ") << num(e_.s)
               << QStringLiteral(";   ") << word(kPointWord) << QStringLiteral(" ")
               << point(QStringLiteral("T"), e_.x1, e_.y1);
        given(points);
        const auto over = [&](const Formula& top, const Formula& x, bool negative) {
            Formula f;
            f << fraction_piece(top, shifted(x, negative, e_.r, false));
            if (e_.s != 0) f << plus_term(num(std::abs(e_.s)), e_.s < 0);
            return f;
        };
        Formula general = text(QStringLiteral("y = "));
        general << over(text(QStringLiteral("k")), text(QStringLiteral("x")), false);
        plan_.add(kAsymptotes).lines = {general};
        Formula substituted = num(e_.y1);
        substituted << QStringLiteral(" = ")
                    << over(text(QStringLiteral("k")), num(e_.x1), e_.x1 < 0);
        plan_.add(kSubstitutePoint).lines = {substituted};
        plan_.add(kSolveEquation).lines = {
            solved_for(e_.y1, rational(1, e_.x1 - e_.r), QStringLiteral("k"), e_.s)};
        // k is the numerator of a. The single fraction follows: for k = 6, s = 2 and r = 1, the
        // numerator is 2x + 6 - 2 = 2x + 4, giving (2x + 4)/(x - 1).
        const int k = e_.a.p;
        Formula result = text(QStringLiteral("y = "));
        if (k < 0) result << QStringLiteral("-");
        result << over(num(std::abs(k)), text(QStringLiteral("x")), false);
        // As one fraction: (s x + k - s r)/(x - r).
        Formula top = times_letter(whole(e_.s), QStringLiteral("x"));
        const int rest = k - e_.s * e_.r;
        if (rest != 0) top << plus_term(num(std::abs(rest)), rest < 0);
        result << QStringLiteral(" = ")
               << frac(top, shifted(text(QStringLiteral("x")), false, e_.r, false));
        plan_.add(kWriteFormula).lines = {result};
    }

    const GraphFormulaExercise& e_;
    WorkedPlan& plan_;
};

}  // namespace

// The exercise is built from the chosen type and level, then planned.
void GraphFormulasWorker::generate(const TopicChoices& choices) {
    start(generate_graph_formula(choices.type, choices.level, choices));
}

// The exercise is copied into the member first, because the planner keeps a reference to it. The
// step and finished flag are reset before the new plan replaces the old one.
void GraphFormulasWorker::start(const GraphFormulaExercise& e) {
    exercise = e;
    step = 0;
    finished = false;
    Planner(exercise, plan).plan();
    // The sheet's small line unit leaves stacked fractions little room:
    // more where the sheet has it.
    plan.line_factor = fitting_line_factor(sheet(), plan, 1.4);
}

// A step outside the planned rows is ignored. Otherwise its row is written on the sheet.
void GraphFormulasWorker::show_step() {
    const int rows = static_cast<int>(plan.rows.size());
    if (step < 0 || step >= rows) return;
    write_planned_row(sheet(), plan, step);
    // The graph of the sinusoid, parabola, root function and hyperbola is
    // drawn again after each step.
    if (step > 0 && exercise.type >= 3) host().explain();
    // Before the last row, the next row's announcement is shown as a hint. After the last row, the
    // plan's closing is passed to finish.
    if (step + 1 < rows) {
        host().hint(plan.rows[static_cast<size_t>(step + 1)].announce);
    } else {
        finish(plan.closing);
    }
}

// The values the explanation window draws from. Every entry carries "kind", plus the fields that
// kind's graph needs.
QVariantMap GraphFormulasWorker::explanation_values() const {
    const GraphFormulaExercise& e = exercise;
    QVariantMap v;
    v.insert(QStringLiteral("kind"), e.type);
    switch (e.type) {
        case 1:
            v.insert(QStringLiteral("x1"), e.x1);
            v.insert(QStringLiteral("y1"), e.y1);
            v.insert(QStringLiteral("x2"), e.x2);
            v.insert(QStringLiteral("y2"), e.y2);
            break;
        case 2:
            v.insert(QStringLiteral("b"), e.found_b());
            v.insert(QStringLiteral("g"), e.found_g());
            v.insert(QStringLiteral("t_a"), e.x1);
            v.insert(QStringLiteral("t_b"), e.x2);
            break;
        case 3: {
            const SinusoidExercise& s = e.sinusoid;
            v.insert(QStringLiteral("a"), s.a);
            // The factor and the shift go as numerator and denominator pairs. The two π flags are
            // always opposite.
            v.insert(QStringLiteral("p"), s.factor.p);
            v.insert(QStringLiteral("q"), s.factor.q);
            v.insert(QStringLiteral("r"), s.shift.p);
            v.insert(QStringLiteral("s"), s.shift.q);
            v.insert(QStringLiteral("shift_in_pi"), !s.pi_with_factor);
            v.insert(QStringLiteral("factor_in_pi"), s.pi_with_factor);
            v.insert(QStringLiteral("d"), s.d);
            v.insert(QStringLiteral("cosine"), s.cosine);
            v.insert(QStringLiteral("variable"), QString(s.variable));
            break;
        }
        case 4:
            v.insert(QStringLiteral("p"), e.a.p);
            v.insert(QStringLiteral("q"), e.a.q);
            v.insert(QStringLiteral("r"), e.r);
            v.insert(QStringLiteral("s"), e.s);
            v.insert(QStringLiteral("point_x"), e.x1);
            break;
        case 5:
            v.insert(QStringLiteral("p"), e.a.p);
            v.insert(QStringLiteral("q"), e.a.q);
            // A mirrored root sends r with its sign flipped.
            v.insert(QStringLiteral("r"), e.mirrored ? -e.r : e.r);
            v.insert(QStringLiteral("s"), e.s);
            v.insert(QStringLiteral("mirrored"), e.mirrored);
            v.insert(QStringLiteral("point_x"), e.x1);
            break;
        default:
            // y = k/(x - r) + s = s (x - p)/(x - r) with p = r - k/s.
            v.insert(QStringLiteral("a"), e.s);
            v.insert(QStringLiteral("p"), e.r - e.a.value() / e.s);
            v.insert(QStringLiteral("q"), e.r);
            break;
    }
    return v;
}

}  // namespace cifrala
