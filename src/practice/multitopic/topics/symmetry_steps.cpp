// The worked proof of a symmetry, planned row by row: the candidate axis or
// centre, f(p + h) and f(p - h) written out and simplified, and the
// comparison. Polynomials are expanded with (p + h)^2 and (p + h)^3,
// sinusoids rewritten with sin(pi/2 + u) = cos u and sin(-u) = -sin u.
#include <QVariantList>
#include <QVariantMap>
#include <cmath>
#include <cstdlib>

#include "formula/surface.h"
#include "practice/multitopic/topics/exact_values.h"
#include "practice/multitopic/topics/graph_topic_messages.h"
#include "practice/multitopic/topics/symmetry.h"
#include "text/messages.h"
#include "util/format.h"
#include "util/selection.h"

namespace cifrala {

using namespace exact;
using namespace symmetry_messages;

namespace {

Formula num(long long n) {
    return formula(int_to_text(static_cast<qint64>(n)));
}

Formula text(const QString& t) {
    return formula(t);
}

QString word(int message) {
    return msg(message);
}

// Terms c v^k in the order given, with " + " and " - " between them, zero
// terms left out ("0" when nothing is left); v^k of a bracketed v is
// written "(v)^k".
struct PowerTerm {
    long long coefficient;
    int power;
};

// Used for the original polynomial, for expansions in h and for the collected results. A
// coefficient of ±1 shows only its sign before v.
Formula terms(const std::vector<PowerTerm>& list, const Formula& v) {
    Formula f;
    bool first = true;
    for (const PowerTerm& t : list) {
        if (t.coefficient == 0) continue;
        const long long c = std::llabs(t.coefficient);
        if (first) {
            if (t.coefficient < 0) f << QStringLiteral("-");
        } else {
            f << (t.coefficient < 0 ? QStringLiteral(" - ") : QStringLiteral(" + "));
        }
        // For {-1, 2}, {3, 0} in h this writes the minus sign, h with exponent 2, then " + 3".
        if (c != 1 || t.power == 0) f << num(c);
        if (t.power >= 1) f << v;
        if (t.power > 1) f << power_piece(num(t.power));
        first = false;
    }
    if (first) f << QStringLiteral("0");
    return f;
}

long long binomial(int n, int k) {
    long long r = 1;
    for (int i = 1; i <= k; ++i)
        r = r * (n - i + 1) / i;
    return r;
}

long long power_of(long long x, int n) {
    long long r = 1;
    // n = 0 gives 1, so p^0 counts as 1 even for p = 0.
    for (int i = 0; i < n; ++i)
        r *= x;
    return r;
}

// (p + sign h)^k expanded: C(k, j) p^(k-j) (sign h)^j for j = 0..k.
std::vector<PowerTerm> expanded_power(int p, int sign, int k) {
    std::vector<PowerTerm> out;
    for (int j = 0; j <= k; ++j)
        out.push_back({binomial(k, j) * power_of(p, k - j) * power_of(sign, j), j});
    return out;
}

class Planner {
public:
    // Both references must outlive plan(), and the plan it fills is replaced as a whole.
    Planner(const SymmetryExercise& e, WorkedPlan& plan) : e_(e), plan_(plan) {}

    void plan() {
        // Starting from an empty plan means a repeated start never keeps rows of an earlier
        // exercise.
        plan_ = WorkedPlan{};
        Formula f = text(QStringLiteral("f(x) = "));
        f << (e_.trig ? sinusoid_formula(e_.sinusoid) : polynomial_in(text(QStringLiteral("x"))));
        // Row 0 states the task and f(x). The later rows follow in the order they are added.
        plan_.add(0).lines = {text(word(e_.point ? kShowPoint : kShowLine)), f};
        if (e_.trig) {
            sinusoid();
        } else {
            polynomial();
        }
    }

    // The candidate row is the first one added after the statement row.
    int graph_row() const { return 1; }

private:
    // The coefficients from the highest power down, as terms in v.
    std::vector<PowerTerm> descending() const {
        std::vector<PowerTerm> out;
        // Zero coefficients are kept here and only skipped by terms, which writes nothing for
        // them.
        for (int k = 4; k >= 0; --k)
            out.push_back({e_.coefficient[static_cast<size_t>(k)], k});
        return out;
    }
    Formula polynomial_in(const Formula& v) const { return terms(descending(), v); }

    // "p + h", "-3 + h", "2 - h"; "h" and "-h" when p = 0.
    Formula shifted(int sign) const {
        Formula f;
        if (e_.p != 0) {
            f << num(e_.p) << (sign > 0 ? QStringLiteral(" + ") : QStringLiteral(" - "));
        } else if (sign < 0) {
            f << QStringLiteral("-");
        }
        f << QStringLiteral("h");
        return f;
    }

