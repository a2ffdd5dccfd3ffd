// The worked solution of a trigonometric equation, planned row by row:
// isolating f(u), the angle from the unit circle, the general solution, x
// set free, the values of k that land in [0, 2pi] and the solutions in order
// ("Traditioneel"); or the range of the argument on [0, 2pi], every
// solution for it in that range and all of them turned back into x, which
// leaves them in order ("Eerst op één periode").
#include <QVariantList>
#include <cmath>
#include <map>

#include "formula/surface.h"
#include "practice/multitopic/topics/exact_values.h"
#include "practice/multitopic/topics/graph_topic_messages.h"
#include "practice/multitopic/topics/trig_equations.h"
#include "text/messages.h"
#include "util/format.h"
#include "util/selection.h"

namespace cifrala {

using namespace exact;
using namespace trig_messages;

namespace {

const Fraction kOne{1, 1};
const Fraction kTwo{2, 1};
// The separator between k chunks when flowed_lines wraps them over the sheet.
const QString kGap = QStringLiteral("     ");

// An enum value outside the three cases yields an empty name.
QString name_of(TrigFunction f) {
    switch (f) {
        case TrigFunction::Sin:
            return QStringLiteral("sin");
        case TrigFunction::Cos:
            return QStringLiteral("cos");
        case TrigFunction::Tan:
            return QStringLiteral("tan");
    }
    return {};
}

QString or_text() {
    return QLatin1Char(' ') + msg(kOr) + QLatin1Char(' ');
}

// Puts the padded "or" word between parts. A single part is copied as is, and an empty vector
// gives an empty formula.
Formula joined_by_or(const std::vector<Formula>& parts) {
    Formula f;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) f << or_text();
        f << parts[i];
    }
    return f;
}

// m x: "x", "-x", "3x", "½x".
Formula times_x(const Fraction& m) {
    Formula f;
    if (m == Fraction{-1, 1}) {
        f << QStringLiteral("-");
    } else if (!(m == kOne)) {
        f << number(m);
    }
    f << QStringLiteral("x");
    return f;
}

// u = b(x - c) as the types write it.
Formula argument(const TrigEquation& e) {
    // Without a shift the argument is just m·x, e.g. b = 2 gives "2x". Otherwise the bracket holds
    // x with |c|·π, where the sign flag passed to plus_term is true for a positive c, so c = 1/6
    // is written x - π/6 and c = -1/4 is written x + π/4.
    if (e.c.p == 0) return times_x(e.b);
    Formula inner = formula(QStringLiteral("x"));
    inner << plus_term(pi_multiple(e.c.abs()), !e.c.negative());
    // With b = 1 the bracket is dropped. Otherwise b precedes it, as in 2(x - π/3).
    if (e.b == kOne) return inner;
    Formula f = number(e.b);
    f << bracketed(inner);
    return f;
}

Formula applied(TrigFunction f, const Formula& u) {
    Formula out = formula(name_of(f));
    out << bracketed(u);
    return out;
}

// a f(u) + d.
Formula left_side(const TrigEquation& e) {
    // coefficient_text leaves out a = 1 and writes only "-" for a = -1. d is written as |d| with
    // the sign chosen by d < 0.
    Formula f = formula(coefficient_text(e.a));
    f << applied(e.f, argument(e));
    if (e.d != 0) f << plus_term(number(whole(std::abs(e.d))), e.d < 0);
    return f;
}

// "lead = start + k·period" (the start left out when it is 0).
Formula family_line(const Formula& lead, const SolutionFamily& fam) {
    Formula f = lead;
    f << QStringLiteral(" = ");
    if (fam.start.p != 0) f << pi_multiple(fam.start) << QStringLiteral(" + ");
    f << QStringLiteral("k·") << pi_multiple(fam.period);
    return f;
}

Formula equals(const Formula& left, const Formula& right) {
    Formula f = left;
    f << QStringLiteral(" = ") << right;
    return f;
}

