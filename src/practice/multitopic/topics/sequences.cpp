/*
 * Generates and works through exercises on arithmetic and geometric sequences with rational first
 * term and step. generate_sequence draws the numbers and ranks, and term and sum compute every
 * value that is shown. show_step writes the exercise at step 0. Steps 1 to 4 then find the
 * difference or ratio, the first term, the n-th term formula and the partial sum, and step 4
 * finishes. Each worksheet line goes through SequenceWriter::line, which first measures the whole
 * line at the current font and shrinks it one point at a time until it fits.
 */
#include "practice/multitopic/topics/sequences.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>

#include "expr/eval_text.h"
#include "formula/surface.h"
#include "practice/multitopic/formula_writer.h"
#include "text/messages.h"
#include "util/integer_math.h"
#include "util/random.h"

namespace cifrala {

using namespace sequence_messages;

namespace {

const QString kDot = QStringLiteral("·");
// A subscript is this much smaller than the line and starts this far down.
constexpr int kSubscriptShrink = 10;
constexpr int kSmallestLineFont = 12;

// Repeated multiplication; a count of 0 or less leaves 1, so term(first_rank) is the first term
// itself.
Rational power_of(Rational base, int n) {
    Rational r(1);
    for (int i = 0; i < n; ++i)
        r = r * base;
    return r;
}

// Redraws while the step is 0 or 1: the step must not be 0, and sum divides by step - 1 for a
// geometric sequence.
int draw_nonzero_step(int span, int shift) {
    int r = 0;
    do {
        r = random(span) - shift;
    } while (r == 0 || r == 1);
    return r;
}

// A number as the worksheet writes it: a whole number, else "-" and the
// stacked fraction; in brackets after an operator when it is negative.
Formula number(const Rational& r, bool after_operator = false) {
    Formula f;
    if (r.whole()) {
        f << int_text(r.n);
    } else {
        if (r.n < 0) f << QStringLiteral("-");
        f << fraction_piece(formula(int_text(std::llabs(r.n))), formula(int_text(r.d)));
    }
    if (after_operator && r.n < 0) {
        Formula b = formula(QStringLiteral("("));
        b << f << QStringLiteral(")");
        return b;
    }
    return f;
}

// A number on one row of a two-row fraction: "3", "-2/3".
QString inline_number(const Rational& r) {
    return r.whole() ? int_text(r.n) : int_text(r.n) + QLatin1Char('/') + int_text(r.d);
}

// The lines of the topic: texts, subscripts, numbers and fractions written
// one after another at the cursor. A line that would pass the right edge
// is written in a smaller font.
class SequenceWriter {
public:
    // While the surface is in measure_only mode, every method only moves the cursor. line uses
    // this to learn a line's width before drawing it.
    explicit SequenceWriter(Surface& s) : s_(s) {}

    SequenceWriter& text(const QString& t) {
        if (!s_.measure_only) s_.text_at(s_.cursor.x, s_.cursor.y, t);
        s_.cursor.x += s_.text_width(t);
        return *this;
    }
    // The drop is taken from the full-size font before shrinking. After the subscript the cursor
    // moves one extra pixel, and the font is restored by exactly the amount it was shrunk.
    SequenceWriter& sub(const QString& t) {
        const int drop = s_.text_height() / 2;
        const int applied = s_.shrink_font(kSubscriptShrink);
        if (!s_.measure_only) s_.text_at(s_.cursor.x, s_.cursor.y + drop, t);
        s_.cursor.x += s_.text_width(t) + 1;
        s_.restore_font(applied);
        return *this;
    }
    SequenceWriter& sub(int n) { return sub(int_text(n)); }
    SequenceWriter& put(const Formula& f) {
        FormulaWriter(s_).write(f);
        return *this;
    }
    SequenceWriter& num(const Rational& r, bool after_operator = false) {
        return put(number(r, after_operator));
    }
    SequenceWriter& sup(const QString& t) { return put(Formula{power_piece(formula(t))}); }
    // The summation sign with its bounds below and above it.
    SequenceWriter& sigma(int from, int to) {
        const int x0 = s_.cursor.x, y = s_.cursor.y, size = s_.font_size();
        const QString sign = QStringLiteral("Σ");
        s_.set_font_size(size + 6);
        const int ws = s_.text_width(sign);
        s_.set_font_size(size - 14);
        const QString low = QStringLiteral("k=") + int_text(from), high = int_text(to);
        const int wl = s_.text_width(low), wh = s_.text_width(high);
        // The widest of the three sets the room; the others are centred in
        // it, so a bound wider than the sign stays right of the margin.
        const int room = std::max({ws, wl, wh});
        if (!s_.measure_only) {
            s_.text_at(x0 + (room - wl) / 2, y + 47, low);
            s_.text_at(x0 + (room - wh) / 2, y - 16, high);
        }
        s_.set_font_size(size + 6);
        if (!s_.measure_only) s_.text_at(x0 + (room - ws) / 2, y - 6, sign);
        s_.set_font_size(size);
        s_.cursor.x = x0 + room + 3;
        return *this;
    }