    // f(p + sign h) written out, expanded and collected.
    std::vector<Formula> substituted(int sign) const {
        // The leading "f(p ± h) = " is shared by the first line of both the p = 0 and the general
        // case.
        const Formula at = shifted(sign);
        const Formula lead = formula(QStringLiteral("f("), at) << QStringLiteral(") = ");
        const Formula h = text(QStringLiteral("h"));
        // The collected result: sum over k of c_k (p + sign h)^k by powers of h.
        std::array<long long, 5> collected{};
        // Each c_k is spread over the powers of h. For f = x^2, p = 1, sign = -1 this collects 1 -
        // 2h + h^2.
        for (int k = 0; k <= 4; ++k)
            for (const PowerTerm& t : expanded_power(e_.p, sign, k))
                collected[static_cast<size_t>(t.power)] +=
                    e_.coefficient[static_cast<size_t>(k)] * t.coefficient;
        std::vector<PowerTerm> result;
        for (int j = 4; j >= 0; --j)
            result.push_back({collected[static_cast<size_t>(j)], j});
        // With p = 0, f(h) is just the polynomial in h. f(-h) writes (-h) in place of x and then
        // the collected result directly, so the sign change of odd powers is visible in one line.
        if (e_.p == 0) {
            Formula f = lead;
            if (sign > 0) {
                f << polynomial_in(h);
            } else {
                f << polynomial_in(bracketed(at)) << QStringLiteral(" = ") << terms(result, h);
            }
            return {f};
        }
        // c (p + h)^k for each term, then each power expanded, then every
        // product written out.
        Formula written = lead;
        Formula expanded = text(QStringLiteral("= "));
        std::vector<PowerTerm> multiplied;
        bool first_written = true, first_expanded = true;
        // The three lines grow together term by term from the highest power down, and zero
        // coefficients leave no trace in any of them.
        for (int k = 4; k >= 0; --k) {
            const long long c = e_.coefficient[static_cast<size_t>(k)];
            if (c == 0) continue;
            const std::vector<PowerTerm> power = expanded_power(e_.p, sign, k);
            Formula group = bracketed(at);
            if (k > 1) group << power_piece(num(k));
            // k = 0 passes an empty body, so only the constant is written. k = 1 writes c(p ± h)
            // with no exponent.
            append(written, c, k > 0 ? group : Formula{}, first_written);
            // Powers of 2 and up stay as c times a bracketed expansion. Linear and constant terms
            // are multiplied out at once.
            if (k > 1) {
                append(expanded, c, bracketed(terms(power, h)), first_expanded);
            } else {
                for (const PowerTerm& t : power)
                    append(expanded, c * t.coefficient, t.power > 0 ? h : Formula{},
                           first_expanded);
            }
            // Every product c·C(k, j)·p^(k-j)·sign^j is kept unsorted for the third line, which
            // ends in the collected result.
            for (const PowerTerm& t : power)
                multiplied.push_back({c * t.coefficient, t.power});
        }
        Formula all = text(QStringLiteral("= "));
        all << terms(multiplied, h) << QStringLiteral(" = ") << terms(result, h);
        return {written, expanded, all};
    }

    // Appends c times `body` (a number alone when the body is empty) with
    // its sign; a zero term is left out.
    static void append(Formula& f, long long c, const Formula& body, bool& first) {
        if (c == 0) return;
        if (first) {
            if (c < 0) f << QStringLiteral("-");
        } else {
            f << (c < 0 ? QStringLiteral(" - ") : QStringLiteral(" + "));
        }
        // A number is written when |c| is not 1 or when there is no body, so a constant -1 still
        // shows "1" after its sign.
        if (std::llabs(c) != 1 || body.empty()) f << num(std::llabs(c));
        f << body;
        first = false;
    }