Formula x_is(const Fraction& x) {
    return equals(formula(QStringLiteral("x")), pi_multiple(x));
}

// "x = a", "of x = b", ... as chunks that flow over the lines.
std::vector<Formula> listed(const QString& letter, const std::vector<Fraction>& values) {
    std::vector<Formula> chunks;
    for (size_t i = 0; i < values.size(); ++i) {
        Formula f;
        if (i > 0) f << msg(kOr) << QStringLiteral(" ");
        f << equals(formula(letter), pi_multiple(values[i]));
        chunks.push_back(f);
    }
    return chunks;
}

void sort_values(std::vector<Fraction>& v) {
    std::sort(v.begin(), v.end(), [](const Fraction& a, const Fraction& b) { return less(a, b); });
}

// The members of a family in [lo, hi].
std::vector<Fraction> members_between(const SolutionFamily& fam, const Fraction& lo,
                                      const Fraction& hi) {
    std::vector<Fraction> out;
    const long long first = ceil_of(quotient(difference(lo, fam.start), fam.period));
    const long long last = floor_of(quotient(difference(hi, fam.start), fam.period));
    for (long long k = first; k <= last; ++k)
        out.push_back(sum(fam.start, product(whole(k), fam.period)));
    return out;
}

// The planner of one exercise.
class Planner {
public:
    // Type 13 always uses approach 1, so one_period_first never sees sin(px) = cos(qx). The
    // planner holds references only, so the equation, sheet and plan must outlive it.
    Planner(const TrigEquation& e, int approach, Surface& sheet, WorkedPlan& plan)
        : e_(e), approach_(e.sine_equals_cosine() ? 1 : approach), sheet_(sheet), plan_(plan) {}

    // The rows; the card actions are attached by the worker.
    void plan() {
        // The plan is rebuilt from scratch. Row 0 shows the equation with the interval [0, 2π].
        plan_ = WorkedPlan{};
        if (e_.sine_equals_cosine()) {
            sine_equals_cosine();
            return;
        }
        Formula zero = equals(left_side(e_), surd(e_.e.c, e_.e.root));
        zero << QStringLiteral("    ") << msg(kOn) << QStringLiteral(" [0, 2π]");
        plan_.add(0).lines = {zero};
        // The isolate row appears only when d is nonzero. It writes e - d with the root of e.
        if (e_.d != 0) {
            Formula f = formula(coefficient_text(e_.a));
            f << applied(e_.f, argument(e_));
            plan_.add(kIsolate).lines = {
                equals(f, surd(difference(e_.e.c, whole(e_.d)), e_.e.root))};
        }
        const Formula fu = applied(e_.f, argument(e_));
        // The divide row appears only when a != 1. Out-of-range right-hand sides are drawn only
        // for types with an amplitude, whose a is ±2 to ±5, so this is where such an equation
        // stops. circle_row_ then stays -1 and no unit circle row exists.
        if (e_.a != 1) {
            PlannedRow& r = plan_.add(kDivide);
            r.lines = {equals(fu, surd(e_.v.c, e_.v.root))};
            if (e_.without_solution()) {
                r.lines.push_back(formula(msg(kOutOfRange)));
                no_solution_row_ = static_cast<int>(plan_.rows.size()) - 1;
                return;
            }
        }
        Fraction alpha;
        unit_circle_angle(e_.f, e_.v, alpha);
        // The index is taken before add, so it names the unit circle row that follows.
        circle_row_ = static_cast<int>(plan_.rows.size());
        plan_.add(kWhichAngle).lines = {equals(fu, applied(e_.f, pi_multiple(alpha)))};
        const std::vector<SolutionFamily> u = argument_families(e_.f, e_.v, alpha);
        if (approach_ == 2) {
            one_period_first(u);
        } else {
            traditional(u);
        }
    }

