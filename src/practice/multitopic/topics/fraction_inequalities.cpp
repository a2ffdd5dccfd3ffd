/*
 * Builds inequalities that compare (ax + b)/(x - c) with mx + n, or with the whole number n when
 * constant() holds, and lays out their solution as rows. generate_fraction_inequality draws the
 * kind, the relation and coefficients for which ac + b ≠ 0, so the fraction never reduces to a
 * constant. start finds the zeros of the combined numerator and reads the answer off by testing
 * the original inequality between the critical points. It then adds either the graph rows or the
 * algebra rows with a sign chart, and both end in make_answer_row. Each row's lambda captures the
 * values it writes by copy.
 */
#include "practice/multitopic/topics/fraction_inequalities.h"

#include <QVariantList>
#include <cmath>
#include <cstdlib>
#include <numeric>

#include "formula/surface.h"
#include "practice/multitopic/topics/level_ranges.h"
#include "practice/multitopic/topics/quadratic_lines.h"
#include "practice/multitopic/topics/sign_chart.h"
#include "practice/multitopic/topics/solving_texts.h"
#include "practice/multitopic/topics/solving_writing.h"
#include "text/messages.h"
#include "util/random.h"

namespace cifrala {

using namespace solving_messages;

namespace {

// The lines of the sheet lie closer than the line unit: the algebraic kinds
// need the room for the sign chart.
constexpr double kLineStep = 0.85;

// The slopes that can be drawn are ±1/2, ±1 and ±2.
const Fraction kSlopes[] = {rational(1, 2), rational(-1, 2), rational(1),
                            rational(-1),   rational(2),     rational(-2)};

// The coefficients with a positive first one (of those that are not 0)
// and no common factor.
std::vector<qint64> normalised(std::vector<qint64> v) {
    // For example {-2, 4, -6}: g = 2, and the first non-zero value is negative, so g = -2 and the
    // result is {1, -2, 3}; an all-zero list is returned unchanged.
    qint64 g = 0;
    for (qint64 x : v)
        g = std::gcd(g, std::llabs(x));
    if (g == 0) return v;
    qint64 lead = 0;
    for (qint64 x : v)
        if (x != 0) {
            lead = x;
            break;
        }
    if (lead < 0) g = -g;
    for (qint64& x : v)
        x /= g;
    return v;
}

std::vector<Fraction> rationals(const std::vector<qint64>& v) {
    std::vector<Fraction> out;
    for (qint64 x : v)
        out.push_back(rational(x));
    return out;
}

Formula denominator_formula(int c) {
    // This is x - c.
    return linear_formula(1, -c);
}

Formula fraction_formula(const FractionInequalityExercise& e) {
    return Formula{fraction_piece(linear_formula(e.a, e.b), denominator_formula(e.c))};
}

Formula right_formula(const FractionInequalityExercise& e) {
    return polynomial_formula({e.m, e.n});
}

// The right-hand side times x - c, as it is written before it is worked out.
Formula right_times_denominator(const FractionInequalityExercise& e) {
    Formula f;
    if (e.constant()) {
        const qint64 k = e.n.p;
        // k = 0 gives 0, and c = 0 gives the single term kx. Otherwise the sign and number are
        // followed by the bracket, which k = 1 drops: k = 1, c = 2 gives "x - 2", and k = 3 gives
        // "3(x - 2)".
        if (k == 0) return formula(QStringLiteral("0"));
        if (e.c == 0) return linear_formula(k, 0);
        if (k == -1) f << QStringLiteral("-");
        if (k != 1 && k != -1) f << whole(k);
        return f << (k == 1 ? denominator_formula(e.c) : bracketed(denominator_formula(e.c)));
    }
    // With c = 0 the factor x - c is just x, which gives "x(mx + n)".
    if (e.c == 0) return f << QStringLiteral("x") << bracketed(right_formula(e));
    return f << bracketed(right_formula(e)) << bracketed(denominator_formula(e.c));
}

// "- k(x - c)" or "- (mx + n)(x - c)" after the numerator (L = 1), or
// "- (Lm x + Ln)(x - c)" after L(ax + b).
Formula subtracted_part(const FractionInequalityExercise& e, qint64 L) {
    Formula f;
    if (e.constant()) {
        const qint64 k = e.n.p;
        // The sign is taken from k, so subtracting k(x - c) is written with |k|.
        f << joining_sign(k > 0, false);
        const qint64 size = std::llabs(k);
        if (size != 1) f << whole(size);
        if (e.c == 0) return f << QStringLiteral("x");
        return f << bracketed(denominator_formula(e.c));
    }
    // The line is scaled by L so that its coefficients are whole: m = 1/2, n = 3/2 and L = 2 give
    // "- (x + 3)(x - c)".
    f << QStringLiteral(" - ")
      << bracketed(polynomial_formula({e.m * rational(L), e.n * rational(L)}));
    if (e.c == 0) return f << QStringLiteral("x");
    return f << bracketed(denominator_formula(e.c));
}

Formula common_denominator_formula(const FractionInequalityExercise& e) {
    const qint64 L = e.common_denominator();
    // L = 1 leaves x - c; otherwise "L(x - c)", or "Lx" when c = 0.
    if (L == 1) return denominator_formula(e.c);
    Formula f = formula(whole(L));
    if (e.c == 0) return f << QStringLiteral("x");
    return f << bracketed(denominator_formula(e.c));
}

int sign_at(const std::vector<qint64>& p, double x) {
    double v = 0;
    // Horner's rule with the highest coefficient first, as numerator() orders them; a value of
    // exactly 0 counts as -1.
    for (qint64 c : p)
        v = v * x + static_cast<double>(c);
    return v > 0 ? 1 : -1;
}

}  // namespace

qint64 FractionInequalityExercise::common_denominator() const {
    // For example m = 1/2 and n = 3 give L = 2.
    return std::lcm(m.q, n.q);
}

std::vector<qint64> FractionInequalityExercise::numerator() const {
    const Fraction L(common_denominator());
    const Fraction c_(c);
    const Fraction first = -m * L;
    // ax + b - (mx + n)(x - c) = -mx² + (a - n + mc)x + (b + nc), each part times L so that every
    // numerator p is whole. For a = 1, b = 0, c = 0, m = 1/2, n = 1 and L = 2 this gives {-1, 0,
    // 0}, which is -x².
    const Fraction second = (rational(a) - n + m * c_) * L;
    const Fraction third = (rational(b) + n * c_) * L;
    return {first.p, second.p, third.p};
}

FractionInequalityExercise generate_fraction_inequality() {
    FractionInequalityExercise e;
    e.kind = 1 + random(4);
    e.relation = static_cast<Relation>(1 + random(4));
    if (e.constant()) {
        // Now and then k = a: no intersection, only the asymptote splits.
        const bool parallel = random(8) == 0;
        for (;;) {
            e.a = draw_signed(5);
            e.c = draw_between(-5, 5);
            if (parallel) {
                e.b = draw_between(-15, 15);
                e.n = rational(e.a);
            } else {
                const int k = draw_between(-6, 6);
                const int xs = draw_between(-8, 8);
                // k ≠ a keeps a crossing, and xs ≠ c keeps it off the pole. b is chosen so that
                // a·xs + b = k(xs - c): a = 2, c = 1, k = 3, xs = 4 give b = 9 - 8 = 1, and 9/3 =
                // 3.
                if (k == e.a || xs == e.c) continue;
                e.b = k * (xs - e.c) - e.a * xs;
                e.n = rational(k);
            }
            // If ac + b were 0, (ax + b)/(x - c) would reduce to the constant a with a hole; the
            // value at x = c of the combined numerator is L(ac + b), so no zero of it lands on the
            // pole.
            if (std::abs(e.b) <= 15 && e.a * e.c + e.b != 0) return e;
        }
    }
    // Whole intersections x1 < x2 with a = n - mc + m(x1 + x2) and
    // b = -nc - m x1 x2, or any b.
    const bool whole_crossings = random(2) == 0;
    for (;;) {
        e.m = kSlopes[random(6)];
        e.n = rational(draw_between(-12, 12), 2);
        e.c = draw_between(-5, 5);
        if (whole_crossings) {
            const int x1 = draw_between(-6, 6), x2 = draw_between(-6, 6);
            // The crossings must be distinct, ordered and off the pole, otherwise the draw is
            // repeated.
            if (x1 >= x2 || x1 == e.c || x2 == e.c) continue;
            // Matching the numerator with -m(x - x1)(x - x2) gives a and b. For m = 1, n = 0, c =
            // 0, x1 = -1 and x2 = 2 this yields a = 1 and b = 2, so (x + 2)/x = x leads to x² - x
            // - 2 = 0.
            const Fraction a = e.n - e.m * rational(e.c) + e.m * rational(x1 + x2);
            const Fraction b = -e.n * rational(e.c) - e.m * rational(static_cast<qint64>(x1) * x2);
            // A and b must be whole, a must not be 0, and both must stay within the bounds;
            // otherwise everything is drawn again.
            if (!a.is_whole() || !b.is_whole() || a.p == 0 || std::abs(a.p) > 6 ||
                std::abs(b.p) > 15)
                continue;
            e.a = a.p;
            e.b = b.p;
        } else {
            e.a = draw_signed(5);
            e.b = draw_between(-9, 9);
        }
        if (e.a * e.c + e.b != 0) return e;
    }
}

void FractionInequalityWorker::generate(const TopicChoices& choices) {
    // choices.exact chooses between exact and decimal values for the zeros.
    start(generate_fraction_inequality(), choices.exact);
}

QVariantMap FractionInequalityWorker::explanation_values() const {
    const FractionInequalityExercise& e = exercise;
    QVariantList za, zb, zr, zd;
    // There is one list per field of ExactValue, aligned by index with the intersections.
    for (const ExactValue& z : intersections) {
        za << z.a;
        zb << z.b;
        zr << z.r;
        zd << z.d;
    }
    // p/q is the slope m, r/s is n, and graph is the negation of algebraic().
    return {{QStringLiteral("a"), e.a},
            {QStringLiteral("b"), e.b},
            {QStringLiteral("c"), e.c},
            {QStringLiteral("p"), e.m.p},
            {QStringLiteral("q"), e.m.q},
            {QStringLiteral("r"), e.n.p},
            {QStringLiteral("s"), e.n.q},
            {QStringLiteral("relation"), static_cast<int>(e.relation)},
            {QStringLiteral("kind"), e.kind},
            {QStringLiteral("graph"), !e.algebraic()},
            {QStringLiteral("exact"), exact},
            {QStringLiteral("zero_a"), za},
            {QStringLiteral("zero_b"), zb},
            {QStringLiteral("zero_r"), zr},
            {QStringLiteral("zero_d"), zd}};
}

void FractionInequalityWorker::start(const FractionInequalityExercise& e, bool exact_values) {
    set_line_step(kLineStep);
    exercise = e;
    exact = exact_values;
    begin_rows();
    const std::vector<qint64> N = e.numerator();
    // The zeros of the numerator are where the two sides meet, because none of them is c.
    intersections = exact_zeros(N[0], N[1], N[2]);
    // The pole is never part of the answer, while a crossing belongs to it only when the relation
    // is not strict.
    std::vector<CriticalPoint> points{{as_exact(rational(e.c)), false}};
    for (const ExactValue& x : intersections)
        points.push_back({x, !is_strict(e.relation)});
    const FractionInequalityExercise copy = e;
    // The test compares both sides of the original inequality at x and rejects x = c explicitly.
    answer = read_off(points, [copy](double x) {
        return x != copy.c && holds_for(copy.relation, copy.left(x), copy.right(x));
    });

    add_row(0, [this, e] {
        write_here(Formula(fraction_formula(e)) << relation_text(e.relation) << right_formula(e));
    });
    if (e.algebraic()) {
        make_algebra_rows();
    } else {
        make_graph_rows();
    }
}

void FractionInequalityWorker::make_graph_rows() {
    const FractionInequalityExercise e = exercise;
    add_row(kFindAsymptote, [this, e] {
        Formula f = formula(msg(kVerticalAsymptote) + QStringLiteral("  "));
        if (e.c != 0) f << denominator_formula(e.c) << QStringLiteral(" = 0") << implies();
        f << QStringLiteral("x = ") << whole(e.c);
        write_line(f);
        append(formula(msg(kHorizontalAsymptote) + QStringLiteral("  y = ") + whole(e.a)),
               QStringLiteral("      "));
    });
    add_row(kSolveFirst, [this, e] {
        write_line(formula(msg(kFirstSolve) + QStringLiteral("  "), fraction_formula(e))
                   << QStringLiteral(" = ") << right_formula(e));
    });
    add_row(kMultiplyByDenominator, [this, e] {
        write_line(Formula(linear_formula(e.a, e.b))
                   << QStringLiteral(" = ") << right_times_denominator(e)
                   << QStringLiteral("      (x ≠ ") << whole(e.c) << QStringLiteral(")"));
    });
    const bool exact_values = exact;
    const std::vector<qint64> N = e.numerator();
    if (e.constant()) {
        add_row(kSolveEquation, [this, e, exact_values] {
            const qint64 k = e.n.p;
            // ax + b = k(x - c) gives (a - k)x = -(b + kc): a = 2, b = 1, c = 1, k = 3 give -x =
            // -4, so x = 4.
            const qint64 slope = e.a - k, rest = -(e.b + k * e.c);
            std::vector<Formula> parts;
            // With c = 0 the right-hand side kx is worked out already.
            if (k != 0 && e.c != 0)
                parts.push_back(Formula(linear_formula(e.a, e.b))
                                << QStringLiteral(" = ") << linear_formula(k, -k * e.c));
            // A slope of 0 comes from the draw with k = a; then b = -kc would mean ac + b = 0,
            // which the draw excludes, so there is no solution.
            if (slope == 0) {
                parts.push_back(Formula(formula(whole(e.b)))
                                << QStringLiteral(" = ") << whole(-k * e.c));
                parts.push_back(formula(msg(kNoSolutions)));
            } else {
                // The "1·x = rest" line is skipped, since the solution follows directly.
                if (slope != 1)
                    parts.push_back(Formula(linear_formula(slope, 0))
                                    << QStringLiteral(" = ") << whole(rest));
                // Solves slope·x - rest = 0.
                parts.push_back(solutions_formula(exact_zeros(0, slope, -rest), exact_values));
            }
            // The first part starts the line, and the others follow after an implication arrow.
            for (size_t i = 0; i < parts.size(); ++i) {
                if (i == 0) {
                    write_line(parts[i]);
                } else {
                    append(parts[i], implies());
                }
            }
        });
    } else {
        add_row(kSolveQuadratic, [this, e, N, exact_values] {
            const Fraction c(e.c);
            write_line(Formula(linear_formula(e.a, e.b))
                       << QStringLiteral(" = ")
                       << polynomial_formula({e.m, e.n - e.m * c, -e.n * c}));
            // Normalising makes the leading coefficient positive and removes the common factor
            // without moving the roots.
            const std::vector<qint64> q = normalised(N);
            append(Formula(polynomial_formula(rationals(q))) << QStringLiteral(" = 0"), implies());
            const std::vector<Formula> parts = quadratic_parts(q[0], q[1], q[2], exact_values);
            for (size_t i = 0; i < parts.size(); ++i) {
                if (i == 0) {
                    write_line(parts[i]);
                } else {
                    append(parts[i], implies());
                }
            }
        });
    }
    const bool none = intersections.empty();
    add_row(kGraphsAndRead, [this, none] {
        if (none) write_line(formula(msg(kNoIntersection)));
        host().explain();
    });
    // The graph path ends by reading the answer off at the pole and at the crossings of the
    // graphs.
    make_answer_row(kReadOffPole, kReadFromGraphs);
}

void FractionInequalityWorker::make_algebra_rows() {
    const FractionInequalityExercise e = exercise;
    // With constant n = 0 the inequality already compares the fraction with 0, so the rows that
    // bring everything to the left are skipped.
    const bool already_zero = e.constant() && e.n.p == 0;
    const qint64 L = e.common_denominator();
    const std::vector<qint64> N = e.numerator();
    if (!already_zero) {
        add_row(kAllToTheLeft, [this, e] {
            Formula f = fraction_formula(e);
            if (e.constant()) {
                f << joining_sign(e.n.p > 0, false) << whole(std::llabs(e.n.p));
            } else {
                f << QStringLiteral(" - ") << bracketed(right_formula(e));
            }
            write_line(f << relation_text(e.relation) << QStringLiteral("0"));
        });
        // The second row continues the same line with two equivalent forms: first the unworked top
        // over the common denominator, then the worked-out numerator.
        add_row(kAllToTheLeft, [this, e, L, N] {
            Formula top;
            if (L == 1) {
                top << linear_formula(e.a, e.b);
            } else {
                top << whole(L) << bracketed(linear_formula(e.a, e.b));
            }
            top << subtracted_part(e, L);
            append(Formula{fraction_piece(top, common_denominator_formula(e))}
                       << relation_text(e.relation) << QStringLiteral("0"),
                   QStringLiteral("  ⇔  "));
            append(Formula{fraction_piece(polynomial_formula(rationals(N)),
                                          common_denominator_formula(e))}
                       << relation_text(e.relation) << QStringLiteral("0"),
                   QStringLiteral("  ⇔  "));
        });
    }
    const bool exact_values = exact;
    add_row(kSignChartHint, [this, e, N, exact_values] {
        Formula f = formula(msg(kCardNumeratorZeros) + QStringLiteral("  "));
        const std::vector<qint64> q = normalised(N);
        std::vector<Formula> parts;
        // With both leading coefficients 0 the numerator is a constant and has no zeros.
        if (q[0] == 0 && q[1] == 0) {
            parts.push_back(formula(msg(kNone)));
        } else {
            parts.push_back(Formula(polynomial_formula(rationals(q))) << QStringLiteral(" = 0"));
            // Room is short above the sign chart: the discriminant without its working.
            for (const Formula& p : quadratic_parts(q[0], q[1], q[2], exact_values, 2, true))
                parts.push_back(p);
        }
        write_line(f << parts[0]);
        for (size_t i = 1; i < parts.size(); ++i)
            append(parts[i], implies());
        Formula pole = formula(msg(kCardDenominatorZero) + QStringLiteral("  "));
        if (e.c != 0) pole << denominator_formula(e.c) << QStringLiteral(" = 0") << implies();
        pole << QStringLiteral("x = ") << whole(e.c);
        append(pole, QStringLiteral("      "));
        host().explain();
    });
    // The chart: the zeros of the numerator and the pole.
    SignChart chart;
    // The numerator zeros and the pole together form the chart's columns, sorted by value.
    std::vector<ExactValue> points = intersections;
    points.push_back(as_exact(rational(e.c)));
    std::sort(points.begin(), points.end(),
              [](const ExactValue& x, const ExactValue& y) { return x.value() < y.value(); });
    chart.points = points;
    const int k = static_cast<int>(points.size());
    SignChart::Row top{msg(kNumeratorRow), {}, {}}, bottom{msg(kDenominatorRow), {}, {}},
        whole_fraction{msg(kFractionRow), {}, {}};
    // k points give k + 1 intervals, each sampled inside. Points -1, 0 and 2 give the samples -2,
    // -0.5, 1 and 3.
    for (int j = 0; j <= k; ++j) {
        double x = 0;
        if (j == 0) {
            x = points[0].value() - 1;
        } else if (j == k) {
            x = points[static_cast<size_t>(k) - 1].value() + 1;
        } else {
            x = (points[static_cast<size_t>(j) - 1].value() +
                 points[static_cast<size_t>(j)].value()) /
                2;
        }
        // The denominator x - c is positive right of c, and the fraction's sign is the product of
        // the two row signs.
        const int sn = sign_at(N, x), sd = x > e.c ? 1 : -1;
        top.signs.push_back(sn);
        bottom.signs.push_back(sd);
        whole_fraction.signs.push_back(sn * sd);
    }
    for (int i = 0; i < k; ++i) {
        // In the pole's column the denominator row shows 0 and the fraction row shows ×; in the
        // other columns the numerator row and the fraction row show 0.
        const bool pole = points[static_cast<size_t>(i)] == as_exact(rational(e.c));
        if (pole) chart.pole = i;
        top.marks.push_back(pole ? QString() : QStringLiteral("0"));
        bottom.marks.push_back(pole ? QStringLiteral("0") : QString());
        whole_fraction.marks.push_back(pole ? QStringLiteral("×") : QStringLiteral("0"));
    }
    chart.rows = {top, bottom, whole_fraction};
    // The chart starts on a new line at the reduced line step.
    add_row(kSignChartHint, [this, chart, exact_values] {
        Surface& s = sheet();
        s.newline(kLineStep);
        draw_sign_chart(s, chart, exact_values);
    });
    make_answer_row(kSameSign, kReadFromChart);
}

void FractionInequalityWorker::make_answer_row(int announce, int lead) {
    const std::vector<AnswerPart> parts = answer;
    const bool exact_values = exact;
    add_row(announce, [this, parts, exact_values, lead] {
        // An empty answer writes the lead text followed by "no solutions".
        if (parts.empty()) {
            write_line(formula(msg(lead) + QStringLiteral("  ") + msg(kNoSolutions)));
            return;
        }
        write_line(
            formula(msg(lead) + QStringLiteral("  "), inequalities_formula(parts, exact_values)));
        // An answer made only of single points is not repeated as intervals.
        const bool only_points = std::all_of(parts.begin(), parts.end(),
                                             [](const AnswerPart& p) { return p.single_point(); });
        if (only_points) return;
        append(formula(msg(kAsIntervals) + QStringLiteral("  "),
                       intervals_formula(parts, exact_values)),
               QStringLiteral("     "));
    });
}

}  // namespace cifrala