    // Writes the line that `draw` makes, smaller when it would not fit.
    void line(const std::function<void(SequenceWriter&)>& draw) {
        Surface::Batch batch(s_);
        const int x0 = s_.cursor.x;
        int applied = 0;
        for (;;) {
            s_.measure_only = true;
            draw(*this);
            s_.measure_only = false;
            const int end = s_.cursor.x;
            s_.cursor.x = x0;
            if (end <= s_.width() - FormulaWriter::kRightMargin ||
                s_.font_size() <= kSmallestLineFont)
                break;
            applied += s_.shrink_font(1);
        }
        draw(*this);
        s_.restore_font(applied);
    }

private:
    Surface& s_;
};

// The sum: a whole number or a fraction, and a fraction greater than 1 in
// size also as a mixed number.
void write_sum(SequenceWriter& l, const Rational& s) {
    l.num(s);
    if (s.whole() || std::llabs(s.n) <= s.d) return;
    const qint64 whole = s.n / s.d;  // towards zero
    l.text(QStringLiteral("=") + int_text(whole) + QLatin1Char(' '));
    l.num(Rational(std::llabs(s.n % s.d), s.d));
}

}  // namespace

// Counts steps from first_rank. With first 2, step 3 and rank 1, term(4) is 2 + 3·3 = 11 for an
// arithmetic sequence and 2·27 = 54 for a geometric one.
Rational SequenceExercise::term(int n) const {
    if (geometric) return first * power_of(step, n - first_rank);
    return first + Rational(n - first_rank) * step;
}

// The arithmetic sum is count·(u_i3 + u_i4)/2, e.g. 5 terms from 8 to 20 give 5·28/2 = 70. The
// geometric sum is u_i3·(v^n - 1)/(v - 1), which needs v ≠ 1, as generate_sequence ensures.
Rational SequenceExercise::sum() const {
    const int n = count();
    if (!geometric) return Rational(n) * (term(i3) + term(i4)) / Rational(2);
    return term(i3) * (power_of(step, n) - Rational(1)) / (step - Rational(1));
}

SequenceExercise generate_sequence(int level, bool geometric, int first_rank) {
    SequenceExercise e;
    e.geometric = geometric;
    e.first_rank = first_rank;
    int p = 1, q = 1, r = 2, s = 1;
    // Levels 0 and 1 keep q = s = 1, so the first term and the step are whole numbers.
    if (level == 0) {
        p = random(5) + 1;
        r = draw_nonzero_step(10, 5);
    } else if (level == 1) {
        p = random(10) + 1;
        r = draw_nonzero_step(20, 10);
    } else {
        for (;;) {
            p = random(5) + 1;
            q = random(3) + 1;
            do {
                r = random(10) - 5;
            } while (r == 0);
            s = random(3) + 1;
            const int ar = std::abs(r);
            bool ok = gcd(p, q) == 1 && gcd(ar, s) == 1;
            if (geometric) ok = ok && gcd(p, s) == 1 && gcd(q, ar) == 1 && r != s;
            if (ok) break;
        }
    }
    e.first = Rational(p, q);
    e.step = Rational(r, s);
    const int i0 = first_rank;
    e.i1 = i0 + 2 + random(5);
    int t = 0;
    // t + i0 must be odd, so the distance i2 - i1 = i0 + 2 + t is odd. An odd root of the ratio's
    // power then has one real value, even for a negative ratio.
    do {
        t = random(5);
    } while ((t + i0) % 2 == 0);
    e.i2 = e.i1 + i0 + 2 + t;
    // The sum runs from i3 to i4, which gives count() = i4 - i3 + 1 terms.
    e.i3 = i0 + 2 + random(3);
    e.i4 = e.i3 + 4 + random(3);
    return e;
}

// Accepts only a finite value within 1e-9 of a whole number from kLowestFirstRank to
// kHighestFirstRank. So "3" gives 3, while "2.5" and "7" give nothing.
std::optional<int> read_first_rank(const QString& typed) {
    double v = 0;
    if (!eval_text(typed, v) || !std::isfinite(v)) return std::nullopt;
    const double whole = std::round(v);
    if (std::fabs(v - whole) > 1e-9 || whole < kLowestFirstRank || whole > kHighestFirstRank)
        return std::nullopt;
    return static_cast<int>(whole);
}

// An empty string means the choices are usable.
QString SequencesWorker::refusal(const TopicChoices& choices) const {
    if (read_first_rank(choices.first_rank)) return {};
    return msg(kBadRank);
}

void SequencesWorker::generate(const TopicChoices& choices) {
    // The fallback rank 1 is used only when refusal was bypassed, since a refused rank never
    // reaches generate.
    start(generate_sequence(choices.level, choices.geometric,
                            read_first_rank(choices.first_rank).value_or(1)));
}

// The next show_step call writes the exercise itself.
void SequencesWorker::start(const SequenceExercise& e) {
    exercise = e;
    step = 0;
    finished = false;
}

// Numerators and denominators are passed as qint64 so the map keeps their full range.
QVariantMap SequencesWorker::explanation_values() const {
    const SequenceExercise& e = exercise;
    return {{QStringLiteral("geometric"), e.geometric},
            {QStringLiteral("first_rank"), e.first_rank},
            {QStringLiteral("first_n"), static_cast<qint64>(e.first.n)},
            {QStringLiteral("first_d"), static_cast<qint64>(e.first.d)},
            {QStringLiteral("step_n"), static_cast<qint64>(e.step.n)},
            {QStringLiteral("step_d"), static_cast<qint64>(e.step.d)}};
}

void SequencesWorker::show_step() {
    const SequenceExercise& e = exercise;
    SequenceWriter w(sheet());
    // Step 0 writes the kind of sequence and one line holding the two given terms and the sum to
    // calculate, then announces step 1.
    if (step == 0) {
        w.line([&](SequenceWriter& l) { l.text(msg(e.geometric ? kGeometric : kArithmetic)); });
        sheet().newline(1);
        w.line([&](SequenceWriter& l) {
            l.text(QStringLiteral("u")).sub(e.i1).text(QStringLiteral(" = ")).num(e.term(e.i1));
            l.text(QStringLiteral("     u"))
                .sub(e.i2)
                .text(QStringLiteral(" = "))
                .num(e.term(e.i2));
            l.text(QStringLiteral("    ") + msg(kCalculate) + QLatin1Char(' '));
            l.sigma(e.i3, e.i4).text(QStringLiteral(" u")).sub(QStringLiteral("k"));
        });
        host().hint(e.geometric ? kFindRatio : kFindDifference);
        return;
    }
    if (e.geometric) {
        geometric_step();
    } else {
        arithmetic_step();
    }
}

// Works from u_i1 and u_i2 d ranks apart. For example, u3 = 8 and u6 = 17 give a difference of 9
// over 3 steps, so the step is 3. The first term u1 = 8 - 2·3 = 2, and the steps end with the sum.
void SequencesWorker::arithmetic_step() {
    const SequenceExercise& e = exercise;
    Surface& s = sheet();
    SequenceWriter w(s);
    const int d = e.i2 - e.i1;
    const Rational difference = e.term(e.i2) - e.term(e.i1);
    switch (step) {
        case 1:
            s.newline(1.3);
            w.line([&](SequenceWriter& l) {
                l.text(int_text(e.i2) + QStringLiteral(" - ") + int_text(e.i1) +
                       QStringLiteral(" = ") + int_text(d) + QLatin1Char(' ') + msg(kSteps) +
                       QLatin1Char(' ') + msg(kAnd) + QStringLiteral(" u"));
                l.sub(e.i2).text(QStringLiteral(" - u")).sub(e.i1).text(QStringLiteral(" = "));
                l.num(e.term(e.i2)).text(QStringLiteral(" - ")).num(e.term(e.i1), true);
                l.text(QStringLiteral(" = ")).num(difference);
            });
            s.newline(1);
            // msg_param1 supplies the number of steps to the # in the kTimesDifference text.
            msg_param1 = int_text(d);
            w.line([&](SequenceWriter& l) {
                l.text(msg(kTimesDifference) + QLatin1Char(' ')).num(difference);
            });
            s.newline(1);
            w.line([&](SequenceWriter& l) {
                l.text(msg(kDifferenceIs) + QStringLiteral("  ")).num(difference);
                l.text(QStringLiteral(" : ") + int_text(d) + QStringLiteral(" = ")).num(e.step);
            });
            host().hint(kBackToFirst);
            return;
        case 2: {
            s.newline(1);
            // The distance from i1 back to the first rank, written before the step, e.g. " - 2·"
            // for i1 = 3 and i0 = 1.
            const QString back = QStringLiteral(" - ") + int_text(e.i1 - e.first_rank) + kDot;
            w.line([&](SequenceWriter& l) {
                l.text(msg(kFirstTerm) + QStringLiteral(" u")).sub(e.first_rank);
                l.text(QStringLiteral(" = u")).sub(e.i1).text(back).num(e.step, true);
                l.text(QStringLiteral(" = ")).num(e.term(e.i1)).text(back).num(e.step, true);
                l.text(QStringLiteral(" = ")).num(e.first);
            });
            host().hint(kWriteFormula);
            return;
        }
        case 3:
            s.newline(1);
            w.line([&](SequenceWriter& l) {
                l.text(msg(kFormula) + QStringLiteral(" u")).sub(QStringLiteral("n"));
                l.text(QStringLiteral(" = ")).num(e.first);
                // With first rank 0 the formula is u0 + n·v, otherwise u_i0 + (n - i0)·v.
                if (e.first_rank == 0) {
                    l.text(QStringLiteral(" + n") + kDot);
                } else {
                    l.text(QStringLiteral(" + (n - ") + int_text(e.first_rank) +
                           QStringLiteral(")") + kDot);
                }
                l.num(e.step, true);
            });
            host().hint(kSumFormula);
            return;
        case 4: {
            s.newline(1.2);
            // The sum is written as 1/2·n·(u_i3 + u_i4), first with ranks and then with values,
            // ending with write_sum.
            const Formula half{
                fraction_piece(formula(QStringLiteral("1")), formula(QStringLiteral("2")))};
            const QString n = kDot + int_text(e.count()) + kDot;
            w.line([&](SequenceWriter& l) {
                l.sigma(e.i3, e.i4).text(QStringLiteral(" u")).sub(QStringLiteral("k"));
                l.text(QStringLiteral("=")).put(half).text(n + QStringLiteral("(u")).sub(e.i3);
                l.text(QStringLiteral(" + u")).sub(e.i4).text(QStringLiteral(")="));
                l.put(half).text(n + QStringLiteral("(")).num(e.term(e.i3));
                l.text(QStringLiteral(" + ")).num(e.term(e.i4), true).text(QStringLiteral(")="));
                write_sum(l, e.sum());
            });
            finish(kDone);
            return;
        }
        default:
            return;
    }
}

// The quotient u_i2 : u_i1 equals v^d, so v is its d-th root. For example, u2 = 6 and u5 = 48 give
// 8 = v^3, so v = 2, and u1 = 6 : 2^1 = 3. The terms are never 0 because p and r are nonzero.
void SequencesWorker::geometric_step() {
    const SequenceExercise& e = exercise;
    Surface& s = sheet();
    SequenceWriter w(s);
    const int d = e.i2 - e.i1;
    const Rational ratio = e.term(e.i2) / e.term(e.i1);
    switch (step) {
        case 1:
            s.newline(1.3);
            w.line([&](SequenceWriter& l) {
                l.text(int_text(e.i2) + QStringLiteral("-") + int_text(e.i1) + QStringLiteral("=") +
                       int_text(d) + QLatin1Char(' ') + msg(kSteps));
            });
            s.newline(1.2);
            w.line([&](SequenceWriter& l) {
                l.text(QStringLiteral("u")).sub(e.i2).text(QStringLiteral(":u")).sub(e.i1);
                l.text(QStringLiteral("=")).num(e.term(e.i2)).text(QStringLiteral(":"));
                l.num(e.term(e.i1), true).text(QStringLiteral("=")).num(ratio);
            });
            s.newline(1);
            // msg_param1 supplies the exponent d to the # in the kRatioToThe text.
            msg_param1 = int_text(d);
            w.line(
                [&](SequenceWriter& l) { l.text(msg(kRatioToThe) + QLatin1Char(' ')).num(ratio); });
            s.newline(1.2);
            w.line([&](SequenceWriter& l) {
                l.text(msg(kRatioIs) + QStringLiteral("  (")).num(ratio).text(QStringLiteral(")"));
                l.put(Formula{power_piece(
                    Formula{fraction_piece(formula(QStringLiteral("1")), formula(int_text(d)))})});
                l.text(QStringLiteral(" = ")).num(e.step);
            });
            host().hint(kBackToFirst);
            return;
        case 2: {
            s.newline(1);
            // The first term is u_i1 divided by v raised to i1 - i0.
            const QString power = int_text(e.i1 - e.first_rank);
            w.line([&](SequenceWriter& l) {
                l.text(msg(kFirstTerm) + QStringLiteral(" u")).sub(e.first_rank);
                l.text(QStringLiteral(" = u")).sub(e.i1).text(QStringLiteral(":("));
                l.num(e.step).text(QStringLiteral(")")).sup(power);
                l.text(QStringLiteral(" = ")).num(e.term(e.i1)).text(QStringLiteral(":("));
                l.num(e.step).text(QStringLiteral(")")).sup(power);
                l.text(QStringLiteral(" = ")).num(e.first);
            });
            host().hint(kWriteFormula);
            return;
        }
        case 3:
            s.newline(1);
            w.line([&](SequenceWriter& l) {
                l.text(msg(kFormula) + QStringLiteral(" u")).sub(QStringLiteral("n"));
                l.text(QStringLiteral(" = ")).num(e.first).text(kDot + QStringLiteral("("));
                l.num(e.step).text(QStringLiteral(")"));
                // The exponent is n for first rank 0, otherwise n - i0.
                l.sup(e.first_rank == 0 ? QStringLiteral("n")
                                        : QStringLiteral("n-") + int_text(e.first_rank));
            });
            host().hint(kSumFormula);
            return;
        // rule is the stacked (v^n - 1)/(v - 1) with v inline, and worked is the same fraction
        // with v^n computed. growth is its value, so u_i3 times growth equals sum().
        case 4: {
            s.newline(1.2);
            const int n = e.count();
            const QString v = inline_number(e.step);
            const Rational powered = power_of(e.step, n);
            const Rational growth = (powered - Rational(1)) / (e.step - Rational(1));
            Formula rule;
            rule << fraction_piece(
                Formula{text_piece(QStringLiteral("(") + v + QStringLiteral(")")),
                        power_piece(formula(int_text(n))), text_piece(QStringLiteral(" - 1"))},
                formula(v + QStringLiteral(" - 1")));
            Formula worked;
            worked << fraction_piece(formula(inline_number(powered) + QStringLiteral(" - 1")),
                                     formula(v + QStringLiteral(" - 1")));
            w.line([&](SequenceWriter& l) {
                l.sigma(e.i3, e.i4).text(QStringLiteral(" u")).sub(QStringLiteral("k"));
                l.text(QStringLiteral("=u")).sub(e.i3).text(kDot).put(rule);
                l.text(QStringLiteral("=")).num(e.term(e.i3)).text(kDot).put(worked);
                l.text(QStringLiteral("=")).num(e.term(e.i3)).text(kDot).num(growth, true);
                l.text(QStringLiteral("="));
                write_sum(l, e.sum());
            });
            finish(kDone);
            return;
        }
        default:
            return;
    }
}

}  // namespace cifrala