    void polynomial() {
        PlannedRow& candidate = plan_.add(kFindCandidate);
        if (!e_.point) {
            Formula f = text(word(kCandidateAxis) + QLatin1Char(' '));
            // No x^1 term means only even powers: an even quartic, or a parabola with p = 0. The
            // axis x = 0 is then read off without -b/2a.
            if (e_.coefficient[1] == 0) {
                f << word(kEvenPowers) << QStringLiteral(" x = 0");
            } else {
                // The denominator keeps "2·a" unworked, with a negative a bracketed. For a = -2, p
                // = 2 the middle coefficient is 8, giving -8 over 2·(-2), then 2.
                Formula bottom = text(QStringLiteral("2·"));
                const int a = e_.coefficient[2];
                bottom << (a < 0 ? bracketed(num(a)) : num(a));
                f << QStringLiteral("x = ")
                  << fraction_piece(text(QStringLiteral("-b")), text(QStringLiteral("2a")))
                  << QStringLiteral(" = ") << fraction_piece(num(-e_.coefficient[1]), bottom)
                  << QStringLiteral(" = ") << num(e_.p);
            }
            candidate.lines = {f};
        } else {
            // The cubic's centre is its inflection point. The second derivative 6ax + 2b is zero
            // at p because generate_symmetry chose b = -3ap.
            const int a = e_.coefficient[3], b = e_.coefficient[2], c = e_.coefficient[1];
            const Formula x = text(QStringLiteral("x"));
            Formula first = text(QStringLiteral("f'(x) = "));
            first << terms({{3LL * a, 2}, {2LL * b, 1}, {c, 0}}, x);
            Formula second = text(QStringLiteral("f''(x) = "));
            second << terms({{6LL * a, 1}, {2LL * b, 0}}, x) << QStringLiteral(" = 0   ⇒   x = ")
                   << num(e_.p);
            Formula value = text(QStringLiteral("f("));
            value << num(e_.p) << QStringLiteral(") = ");
            std::vector<PowerTerm> parts;
            for (int k = 3; k >= 0; --k)
                parts.push_back({e_.coefficient[static_cast<size_t>(k)] * power_of(e_.p, k), 0});
            value << terms(parts, x);
            int written = 0;
            for (const PowerTerm& t : parts)
                if (t.coefficient != 0) ++written;
            // When only one contribution is non-zero it already equals q, and a repeated "= q" is
            // left out.
            if (written > 1) value << QStringLiteral(" = ") << num(e_.q);
            value << QStringLiteral(";   ") << word(kCandidateCentre) << QStringLiteral(" B(")
                  << num(e_.p) << QStringLiteral(", ") << num(e_.q) << QStringLiteral(")");
            candidate.lines = {first, second, value};
        }
        plan_.add(kSubstitutePlus).lines = substituted(1);
        plan_.add(kSubstituteMinus).lines = substituted(-1);
        PlannedRow& compare = plan_.add(kCompare);
        if (!e_.point) {
            Formula f = formula(QStringLiteral("f("), shifted(1))
                        << QStringLiteral(") = f(") << shifted(-1) << QStringLiteral(")  ")
                        << word(kForEveryH);
            // With the axis at x = 0, the closing line names the even-function rule instead of an
            // axis.
            Formula end = e_.p == 0 ? text(word(kEvenFunction))
                                    : text(word(kLineSymmetric) + QStringLiteral(" x = "));
            if (e_.p != 0) end << num(e_.p) << QStringLiteral(".");
            compare.lines = {f, end};
        } else {
            Formula f = formula(QStringLiteral("f("), shifted(1))
                        << QStringLiteral(") + f(") << shifted(-1) << QStringLiteral(") = ")
                        << num(2LL * e_.q) << QStringLiteral(" = 2·")
                        << (e_.q < 0 ? bracketed(num(e_.q)) : num(e_.q)) << QStringLiteral("  ")
                        << word(kForEveryH);
            // A centre at the origin is named through the odd-function rule. Any other centre is
            // written out as B(p, q).
            Formula end = e_.p == 0 && e_.q == 0
                              ? text(word(kOddFunction))
                              : text(word(kPointSymmetric) + QStringLiteral(" B("));
            if (!(e_.p == 0 && e_.q == 0))
                end << num(e_.p) << QStringLiteral(", ") << num(e_.q) << QStringLiteral(").");
            compare.lines = {f, end};
        }
    }

    // a F(inner) + d.
    Formula wave(int a, bool cosine, const Formula& inner) const {
        Formula f =
            text(coefficient_text(a) + (cosine ? QStringLiteral("cos") : QStringLiteral("sin")));
        f << bracketed(inner);
        const int d = e_.sinusoid.d;
        // d is appended with its own sign, and d = 0 adds nothing.
        if (d != 0) f << plus_term(num(std::abs(d)), d < 0);
        return f;
    }

