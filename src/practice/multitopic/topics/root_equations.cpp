/*
 * Builds and works out root equations √(ax + b) = sign·(x + c). usable keeps only table records
 * with small numbers whose squared equation has whole zeros. root_equation_from turns a record
 * into an exercise for the level, and the worker picks one record at random. start first stores
 * the exercise and its candidates, then adds its rows in order as closures holding copies of both:
 * the equation, the isolated root when needed, squaring, expanding, collecting to one side, the
 * factored form and the check of each candidate. refusal reports a missing table or one without
 * usable records.
 */
#include "practice/multitopic/topics/root_equations.h"

#include <cstdlib>

#include "practice/multitopic/multitopic_texts.h"
#include "practice/multitopic/topics/exact_value.h"
#include "practice/multitopic/topics/level_ranges.h"
#include "practice/multitopic/topics/solving_texts.h"
#include "practice/multitopic/topics/solving_writing.h"
#include "text/messages.h"
#include "util/random.h"

namespace cifrala {

using namespace solving_messages;

namespace {

// Numbers of a table that someone has changed are kept this small, so that
// squares and products stay far from any limit.
constexpr int kLargest = 10000;

// The squared equation x² + (2c - a)x + c² - b = 0 has whole solutions.
bool usable(const RootRecord& r) {
    if (r.a == 0 || std::abs(r.a) > kLargest || std::abs(r.b) > kLargest ||
        std::abs(r.c) > kLargest)
        return false;
    // Squaring √(ax + b) = x + c gives ax + b = x² + 2cx + c². Example: a = 1, b = 7, c = 1 gives
    // x² + x - 6 = 0, with zeros -3 and 2.
    const std::vector<ExactValue> zeros =
        exact_zeros(1, 2LL * r.c - r.a, static_cast<qint64>(r.c) * r.c - r.b);
    // A record with no real zero, or with any zero that is not whole, is rejected.
    if (zeros.empty()) return false;
    for (const ExactValue& z : zeros)
        if (!z.is_whole()) return false;
    return true;
}

std::vector<RootRecord> usable_records(const RootTable& t) {
    std::vector<RootRecord> out;
    // An unloaded table yields no records.
    if (!t.loaded()) return out;
    for (const RootRecord& r : t.records)
        if (usable(r)) out.push_back(r);
    return out;
}

// The right-hand side: x + c, or -x - c.
Formula right_side(const RootEquationExercise& e) {
    // linear_formula(sign, sign·c) gives x + c for sign 1 and -x - c for sign -1.
    return linear_formula(e.sign, static_cast<qint64>(e.sign) * e.c);
}

Formula root_side(const RootEquationExercise& e) {
    return Formula{root_piece(linear_formula(e.a, e.b))};
}

// a·x + b with the number substituted for x.
Formula radicand_at(const RootEquationExercise& e, qint64 x) {
    Formula f;
    if (e.a == 1) {
        f << whole(x);
    } else {
        // With a = 1 the number stands alone, with -1 it follows a minus, otherwise a and a dot;
        // substituted is told whether x is negative.
        f << (e.a == -1 ? QStringLiteral("-") : whole(e.a) + QStringLiteral("·"))
          << substituted(formula(whole(x)), x < 0);
    }
    if (e.b != 0) f << joining_sign(e.b < 0, false) << whole(std::abs(e.b));
    return f;
}

// The right-hand side with the number substituted for x.
Formula right_side_at(const RootEquationExercise& e, qint64 x) {
    Formula f;
    if (e.sign > 0) {
        f << whole(x);
    } else {
        f << QStringLiteral("-") << substituted(formula(whole(x)), x < 0);
    }
    if (e.c != 0) f << joining_sign(e.sign * e.c < 0, false) << whole(std::abs(e.c));
    return f;
}

// Counts up to the largest k with k² ≤ v: 9 and 10 both give 3, and 0 or any negative v gives 0.
qint64 square_root_of(qint64 v) {
    qint64 k = 0;
    while ((k + 1) * (k + 1) <= v)
        ++k;
    return k;
}

}  // namespace

RootEquationExercise root_equation_from(const RootRecord& record, int level) {
    // Only level 1 writes the root not yet isolated; the record's numbers are taken as they are.
    RootEquationExercise e{record.a, record.b, record.c, 1, level != 1};
    if (level >= 2) {
        const int s = draw_signed(3);
        // The new equation is the old one with x replaced by x - s, so the squared equation's
        // zeros stay whole and each moves by s. A sign of -1 leaves the squared equation
        // unchanged, since (-(x + c))² = (x + c)², and only changes which candidates pass the
        // check.
        e.b -= e.a * s;
        e.c -= s;
        if (random(4) == 0) e.sign = -1;
    }
    return e;
}

RootEquationWorker::RootEquationWorker(StepHost& host)
    : RowWorker(host), table_(load_root_table(false)) {}

QString RootEquationWorker::refusal(const TopicChoices&) const {
    if (table_.status == RootTable::Missing) return msg(multitopic_messages::kRootTableMissing);
    if (usable_records(table_).empty()) return msg(multitopic_messages::kRootTableDamaged);
    return {};
}

void RootEquationWorker::generate(const TopicChoices& choices) {
    const std::vector<RootRecord> records = usable_records(table_);
    // An empty list here means refusal was not heeded; no exercise is started then.
    if (records.empty()) return;
    start(root_equation_from(records[static_cast<size_t>(random(static_cast<int>(records.size())))],
                             choices.level));
}

QVariantMap RootEquationWorker::explanation_values() const {
    return {{QStringLiteral("a"), exercise.a},
            {QStringLiteral("b"), exercise.b},
            {QStringLiteral("c"), exercise.c},
            {QStringLiteral("sign"), exercise.sign}};
}

void RootEquationWorker::start(const RootEquationExercise& e) {
    exercise = e;
    begin_rows();
    const qint64 B = 2LL * e.c - e.a, C = static_cast<qint64>(e.c) * e.c - e.b;
    candidates.clear();
    for (const ExactValue& z : exact_zeros(1, B, C)) {
        // z.a is used as the whole value, which usable and the whole shift s ensure.
        const qint64 x = z.a;
        // A candidate satisfies the original equation only when the right side is not negative,
        // because the root is never negative. Example: in √(x + 7) = x + 1, x = 2 gives 3 ✓ and x
        // = -3 gives -2 ✗.
        candidates.push_back({x, e.sign * (x + e.c) >= 0});
    }

    add_row(0, [this, e] {
        Formula f = root_side(e);
        if (e.isolated) {
            f << QStringLiteral(" = ") << right_side(e);
        } else {
            f << QStringLiteral(" - x = ") << whole(e.c);
        }
        write_here(f);
    });
    if (!e.isolated)
        add_row(kIsolateRoot, [this, e] {
            write_line(Formula(root_side(e)) << QStringLiteral(" = ") << right_side(e));
        });
    add_row(kSquareBothSides, [this, e] {
        // Brackets are left out only when the right side is plain x.
        Formula square = e.c == 0 && e.sign > 0 ? right_side(e) : bracketed(right_side(e));
        write_line(Formula(linear_formula(e.a, e.b))
                   << QStringLiteral(" = ") << square << power_piece(formula(QStringLiteral("2"))));
    });
    add_row(kExpandBrackets, [this, e] {
        write_line(Formula(linear_formula(e.a, e.b))
                   << QStringLiteral(" = ")
                   << polynomial_formula({rational(1), rational(2LL * e.c),
                                          rational(static_cast<qint64>(e.c) * e.c)}));
    });
    add_row(kToOneSide, [this, B, C] {
        write_line(Formula(polynomial_formula({rational(1), rational(B), rational(C)}))
                   << QStringLiteral(" = 0"));
    });
    // The closures hold this copy, so the rows do not follow later changes to candidates.
    const std::vector<RootCandidate> found = candidates;
    add_row(kWriteAsProduct, [this, found] {
        Formula product, solutions;
        for (size_t i = 0; i < found.size(); ++i) {
            const qint64 x = found[i].x;
            Formula factor = linear_formula(1, -x);
            product << (x == 0 ? factor : bracketed(factor));
            if (i > 0) solutions << or_text();
            solutions << QStringLiteral("x = ") << whole(x);
        }
        // A zero factor goes in front: x(x - 5).
        if (found.size() == 2 && found[1].x == 0) {
            product = formula(QStringLiteral("x"), bracketed(linear_formula(1, -found[0].x)));
        } else if (found.size() == 1) {
            product = bracketed(linear_formula(1, -found[0].x))
                      << power_piece(formula(QStringLiteral("2")));
        }
        write_line(Formula(product) << QStringLiteral(" = 0") << implies() << solutions);
    });
    add_row(kCheckSolutions, [this, e, found] {
        Formula answer;
        int valid = 0;
        for (const RootCandidate& k : found) {
            const qint64 inside = static_cast<qint64>(e.a) * k.x + e.b;
            // For every candidate, ax + b equals (x + c)², so root is exactly |x + c|. A rejected
            // candidate therefore shows root and right differing only in sign.
            const qint64 root = square_root_of(inside);
            const qint64 right = e.sign * (k.x + e.c);
            Formula f = formula(QStringLiteral("x = ") + whole(k.x) + QStringLiteral(":   "));
            f << root_piece(radicand_at(e, k.x)) << QStringLiteral(" = ")
              << root_piece(formula(whole(inside))) << QStringLiteral(" = ") << whole(root)
              << and_text() << right_side(e) << QStringLiteral(" = ");
            Formula at = right_side_at(e, k.x);
            // The substituted right side is left out when it reads the same as its value, as for a
            // lone x.
            if (plain_text(at) != whole(right)) f << at << QStringLiteral(" = ");
            f << whole(right) << (k.valid ? QStringLiteral("  ✓") : QStringLiteral("  ✗"));
            write_line(f, 0.9);
            // A rejected candidate gets the note on its line and adds nothing to the answer.
            if (!k.valid) append(formula(msg(kRootNeverNegative)), QStringLiteral("  "), 0.6);
            if (!k.valid) continue;
            answer << (valid > 0 ? or_text() : QString()) << QStringLiteral("x = ") << whole(k.x);
            ++valid;
        }
        if (valid == 0) {
            write_line(formula(msg(kNoSolutions)));
        } else {
            write_line(formula(msg(kSolution) + QLatin1Char(' '), answer));
        }
    });
}

}  // namespace cifrala