    int circle_row() const { return circle_row_; }
    int no_solution_row() const { return no_solution_row_; }

private:
    // tan always gets its own rule. One family (v is 0 or ±1) means a special value. Otherwise the
    // sine or cosine rule applies.
    int rule_hint(size_t families) const {
        if (e_.f == TrigFunction::Tan) return kTangentRule;
        if (families == 1) return kSpecialValue;
        return e_.f == TrigFunction::Sin ? kSineRule : kCosineRule;
    }

    // Rows in order: the general solution in u, then x set free (only when u is not plainly x),
    // then the k rows and the final list.
    void traditional(const std::vector<SolutionFamily>& u) {
        std::vector<Formula> general;
        for (const SolutionFamily& fam : u)
            general.push_back(family_line(argument(e_), fam));
        plan_.add(rule_hint(u.size())).lines = {joined_by_or(general)};
        const std::vector<SolutionFamily> x = x_families(e_);
        if (!e_.argument_is_x()) {
            std::vector<Formula> solved;
            for (const SolutionFamily& fam : x)
                solved.push_back(family_line(formula(QStringLiteral("x")), fam));
            plan_.add(kSolveForX).lines = {joined_by_or(solved)};
        }
        k_values(x);
    }

    // One chunk per k with the values of every family for that k.
    void k_values(const std::vector<SolutionFamily>& x) {
        // The ordered map groups the members by k in increasing order, so the families for sin u =
        // 1/2, for example, give one chunk "k = 0: x = π/6 or x = 5π/6".
        std::map<long long, std::vector<Fraction>> by_k;
        for (const SolutionFamily& fam : x)
            for (const Member& m : members_in_interval(fam))
                by_k[m.k].push_back(m.x);
        PlannedRow& r = plan_.add(kTryK);
        // With no members the row says so, and no final ordered row is added.
        if (by_k.empty()) {
            r.lines = {formula(msg(kNoneInInterval))};
            return;
        }
        std::vector<Formula> chunks;
        for (const auto& [k, values] : by_k) {
            std::vector<Formula> xs;
            for (const Fraction& v : values)
                xs.push_back(x_is(v));
            Formula chunk = formula(QStringLiteral("k = ") + int_to_text(static_cast<qint64>(k)) +
                                    QStringLiteral(": "));
            chunk << joined_by_or(xs);
            chunks.push_back(chunk);
        }
        r.lines = flowed_lines(sheet_, chunks, kGap, writing_width(sheet_));
        // The final row takes its values from solutions_in_interval, which sorts them and keeps
        // each once, independently of the k chunks above.
        final_row(solutions_in_interval(e_), kOrder);
    }

    void final_row(const std::vector<Fraction>& values, int announce) {
        plan_.add(announce).lines = flowed_lines(sheet_, listed(QStringLiteral("x"), values),
                                                 QStringLiteral(" "), writing_width(sheet_));
    }

    // u = b(x - c) maps x = 0 and x = 2π to lo = -bc and hi = b(2 - c). Example: b = 2 and c = 1/6
    // give -π/3 ≤ u ≤ 11π/3.
    void one_period_first(const std::vector<SolutionFamily>& u) {
        const Fraction lo = product(e_.b, negative(e_.c));
        const Fraction hi = product(e_.b, difference(kTwo, e_.c));
        const bool plain = e_.argument_is_x();
        if (!plain) {
            Formula f = equals(formula(QStringLiteral("u")), argument(e_));
            f << QStringLiteral(":    0 ≤ x ≤ 2π   ⇒   ") << pi_multiple(lo)
              << QStringLiteral(" ≤ u ≤ ") << pi_multiple(hi);
            plan_.add(kOnePeriodFirst).lines = {f};
        }
        std::vector<Fraction> values;
        // A value reached by two families is listed once. Sorting then puts the u values in
        // increasing order.
        for (const SolutionFamily& fam : u)
            for (const Fraction& v : members_between(fam, lo, hi))
                if (std::find(values.begin(), values.end(), v) == values.end()) values.push_back(v);
        sort_values(values);
        PlannedRow& r = plan_.add(kListInRange);
        if (values.empty()) {
            r.lines = {formula(msg(kNoneInInterval))};
            return;
        }
        r.lines =
            flowed_lines(sheet_, listed(plain ? QStringLiteral("x") : QStringLiteral("u"), values),
                         QStringLiteral(" "), writing_width(sheet_));
        // When u is x, the u list is already the answer and no conversion row follows.
        if (plain) return;
        // x = u/b + c turns each value back into x; they stay in order.
        const Fraction inverse = quotient(kOne, e_.b);
        Formula back = formula(QStringLiteral("x = "));
        if (!(inverse == kOne)) back << number(inverse);
        back << QStringLiteral("u");
        if (e_.c.p != 0) back << plus_term(pi_multiple(e_.c.abs()), e_.c.negative());
        std::vector<Fraction> xs;
        for (const Fraction& v : values)
            xs.push_back(sum(e_.c, quotient(v, e_.b)));
        PlannedRow& convert = plan_.add(kConvert);
        convert.lines = {back};
        for (Formula& line : flowed_lines(sheet_, listed(QStringLiteral("x"), xs),
                                          QStringLiteral(" "), writing_width(sheet_)))
            convert.lines.push_back(line);
    }

