/*
 * Draws and works out exercises p/q + r/s, p/q - r/s or p/q · r/s whose numerators and
 * denominators are linear in x. generate_algebraic_fractions redraws coefficients until both
 * fractions and the pair fit; the exercise's numerator() and denominator() give the collected
 * result on q·s, which the steps write and which common_divisor tests for a final division. start
 * stores the exercise and resets `step` and `finished`; show_step writes the task at step 0 and
 * hands each later step to product_step or sum_or_difference_step, which write one line per step
 * and give a hint or finish. A product ends at step 3, a sum at step 3 or 4, a difference at step
 * 4 or 5.
 */
#include "practice/multitopic/topics/algebraic_fractions.h"

#include <cstdlib>
#include <vector>

#include "formula/surface.h"
#include "practice/multitopic/topics/sheet_writing.h"
#include "text/messages.h"
#include "util/integer_math.h"
#include "util/random.h"

namespace cifrala {

using namespace algebraic_fraction_messages;

namespace {

// The distance, passed to line_break, that each step after the first moves down before writing its
// line.
constexpr double kStepLine = 1.5;

// One term c x^n of a run as the steps list them.
struct RunTerm {
    long long c;
    int power;
};
using Run = std::vector<RunTerm>;

// The terms of a run with the window's `term` operation: a zero coefficient
// writes nothing, a negative one "-", a positive one "+" when an earlier
// term of the run was written; then |c| (left out before x when 1), x and
// the exponent 2. `sign_colour`, when valid, colours the signs.
void add_run(Formula& f, const Run& run, bool& first, const QColor& sign_colour = QColor()) {
    for (const RunTerm& t : run) {
        if (t.c == 0) continue;
        // A negative term writes "-" even when it comes first; a positive first term writes no
        // sign.
        const QString sign = t.c < 0 ? QStringLiteral("-")
                             : first ? QString()
                                     : QStringLiteral("+");
        if (sign_colour.isValid() && !sign.isEmpty()) {
            f << coloured_text(sign, sign_colour);
        } else {
            f << sign;
        }
        const long long c = std::llabs(t.c);
        // The coefficient is left out only when it is 1 before an x: {-1, 2}, {3, 1} gives
        // "-x²+3x", and a later {1, 0} adds "+1".
        if (c != 1 || t.power == 0) f << int_text(c);
        if (t.power >= 1) f << QStringLiteral("x");
        if (t.power == 2) f << power_piece(formula(QStringLiteral("2")));
        // first is passed by reference so that a second add_run on the same formula carries on the
        // signs of the first.
        first = false;
    }
}

Formula run_formula(const Run& run) {
    Formula f;
    bool first = true;
    add_run(f, run, first);
    // A run whose terms are all zero writes "0".
    if (first) f << QStringLiteral("0");
    return f;
}

Run quadratic_run(const Quadratic& q) {
    return {{q[0], 2}, {q[1], 1}, {q[2], 0}};
}

// (u x + v)(w x + z) multiplied out term by term, unsorted.
Run product_run(const Binomial& u, const Binomial& v) {
    // The factors are widened to long long before multiplying. The two x terms stay apart, so (2x
    // + 3)(x - 1) lists 2x², -2x, 3x, -3.
    return {{static_cast<long long>(u.a) * v.a, 2},
            {static_cast<long long>(u.a) * v.b, 1},
            {static_cast<long long>(u.b) * v.a, 1},
            {static_cast<long long>(u.b) * v.b, 0}};
}

Run negated(Run run) {
    // The run is taken by value, so the caller's run is left unchanged.
    for (RunTerm& t : run)
        t.c = -t.c;
    return run;
}

int terms_of(const Binomial& b) {
    return (b.a != 0 ? 1 : 0) + (b.b != 0 ? 1 : 0);
}

QString binomial_text(const Binomial& b) {
    // With no x term the binomial is just its number; draw_binomial never leaves both coefficients
    // zero.
    if (b.a == 0) return int_text(b.b);
    return x_term(b.a) + added_term(b.b);
}

// U·V: "(U)(V)", "(U)·V", "U·(V)" or "U·V" by the number of terms.
QString product_text(const Binomial& u, const Binomial& v) {
    const auto part = [](const Binomial& b) {
        return terms_of(b) > 1 ? QLatin1Char('(') + binomial_text(b) + QLatin1Char(')')
                               : binomial_text(b);
    };
    // Two two-term factors stand side by side as "(U)(V)"; otherwise a "·" separates a number or
    // lone x term from the other factor.
    if (terms_of(u) > 1 && terms_of(v) > 1) return part(u) + part(v);
    return part(u) + QStringLiteral("·") + part(v);
}

Piece fraction_of(const QString& top, const QString& bottom) {
    return fraction_piece(formula(top), formula(bottom));
}

// The coefficients from -L to L - 1.
int draw_coefficient(int limit) {
    return random(2 * limit) - limit;
}

void draw_binomial(Binomial& b, int limit) {
    // Zero can be drawn for either coefficient; only both zero is drawn again.
    do {
        b.a = draw_coefficient(limit);
        b.b = draw_coefficient(limit);
    } while (b.a == 0 && b.b == 0);
}

// One fraction with an x and a number somewhere and no common divisor.
bool fraction_fits(const Binomial& top, const Binomial& bottom) {
    // The gcd of all four coefficients must be 1: (2x + 4)/6 is rejected with gcd 2.
    return (top.a != 0 || bottom.a != 0) && (top.b != 0 || bottom.b != 0) &&
           gcd(gcd(top.a, top.b), gcd(bottom.a, bottom.b)) == 1;
}

void draw_fraction(Binomial& top, Binomial& bottom, int limit) {
    do {
        draw_binomial(top, limit);
        draw_binomial(bottom, limit);
    } while (!fraction_fits(top, bottom));
}

// Both fractions fit, and the product has no common divisor.
bool exercise_fits(const AlgebraicFractionsExercise& e) {
    // These are the cross pairs of the product p·r over q·s, where a factor shared by p and s, or
    // by q and r, would cancel; p = 2x + 2 with s = 4x + 2 shares 2 and is rejected.
    return fraction_fits(e.p, e.q) && fraction_fits(e.r, e.s) &&
           gcd(e.p.content(), e.s.content()) < 2 && gcd(e.q.content(), e.r.content()) < 2;
}

// "Eenvoudig": one coefficient becomes 0, but not one whose binomial would
// vanish or whose fraction would lose its x or its number.
bool zero_one_coefficient(AlgebraicFractionsExercise& e) {
    Binomial* b[4] = {&e.p, &e.q, &e.r, &e.s};
    std::vector<int*> candidates;
    for (int i = 0; i < 4; ++i) {
        for (int* c : {&b[i]->a, &b[i]->b}) {
            if (*c == 0) continue;
            const int kept = *c;
            *c = 0;
            // Only the fraction that holds this binomial is checked; the caller checks the pair
            // condition again.
            const bool fine = (b[i]->a != 0 || b[i]->b != 0) &&
                              (i < 2 ? fraction_fits(e.p, e.q) : fraction_fits(e.r, e.s));
            *c = kept;
            if (fine) candidates.push_back(c);
        }
    }
    // No coefficient can be zeroed: the caller then draws a new exercise.
    if (candidates.empty()) return false;
    *candidates[static_cast<size_t>(random(static_cast<int>(candidates.size())))] = 0;
    return true;
}

}  // namespace

int Binomial::content() const {
    return gcd(a, b);
}

Quadratic AlgebraicFractionsExercise::numerator() const {
    const auto product = [](const Binomial& u, const Binomial& v) -> Quadratic {
        return {static_cast<long long>(u.a) * v.a,
                static_cast<long long>(u.a) * v.b + static_cast<long long>(u.b) * v.a,
                static_cast<long long>(u.b) * v.b};
    };
    // A product keeps p·r over q·s; a sum or difference puts p·s ± r·q over q·s.
    if (operation == 3) return product(p, r);
    const Quadratic first = product(p, s), second = product(r, q);
    // For (x + 1)/x - 1/(x + 2): p·s = {1, 3, 2}, r·q = {0, 1, 0}, so the numerator is {1, 2, 2}
    // over the denominator x(x + 2) = {1, 2, 0}.
    const int sign = operation == 2 ? -1 : 1;
    return {first[0] + sign * second[0], first[1] + sign * second[1], first[2] + sign * second[2]};
}

Quadratic AlgebraicFractionsExercise::denominator() const {
    return {static_cast<long long>(q.a) * s.a,
            static_cast<long long>(q.a) * s.b + static_cast<long long>(q.b) * s.a,
            static_cast<long long>(q.b) * s.b};
}

long long AlgebraicFractionsExercise::common_divisor() const {
    // Starting from 0, the first coefficient sets g and each further one can only lower it; the
    // denominator is never all zero, since q and s are nonzero binomials.
    long long g = 0;
    for (const Quadratic& poly : {numerator(), denominator()})
        for (long long c : poly)
            g = gcd64(g, c);
    return g;
}

AlgebraicFractionsExercise generate_algebraic_fractions(int level, int operation) {
    // The coefficient limit is 10 at level 2 and 5 at levels 0 and 1.
    const int limit = level == 2 ? 10 : 5;
    AlgebraicFractionsExercise e;
    // An operation outside 1..3 is drawn anew with random(3) + 1 for every exercise.
    e.operation = operation >= 1 && operation <= 3 ? operation : random(3) + 1;
    for (;;) {
        draw_fraction(e.p, e.q, limit);
        draw_fraction(e.r, e.s, limit);
        if (!exercise_fits(e)) continue;
        // At level 0, when both denominators have two terms, one coefficient is set to 0; zeroing
        // can raise a content (2x + 3 becomes 2x, content 2), so exercise_fits is checked again.
        if (level == 0 && e.q.a != 0 && e.q.b != 0 && e.s.a != 0 && e.s.b != 0) {
            if (!zero_one_coefficient(e) || !exercise_fits(e)) continue;
        }
        return e;
    }
}

void AlgebraicFractionsWorker::generate(const TopicChoices& choices) {
    start(generate_algebraic_fractions(choices.level, choices.type));
}

void AlgebraicFractionsWorker::start(const AlgebraicFractionsExercise& e) {
    exercise = e;
    // step and finished are reset so that show_step writes the task again from step 0.
    step = 0;
    finished = false;
}

void AlgebraicFractionsWorker::write_line(double f, const Formula& line) {
    Surface& s = sheet();
    // Step 0 passes 0 and writes the task where the sheet stands; later steps move down first.
    if (f > 0) line_break(s, f);
    write_formula(s, line);
}

void AlgebraicFractionsWorker::end_or_announce(const QString& equals, double announce_line) {
    const long long g = exercise.common_divisor();
    // g < 2 means the collected result cannot be reduced, so the exercise ends on this step.
    if (g < 2) {
        finish(kDone);
        return;
    }
    Surface& s = sheet();
    // Otherwise `equals` ends the current line, the division by g is announced lower down, and
    // divided() writes the reduced result on the next step.
    s.my_textout(equals);
    line_break(s, announce_line);
    s.my_textout(msg(kDivideBy) + QLatin1Char(' ') + int_text(g));
    host().hint(kSimplify);
}

void AlgebraicFractionsWorker::divided(double line) {
    const long long g = exercise.common_divisor();
    Quadratic top = exercise.numerator(), bottom = exercise.denominator();
    // g divides every coefficient, so these integer divisions are exact.
    for (long long& c : top)
        c /= g;
    for (long long& c : bottom)
        c /= g;
    Formula f;
    f << fraction_piece(run_formula(quadratic_run(top)), run_formula(quadratic_run(bottom)));
    write_line(line, f);
    finish(kDone);
}

void AlgebraicFractionsWorker::show_step() {
    const AlgebraicFractionsExercise& e = exercise;
    if (step == 0) {
        // Indexed by operation - 1, which needs operation in 1..3 as generate_algebraic_fractions
        // gives it.
        static const char* const kSigns[] = {" + ", " - ", " * "};
        Formula f;
        f << fraction_of(binomial_text(e.p), binomial_text(e.q))
          << QString::fromLatin1(kSigns[e.operation - 1])
          << fraction_of(binomial_text(e.r), binomial_text(e.s)) << QStringLiteral(" = ");
        write_line(0, f);
        host().hint(e.operation == 3 ? kMultiply : kCommonDenominator);
        return;
    }
    if (e.operation == 3) {
        product_step();
    } else {
        sum_or_difference_step();
    }
}

void AlgebraicFractionsWorker::product_step() {
    const AlgebraicFractionsExercise& e = exercise;
    const Formula bottom = run_formula(product_run(e.q, e.s));
    // Step 1 writes the products as text, step 2 expands them term by term, step 3 collects them
    // and ends.
    switch (step) {
        case 1: {
            Formula f;
            f << fraction_of(product_text(e.p, e.r), product_text(e.q, e.s))
              << QStringLiteral(" = ");
            write_line(kStepLine, f);
            host().hint(kExpand);
            return;
        }
        case 2: {
            Formula f;
            f << fraction_piece(run_formula(product_run(e.p, e.r)), bottom)
              << QStringLiteral(" = ");
            write_line(kStepLine, f);
            host().hint(kSimplify);
            return;
        }
        case 3: {
            Formula f;
            f << fraction_piece(run_formula(quadratic_run(e.numerator())),
                                run_formula(quadratic_run(e.denominator())));
            write_line(kStepLine, f);
            // No division step follows: the checks leave the contents of p and q, r and s, p and
            // s, q and r coprime, and the content of a product is the product of the contents, so
            // p·r and q·s share no integer factor.
            finish(kDone);
            return;
        }
        default:
            return;
    }
}

void AlgebraicFractionsWorker::sum_or_difference_step() {
    const AlgebraicFractionsExercise& e = exercise;
    const bool sum = e.operation == 1;
    const QString sign = sum ? QStringLiteral(" + ") : QStringLiteral(" - ");
    const Run first = product_run(e.p, e.s), second = product_run(e.r, e.q);
    const Formula bottom = run_formula(product_run(e.q, e.s));
    // The collected result, written at the sum's step 3 and at the difference's step 4.
    const Formula collected = formula(QString())
                              << fraction_piece(run_formula(quadratic_run(e.numerator())),
                                                run_formula(quadratic_run(e.denominator())));
    switch (step) {
        case 1: {
            Formula f;
            // Step 1 widens p/q by s and r/s by q, with the products still written as text.
            f << fraction_of(product_text(e.p, e.s), product_text(e.q, e.s)) << sign
              << fraction_of(product_text(e.r, e.q), product_text(e.s, e.q))
              << QStringLiteral(" = ");
            write_line(kStepLine, f);
            host().hint(kAddNumerators);
            return;
        }
        case 2: {
            // The second product after "+" or "-", in brackets after "-" and
            // when it starts with a minus sign.
            Formula top;
            bool start = true;
            add_run(top, first, start);
            bool negative_start = false;
            // The sign of the first nonzero term of the second product decides whether brackets
            // follow a "+".
            for (const RunTerm& t : second) {
                if (t.c == 0) continue;
                negative_start = t.c < 0;
                break;
            }
            const bool brackets = !sum || negative_start;
            // The bare operator gets two blanks on each side so it stands apart from the unspaced
            // terms of the runs.
            top << QStringLiteral("  ") + sign.trimmed() + QStringLiteral("  ") +
                       (brackets ? QStringLiteral("(") : QString());
            // start is reset so the second run begins without a "+" of its own after the operator.
            start = true;
            add_run(top, second, start);
            if (brackets) top << QStringLiteral(")");
            Formula f;
            f << fraction_piece(top, bottom) << QStringLiteral(" = ");
            write_line(kStepLine, f);
            host().hint(kSimplify);
            return;
        }
        case 3:
            if (sum) {
                write_line(kStepLine, collected);
                // A sum with nothing to divide by ends here; otherwise step 4 divides.
                end_or_announce(QStringLiteral(" ="), kStepLine);
                return;
            } else {
                // The second product negated, its signs in red.
                Formula top;
                bool start = true;
                // start stays false after the first run, so each negated term of the second shows
                // its own "+" or "-" in red.
                add_run(top, first, start);
                add_run(top, negated(second), start, kSignRed);
                Formula f;
                f << fraction_piece(top, bottom) << QStringLiteral(" = ");
                write_line(kStepLine, f);
                host().hint(kSimplify);
                return;
            }
        case 4:
            if (sum) {
                divided(kStepLine);
            } else {
                write_line(kStepLine, collected);
                // A difference writes the collected result one step later than a sum, so its
                // announcement and division come at steps 4 and 5.
                end_or_announce(QStringLiteral("="), 1);
            }
            return;
        case 5:
            // Only a difference whose result has a common divisor reaches this step.
            divided(1);
            return;
        default:
            return;
    }
}

}  // namespace cifrala