    void sinusoid() {
        const SinusoidExercise& s = e_.sinusoid;
        const Fraction period = s.period();
        const Fraction xc = e_.candidate();
        const auto pos = [&](const Fraction& c) { return position(s.at(c)); };
        const Formula b = sinusoid_factor(s);
        PlannedRow& candidate = plan_.add(kFindCandidate);
        Formula t = text(word(kPeriodWord) + QStringLiteral(" T = 2π"));
        // The period line is only worked out when a factor b is written. Without one, T is 2π as
        // it stands.
        if (!is_empty(b)) t << QStringLiteral(" : ") << b << QStringLiteral(" = ") << pos(period);
        candidate.lines = {t};
        // A candidate that differs from the shift was placed a quarter period later, and that sum
        // is written out.
        const bool after = !(xc == s.shift);
        Formula where = text(word(e_.point ? kOnEquilibrium : kTopWord) + QStringLiteral(" x = "));
        if (after) {
            // A zero shift is left out, leaving "1/4·T = x".
            if (s.shift.p != 0) where << pos(s.shift) << QStringLiteral(" + ");
            where << fraction_piece(num(1), num(4)) << QStringLiteral("·") << pos(period)
                  << QStringLiteral(" = ");
        }
        where << pos(xc);
        candidate.lines.push_back(where);
        Formula named = text(word(e_.point ? kCandidateCentre : kCandidateAxis) + QLatin1Char(' '));
        if (e_.point) {
            named << QStringLiteral("(") << pos(xc) << QStringLiteral(", ") << num(s.d)
                  << QStringLiteral(")");
        } else {
            named << QStringLiteral("x = ") << pos(xc);
        }
        candidate.lines.push_back(named);
        // b(x_c - c) in multiples of pi: pi/2 from a quarter period, else 0.
        const Fraction turn = product(s.factor, difference(xc, s.shift));
        const auto bh = [&]() {
            Formula f = b;
            f << QStringLiteral("h");
            return f;
        };
        const auto written_for = [&](int sign) {
            Formula at = pos(xc);
            // A candidate at 0 leaves just "h", or "-h" for the minus side.
            if (xc.p == 0) at = Formula{};
            if (xc.p == 0 && sign < 0)
                at << QStringLiteral("-");
            else if (xc.p != 0)
                at << (sign > 0 ? QStringLiteral(" + ") : QStringLiteral(" - "));
            at << QStringLiteral("h");
            Formula inner = at;
            if (s.shift.p != 0) inner << QStringLiteral(" - ") << pos(s.shift);
            Formula argument;
            // With no written factor, the argument is the shifted x minus the shift itself.
            if (is_empty(b)) {
                argument << inner;
            } else if (xc.p == 0 && s.shift.p == 0) {
                // b(h) and b(-h) read as b h and -b h.
                if (sign < 0) argument << QStringLiteral("-");
                argument << b << QStringLiteral("h");
            } else {
                argument << b << bracketed(inner);
            }
            Formula first = formula(QStringLiteral("f("), at)
                            << QStringLiteral(") = ") << wave(s.a, s.cosine, argument);
            // The angle as a turn plus or minus b h.
            Formula angle;
            if (turn.p != 0) {
                angle << pi_multiple(turn)
                      << (sign > 0 ? QStringLiteral(" + ") : QStringLiteral(" - "));
            } else if (sign < 0) {
                angle << QStringLiteral("-");
            }
            angle << bh();
            Formula second = text(QStringLiteral("= "));
            second << wave(s.a, s.cosine, angle);
            // What the identities make of it.
            bool cosine = s.cosine;
            int a = s.a;
            if (turn.p != 0) {
                // sin(pi/2 +- u) = cos u; cos(pi/2 + u) = -sin u, cos(pi/2 - u) = sin u.
                if (!s.cosine) {
                    cosine = true;
                } else {
                    cosine = false;
                    if (sign > 0) a = -a;
                }
            } else if (sign < 0 && !s.cosine) {
                a = -a;  // sin(-u) = -sin u
            }
            // With a negative sign the simplified form is always added. Even when cos(-bh) stays
            // cos(bh) with the same a, the line shows that the minus sign disappears.
            const bool changed = cosine != s.cosine || a != s.a || sign < 0;
            if (changed) second << QStringLiteral(" = ") << wave(a, cosine, bh());
            // With the candidate and the shift both 0 the first line already
            // holds the angle.
            if (xc.p == 0 && s.shift.p == 0) {
                if (changed) first << QStringLiteral(" = ") << wave(a, cosine, bh());
                return std::vector<Formula>{first};
            }
            return std::vector<Formula>{first, second};
        };
        plan_.add(kSubstitutePlus).lines = written_for(1);
        plan_.add(kSubstituteMinus).lines = written_for(-1);
        // These short forms of xc ± h serve only the closing comparison. A zero candidate again
        // shrinks to h and -h.
        Formula at_plus = pos(xc), at_minus = pos(xc);
        if (xc.p == 0) {
            at_plus = text(QStringLiteral("h"));
            at_minus = text(QStringLiteral("-h"));
        } else {
            at_plus << QStringLiteral(" + h");
            at_minus << QStringLiteral(" - h");
        }
        PlannedRow& compare = plan_.add(kCompare);
        // Tops and points on the equilibrium line repeat every half period, so the closing lines
        // list xc + k·T/2.
        Formula half = pos(quotient(period, whole(2)));
        if (!e_.point) {
            Formula f = formula(QStringLiteral("f("), at_plus)
                        << QStringLiteral(") = f(") << at_minus << QStringLiteral(")  ")
                        << word(kForEveryH);
            Formula end = text(word(kLineSymmetric) + QStringLiteral(" x = "));
            end << pos(xc) << QStringLiteral(".");
            Formula every = text(QStringLiteral("x = "));
            if (xc.p != 0) every << pos(xc) << QStringLiteral(" + ");
            every << QStringLiteral("k·") << half;
            compare.lines = {f, end, text(word(kEveryExtreme)), every};
        } else {
            Formula f = formula(QStringLiteral("f("), at_plus)
                        << QStringLiteral(") + f(") << at_minus << QStringLiteral(") = ")
                        << num(2LL * s.d) << QStringLiteral(" = 2·")
                        << (s.d < 0 ? bracketed(num(s.d)) : num(s.d)) << QStringLiteral("  ")
                        << word(kForEveryH);
            Formula end = text(word(kPointSymmetric) + QStringLiteral(" ("));
            end << pos(xc) << QStringLiteral(", ") << num(s.d) << QStringLiteral(").");
            Formula every = text(QStringLiteral("x = "));
            if (xc.p != 0) every << pos(xc) << QStringLiteral(" + ");
            every << QStringLiteral("k·") << half;
            compare.lines = {f, end, text(word(kEveryCentre)), every};
        }
    }

