/*
 * Builds and works out root inequalities a√(bx + c) rel dx - e. generate_root_inequality chooses
 * the numbers by level; level 1 draws them from table records that are read and filtered once, at
 * construction. start finds the candidate intersections and judges the domain start exactly. It
 * passes both as critical points to read_off, with a double test of the inequality. Only after
 * that does it add the rows: the inequality, the domain condition, the solving of the equation
 * (one row when simple, otherwise squaring, the quadratic and a sign check), the graphs and the
 * answer. graph_row_ is set while the rows are added, so explanation_values can report whether the
 * graph step has been reached.
 */
#include "practice/multitopic/topics/root_inequalities.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>

#include "practice/multitopic/multitopic_texts.h"
#include "practice/multitopic/topics/level_ranges.h"
#include "practice/multitopic/topics/quadratic_lines.h"
#include "practice/multitopic/topics/solving_texts.h"
#include "practice/multitopic/topics/solving_writing.h"
#include "text/messages.h"
#include "util/random.h"

namespace cifrala {

using namespace solving_messages;

namespace {

// The records of the table give √(ax + b) rel x + c; a table that someone
// has changed keeps only records with a > 0 and small numbers.
std::vector<RootRecord> inequality_records(const RootTable& t) {
    // A record's a becomes the coefficient b under the root; the bounds of 1000 keep the products
    // small.
    std::vector<RootRecord> out;
    if (!t.loaded()) return out;
    for (const RootRecord& r : t.records)
        if (r.a > 0 && r.a <= 1000 && std::abs(r.b) <= 1000 && std::abs(r.c) <= 1000)
            out.push_back(r);
    return out;
}

// The coefficient in front of the root: nothing for 1, a lone minus for -1.
QString factor_text(int a) {
    if (a == 1) return {};
    if (a == -1) return QStringLiteral("-");
    return whole(a);
}

Formula root_formula(const RootInequalityExercise& e) {
    return formula(factor_text(e.a)) << root_piece(linear_formula(e.b, e.c));
}

Formula line_formula(const RootInequalityExercise& e) {
    return linear_formula(e.d, -e.e);
}

// d·x - e at an exact x: (d·p - e·s + d·q√r)/s for x = (p + q√r)/s.
ExactValue line_at(const RootInequalityExercise& e, const ExactValue& x) {
    // The fields a, b, r and d of x are its p, q, r and s. Example: d = 1, e = -1, x = 1 gives (1
    // + 1 + 0)/1 = 2.
    return exact_root_form(e.d * x.a - static_cast<qint64>(e.e) * x.d, e.d * x.b, x.r, x.d);
}

int sign_of(const ExactValue& v) {
    // A rational value is judged by its numerator without rounding; only an irrational one goes
    // through the double.
    if (v.is_rational()) return v.a > 0 ? 1 : v.a < 0 ? -1 : 0;
    const double d = v.value();
    return d > 0 ? 1 : d < 0 ? -1 : 0;
}

}  // namespace

bool RootInequalityExercise::root_side(double x, double& y) const {
    const double inside = b * x + c;
    // Outside the domain the root side has no value and y is left untouched.
    if (inside < 0) return false;
    y = a * std::sqrt(inside);
    return true;
}

RootInequalityExercise generate_root_inequality(int level, const std::vector<RootRecord>& records) {
    RootInequalityExercise e;
    // One of the four relations, numbered 1 to 4.
    e.relation = static_cast<Relation>(1 + random(4));
    // Level 0, and level 1 without usable records, vary only c and e; the other fields keep their
    // defaults. e is negative, so -e is positive.
    if (level <= 0 || (level == 1 && records.empty())) {
        e.c = draw_between(-9, 9);
        e.e = -draw_between(1, 6);
        return e;
    }
    if (level == 1) {
        const RootRecord& r =
            records[static_cast<size_t>(random(static_cast<int>(records.size())))];
        // The record √(ax + b) rel x + c maps to b = a, c = b, d = 1 and e = -c, so that dx - e
        // reads x + c.
        e.b = r.a;
        e.c = r.b;
        e.d = 1;
        e.e = -r.c;
        return e;
    }
    e.a = draw_signed(3);
    e.b = draw_between(1, 4);
    e.c = draw_between(-9, 9);
    e.d = draw_signed(3);
    e.e = draw_between(-9, 9);
    return e;
}

RootInequalityWorker::RootInequalityWorker(StepHost& host) : RowWorker(host) {
    const RootTable table = load_root_table(false);
    records_ = inequality_records(table);
    table_missing_ = table.status == RootTable::Missing;
}

QString RootInequalityWorker::refusal(const TopicChoices& choices) const {
    // Only level 1 needs records, so other levels are never refused.
    if (choices.level != 1 || !records_.empty()) return {};
    return msg(table_missing_ ? multitopic_messages::kRootTableMissing
                              : multitopic_messages::kRootTableDamaged);
}

void RootInequalityWorker::generate(const TopicChoices& choices) {
    start(generate_root_inequality(choices.level, records_), choices.level == 0, choices.exact);
}

QVariantMap RootInequalityWorker::explanation_values() const {
    const RootInequalityExercise& e = exercise;
    return {{QStringLiteral("a"), e.a},
            {QStringLiteral("b"), e.b},
            {QStringLiteral("c"), e.c},
            {QStringLiteral("d"), e.d},
            {QStringLiteral("e"), e.e},
            {QStringLiteral("relation"), static_cast<int>(e.relation)},
            {QStringLiteral("graph"), step >= graph_row_}};
}

void RootInequalityWorker::start(const RootInequalityExercise& e, bool simple, bool exact_values) {
    // The lines lie closer than the line unit: up to ten of them.
    set_line_step(0.85);
    exercise = e;
    exact = exact_values;
    begin_rows();
    candidates.clear();
    const Fraction R = e.start();
    // With d = 0 the right side is the constant -e > 0, so the root equation becomes bx + c = e².
    // Example: b = 1, c = 3, e = -4 gives x = 13.
    if (e.d == 0 && e.a > 0 && e.e < 0) {
        // √(bx + c) = k: bx + c = k².
        candidates.push_back({as_exact(rational(static_cast<qint64>(e.e) * e.e - e.c, e.b)), true});
    } else {
        // Squaring a²(bx + c) = (dx - e)² and collecting terms gives d²x² - (2de + a²b)x + e² -
        // a²c = 0. Example: a = b = d = 1, c = 3, e = -1 gives x² + x - 2 = 0, with zeros 1 and
        // -2.
        const qint64 A = static_cast<qint64>(e.d) * e.d;
        const qint64 B = -(2LL * e.d * e.e + static_cast<qint64>(e.a) * e.a * e.b);
        const qint64 C = static_cast<qint64>(e.e) * e.e - static_cast<qint64>(e.a) * e.a * e.c;
        for (const ExactValue& x : exact_zeros(A, B, C))
            candidates.push_back({x, sign_of(line_at(e, x)) * e.a >= 0});
    }
    // At R the root side is 0: the relation is judged exactly there.
    const Fraction line_at_start = rational(e.d) * R - rational(e.e);
    const int s = line_at_start.p > 0 ? 1 : line_at_start.p < 0 ? -1 : 0;
    bool start_included = false;
    // At the start the relation reads 0 rel line. For Less, x = start belongs when the line is
    // positive there.
    switch (e.relation) {
        case Relation::Less:
            start_included = s > 0;
            break;
        case Relation::LessOrEqual:
            start_included = s >= 0;
            break;
        case Relation::Greater:
            start_included = s < 0;
            break;
        case Relation::GreaterOrEqual:
            start_included = s <= 0;
            break;
    }
    // read_off merges the start with an intersection at the same value, included when either is;
    // valid intersections are included unless the relation is strict.
    std::vector<CriticalPoint> points{{as_exact(R), start_included}};
    for (const LineCandidate& k : candidates)
        if (k.valid) points.push_back({k.x, !is_strict(e.relation)});
    const RootInequalityExercise copy = e;
    // holds is false where bx + c < 0, so pieces outside the domain never belong.
    answer = read_off(points, [copy](double x) {
        double y = 0;
        return copy.root_side(x, y) && holds_for(copy.relation, y, copy.line(x));
    });

    add_row(0, [this, e] {
        write_here(Formula(root_formula(e)) << relation_text(e.relation) << line_formula(e));
    });
    add_row(kUnderRoot, [this, e, R] {
        Formula f = formula(msg(kCondition) + QStringLiteral("  "));
        f << linear_formula(e.b, e.c) << QStringLiteral(" ≥ 0");
        // For b = 1 and c = 0 the condition already reads x ≥ 0, so the implication is left out.
        if (!(e.b == 1 && e.c == 0)) {
            const WrittenValue w = written(as_exact(R), exact);
            f << implies() << QStringLiteral("x ≥ ") << w.formula;
        }
        write_line(f);
    });
    if (simple) {
        const qint64 k2 = static_cast<qint64>(e.e) * e.e;
        add_row(kEquationFirst, [this, e, k2] {
            Formula f = Formula(root_formula(e)) << QStringLiteral(" = ") << line_formula(e);
            f << implies() << linear_formula(e.b, e.c) << QStringLiteral(" = ") << whole(k2);
            // Writes the first candidate, the one stored by the d = 0 branch.
            f << implies() << solutions_formula({candidates[0].x}, exact);
            write_line(f);
        });
    } else {
        make_squaring_rows();
    }
    make_answer_rows();
}

void RootInequalityWorker::make_squaring_rows() {
    const RootInequalityExercise e = exercise;
    add_row(kEquationFirst, [this, e] {
        write_line(Formula(root_formula(e)) << QStringLiteral(" = ") << line_formula(e));
    });
    const qint64 a2 = static_cast<qint64>(e.a) * e.a;
    qint64 A = static_cast<qint64>(e.d) * e.d;
    qint64 B = -(2LL * e.d * e.e + a2 * e.b);
    qint64 C = static_cast<qint64>(e.e) * e.e - a2 * e.c;
    // Divides out the common factor: 2x² + 2x - 4 becomes x² + x - 2. If all three are zero, g is
    // 0 and nothing is divided.
    const qint64 g = std::gcd(std::gcd(std::llabs(A), std::llabs(B)), std::llabs(C));
    if (g > 1) {
        A /= g;
        B /= g;
        C /= g;
    }
    const bool exact_values = exact;
    add_row(kSquareBothSides, [this, e, a2, A, B, C] {
        Formula squared;
        // The a² factor and its brackets appear only when a² is not 1.
        if (a2 != 1) squared << whole(a2);
        squared << (a2 != 1 ? bracketed(linear_formula(e.b, e.c)) : linear_formula(e.b, e.c));
        const Formula line = line_formula(e);
        squared << QStringLiteral(" = ")
                << (e.e == 0 && std::abs(e.d) == 1 && e.d > 0 ? line : bracketed(line))
                << power_piece(formula(QStringLiteral("2")));
        append(squared, implies());
        // a²b x + a²c = d²x² - 2de x + e², then everything to one side.
        Formula expanded = linear_formula(a2 * e.b, a2 * e.c);
        expanded << QStringLiteral(" = ")
                 << polynomial_formula({rational(static_cast<qint64>(e.d) * e.d),
                                        rational(-2LL * e.d * e.e),
                                        rational(static_cast<qint64>(e.e) * e.e)});
        write_line(expanded);
        // The written expansion keeps the unreduced coefficients; the reduced equation follows
        // after the implication sign.
        append(Formula(polynomial_formula({rational(A), rational(B), rational(C)}))
                   << QStringLiteral(" = 0"),
               implies());
    });
    add_row(kSolveQuadratic, [this, A, B, C, exact_values] {
        const std::vector<Formula> parts = quadratic_parts(A, B, C, exact_values);
        // The first part starts a line, and each later part follows after an implication sign.
        for (size_t i = 0; i < parts.size(); ++i) {
            if (i == 0) {
                write_line(parts[i]);
            } else {
                append(parts[i], implies());
            }
        }
    });
    // Without candidates the sign check row is not added.
    if (candidates.empty()) return;
    const std::vector<LineCandidate> found = candidates;
    add_row(kCheckRootSign, [this, e, found, exact_values] {
        bool first = true;
        for (const LineCandidate& k : found) {
            const WrittenValue x = written(k.x, exact_values);
            Formula f =
                formula(x.approximate ? QStringLiteral("x ≈ ") : QStringLiteral("x = "), x.formula);
            const ExactValue at = line_at(e, k.x);
            const WrittenValue v = written(at, exact_values);
            f << QStringLiteral(":  ") << line_formula(e)
              << (v.approximate ? QStringLiteral(" ≈ ") : QStringLiteral(" = ")) << v.formula;
            // In exact mode an irrational value also gets its value rounded to 2 decimals.
            if (!at.is_rational() && exact_values)
                f << QStringLiteral(" ≈ ") << rounded_text(at.value(), 2);
            const int s = sign_of(at);
            // When the line is zero there, no comparison is written.
            if (s != 0) f << (s > 0 ? QStringLiteral(" > 0") : QStringLiteral(" < 0"));
            f << (k.valid ? QStringLiteral("  ✓") : QStringLiteral("  ✗"));
            if (first) {
                write_line(f);
            } else {
                // Later candidates join the first candidate's line, spaced apart.
                append(f, QStringLiteral("      "));
            }
            first = false;
        }
        host().explain();
    });
}

void RootInequalityWorker::make_answer_rows() {
    const bool none = std::none_of(candidates.begin(), candidates.end(),
                                   [](const LineCandidate& k) { return k.valid; });
    // This is the index the next row gets, so explanation_values reports graph as true from this
    // row on.
    graph_row_ = row_count();
    add_row(kLookAtGraphs, [this, none] {
        if (none) write_line(formula(msg(kNoIntersection)));
        host().explain();
    });
    const std::vector<AnswerPart> parts = answer;
    const bool exact_values = exact;
    add_row(kReadOffStart, [this, parts, exact_values] {
        // An empty answer is written as having no solutions.
        if (parts.empty()) {
            write_line(formula(msg(kReadFromGraphs) + QStringLiteral("  ") + msg(kNoSolutions)));
            return;
        }
        write_line(formula(msg(kReadFromGraphs) + QStringLiteral("  "),
                           inequalities_formula(parts, exact_values)));
        const bool only_points = std::all_of(parts.begin(), parts.end(),
                                             [](const AnswerPart& p) { return p.single_point(); });
        // When every part is a single point, the interval form is left out.
        if (only_points) return;
        append(formula(msg(kAsIntervals) + QStringLiteral("  "),
                       intervals_formula(parts, exact_values)),
               QStringLiteral("     "));
    });
}

}  // namespace cifrala