    // sin(px) = cos(qx): cos as a sine, the two branches, x set free.
    void sine_equals_cosine() {
        // Rows: the equation, cos(qx) written as sin(π/2 - qx), the two branches of equal sines,
        // the x terms collected and x set free, then the k values.
        const Formula px = times_x(whole(e_.p)), qx = times_x(whole(e_.q));
        Formula zero = equals(applied(TrigFunction::Sin, px), applied(TrigFunction::Cos, qx));
        zero << QStringLiteral("    ") << msg(kOn) << QStringLiteral(" [0, 2π]");
        plan_.add(0).lines = {zero};
        Formula complement = pi_multiple({1, 2});
        complement << QStringLiteral(" - ") << qx;
        circle_row_ = static_cast<int>(plan_.rows.size());
        plan_.add(kCosineAsSine).lines = {
            equals(applied(TrigFunction::Sin, px), applied(TrigFunction::Sin, complement))};
        // sin A = sin B gives A = B + k·2π or A = π - B + k·2π. With B = π/2 - qx the second is
        // π/2 + qx, which explains the two signs.
        const auto branch = [&](bool minus) {
            Formula f = px;
            f << QStringLiteral(" = ") << pi_multiple({1, 2})
              << (minus ? QStringLiteral(" - ") : QStringLiteral(" + ")) << qx
              << QStringLiteral(" + k·") << pi_multiple(kTwo);
            return f;
        };
        plan_.add(kSineRule).lines = {joined_by_or({branch(true), branch(false)})};
        // m = 0 writes "0 = π/2 + k·2π", the branch that has no x left.
        const auto collected = [&](int m) {
            Formula f = m == 0 ? formula(QStringLiteral("0")) : times_x(whole(m));
            f << QStringLiteral(" = ") << pi_multiple({1, 2}) << QStringLiteral(" + k·")
              << pi_multiple(kTwo);
            return f;
        };
        PlannedRow& r = plan_.add(kSolveForX);
        const std::vector<SolutionFamily> x = x_families(e_);
        std::vector<Formula> solved;
        for (const SolutionFamily& fam : x)
            solved.push_back(family_line(formula(QStringLiteral("x")), fam));
        // For p = q the second branch loses x and is marked without solution, matching x_families,
        // which gives only one family then. For p < q, m is negative, e.g. p = 1 and q = 3 write
        // -2x.
        if (e_.p == e_.q) {
            r.lines = {collected(e_.p + e_.q), collected(0)};
            r.lines.back() << QStringLiteral(":   ") << msg(kBranchWithout);
        } else {
            r.lines = {joined_by_or({collected(e_.p + e_.q), collected(e_.p - e_.q)})};
        }
        r.lines.push_back(joined_by_or(solved));
        k_values(x);
    }