    const SymmetryExercise& e_;
    WorkedPlan& plan_;
};

}  // namespace

void SymmetryWorker::start(const SymmetryExercise& e) {
    // The exercise is copied into the member before planning, because Planner keeps a reference to
    // what it is given.
    exercise = e;
    step = 0;
    finished = false;
    Planner planner(exercise, plan);
    planner.plan();
    // From the candidate on, the card shows the graph with its axis or centre.
    plan.rows[1].then = [this] {
        if (program_options.show_theory_windows) host().explain();
    };
    // The sheet's small line unit leaves stacked fractions little room:
    // more where the sheet has it.
    plan.line_factor = fitting_line_factor(sheet(), plan, 1.4);
}

void SymmetryWorker::show_step() {
    const int rows = static_cast<int>(plan.rows.size());
    // A step outside the plan writes nothing, for example after the last row has been shown.
    if (step < 0 || step >= rows) return;
    write_planned_row(sheet(), plan, step);
    // The hint announces the next row, and the last row ends the exercise with the plan's closing
    // text.
    if (step + 1 < rows) {
        host().hint(plan.rows[static_cast<size_t>(step + 1)].announce);
    } else {
        finish(plan.closing);
    }
}

QVariantMap SymmetryWorker::explanation_values() const {
    const SymmetryExercise& e = exercise;
    QVariantMap v;
    // The stage switches to the graph from step 1 on, the same row whose hook opens the
    // explanation.
    v.insert(QStringLiteral("stage"),
             step >= 1 ? QStringLiteral("graph") : QStringLiteral("rules"));
    v.insert(QStringLiteral("point"), e.point);
    v.insert(QStringLiteral("trig"), e.trig);
    if (e.trig) {
        const SinusoidExercise& s = e.sinusoid;
        v.insert(QStringLiteral("a"), s.a);
        // The factor becomes a plain number, multiplied by π when the formula writes π together
        // with the factor.
        v.insert(QStringLiteral("b"), s.factor.value() * (s.pi_with_factor ? M_PI : 1.0));
        v.insert(QStringLiteral("c"), s.radians(s.shift));
        v.insert(QStringLiteral("d"), s.d);
        v.insert(QStringLiteral("cosine"), s.cosine);
        v.insert(QStringLiteral("pi_labels"), !s.pi_with_factor);
        // For the sinusoid, p carries the candidate in radians and q the equilibrium level d.
        v.insert(QStringLiteral("p"), s.radians(e.candidate()));
        v.insert(QStringLiteral("q"), s.d);
        v.insert(QStringLiteral("period"), s.radians(s.period()));
    } else {
        QVariantList c;
        for (int k : e.coefficient)
            c << k;
        v.insert(QStringLiteral("coefficients"), c);
        v.insert(QStringLiteral("p"), e.p);
        v.insert(QStringLiteral("q"), e.q);
    }
    return v;
}

}  // namespace cifrala