    const TrigEquation& e_;
    int approach_;
    Surface& sheet_;
    WorkedPlan& plan_;
    // -1 when no unit circle row was planned (no solution).
    int circle_row_ = -1;
    int no_solution_row_ = -1;
};

}  // namespace

void TrigEquationsWorker::generate(const TopicChoices& choices) {
    start(generate_trig_equation(choices.type), choices.approach);
}

// Any approach other than 2 becomes 1. The card, step and finished flag are reset before the
// planner fills plan.
void TrigEquationsWorker::start(const TrigEquation& e, int chosen_approach) {
    exercise = e;
    approach = chosen_approach == 2 ? 2 : 1;
    card_ = Card::None;
    step = 0;
    finished = false;
    Planner planner(exercise, approach, sheet(), plan);
    planner.plan();
    // The unit circle card follows the angle row. For type 13 that row rewrites cos as sin, so no
    // card is attached.
    if (planner.circle_row() >= 0 && !e.sine_equals_cosine())
        plan.rows[static_cast<size_t>(planner.circle_row())].then = [this] {
            show_card(Card::UnitCircle);
        };
    // The graph with the solutions, or with the line the curve never meets.
    plan.rows.back().then = [this] { show_card(Card::Graph); };
    // The line factor is fitted only after every row exists, since it depends on the whole plan.
    plan.line_factor = fitting_line_factor(sheet(), plan);
}

// Each call writes one row. Calls past the end or after finishing do nothing. The hint announces
// the next row, and the last row ends with plan.closing.
void TrigEquationsWorker::show_step() {
    const int rows = static_cast<int>(plan.rows.size());
    if (step < 0 || step >= rows || finished) return;
    write_planned_row(sheet(), plan, step);
    ++step;
    if (step < rows) {
        host().hint(plan.rows[static_cast<size_t>(step)].announce);
    } else {
        finish(plan.closing);
    }
}

// The card is stored even when no window opens, so explanation_values still reports it.
void TrigEquationsWorker::show_card(Card card) {
    card_ = card;
    if (program_options.show_theory_windows) host().explain();
}

// Returns an empty map until a card has been shown. c and the solutions are multiplied by π to
// give radians, while b and rhs are plain numbers (rhs includes its square root). p and q are 0
// outside type 13. The alpha and value keys appear only when the value has a unit circle angle.
QVariantMap TrigEquationsWorker::explanation_values() const {
    if (card_ == Card::None) return {};
    const TrigEquation& e = exercise;
    QVariantMap v;
    v.insert(QStringLiteral("card"),
             card_ == Card::Graph ? QStringLiteral("graph") : QStringLiteral("circle"));
    v.insert(QStringLiteral("type"), e.type);
    v.insert(QStringLiteral("function"), static_cast<int>(e.f));
    v.insert(QStringLiteral("a"), e.a);
    v.insert(QStringLiteral("b"), e.b.value());
    v.insert(QStringLiteral("c"), e.c.value() * M_PI);
    v.insert(QStringLiteral("d"), e.d);
    v.insert(QStringLiteral("rhs"), e.e.value());
    v.insert(QStringLiteral("p"), e.sine_equals_cosine() ? e.p : 0);
    v.insert(QStringLiteral("q"), e.sine_equals_cosine() ? e.q : 0);
    QVariantList solutions;
    for (const Fraction& x : solutions_in_interval(e))
        solutions << x.value() * M_PI;
    v.insert(QStringLiteral("solutions"), solutions);
    Fraction alpha;
    if (!e.sine_equals_cosine() && unit_circle_angle(e.f, e.v, alpha)) {
        v.insert(QStringLiteral("alpha_p"), alpha.p);
        v.insert(QStringLiteral("alpha_q"), alpha.q);
        v.insert(QStringLiteral("value_p"), e.v.c.p);
        v.insert(QStringLiteral("value_q"), e.v.c.q);
        v.insert(QStringLiteral("value_root"), e.v.root);
    }
    return v;
}

}  // namespace cifrala
