/*
 * Builds, formats and explains one sinusoid-drawing exercise. generate_sinusoid draws integers for
 * the amplitude, vertical shift, angle factor p/q and horizontal shift r/s. The exercise's member
 * functions derive the period, the end of the first period, the marking step and the drawing range
 * from them as exact fractions. sinusoid_formula and pi_form turn these into worksheet formulas,
 * placing pi either with the factor or with the positions. SinusoidDrawingWorker holds the
 * exercise and a step counter. show_step writes the text for steps 0 to 8, asks the host to redraw
 * the explanation from explanation_values, and then gives the next hint or finishes after step 8.
 */
#include "practice/multitopic/topics/sinusoid_drawing.h"

#include <QVariantMap>
#include <cmath>
#include <cstdlib>

#include "formula/surface.h"
#include "practice/multitopic/topics/sheet_writing.h"
#include "text/messages.h"
#include "util/integer_math.h"
#include "util/random.h"

namespace cifrala {

using namespace sinusoid_drawing_messages;

namespace {

// Line spacing passed to line_break after most steps.
constexpr double kStepLine = 1.3;
constexpr int kImplies = 222;
constexpr int kPi = 'p';

Fraction plus(const Fraction& a, const Fraction& b) {
    // a/b + c/d = (a·d + c·b)/(b·d), with the products taken in long long so that int numerators
    // and denominators cannot overflow. For example, 1/2 + 1/3 gives 5/6.
    return rational(static_cast<long long>(a.p) * b.q + static_cast<long long>(b.p) * a.q,
                    static_cast<long long>(a.q) * b.q);
}

QString pi() {
    return symbol(kPi);
}

// The factor of the angle: p/q (left out when 1) with pi, or p/q.
Formula factor_formula(const SinusoidDrawingExercise& e) {
    Formula f;
    // When pi goes with the shift, the factor is the plain fraction, written even when it is 1.
    if (!e.pi_with_factor) return number(rational(e.p, e.q));
    // A factor of 1 is left out before pi.
    if (e.p != e.q) f << number(rational(e.p, e.q));
    f << pi();
    return f;
}

double pi_value(const SinusoidDrawingExercise& e, const Fraction& v) {
    // Positions held in multiples of pi become real numbers; for example, 1/2 becomes about
    // 1.5708. When pi goes with the factor, values are already plain.
    return v.value() * (e.pi_with_factor ? 1.0 : M_PI);
}

}  // namespace

Fraction SinusoidDrawingExercise::period() const {
    // 2π divided by pπ/q gives 2q/p. For p = 3 and q = 2 the period is 4/3, a plain number or a
    // multiple of pi depending on where pi goes.
    return rational(2LL * q, p);
}

Fraction SinusoidDrawingExercise::period_end() const {
    return plus(shift(), period());
}

Fraction SinusoidDrawingExercise::marking_step() const {
    const Fraction t = period();
    // With no shift, the step is a quarter period. For T = 4/3 that step is 1/3.
    if (r == 0) return rational(t.p, 4LL * t.q);
    // gcd(r·Tq, s·Tp) over s·Tq is a step that fits a whole number of times into both the shift
    // and the period. For r/s = 1/2 and T = 2 it is gcd(1, 4)/2 = 1/2, which goes once into the
    // shift and four times into T.
    const Fraction m =
        rational(gcd64(static_cast<long long>(r) * t.q, static_cast<long long>(s) * t.p),
                 static_cast<long long>(s) * t.q);
    // A step whose numerator is a multiple of 4 above 3 is divided by four, unless r itself is a
    // multiple of 4.
    if (m.p > 3 && m.p % 4 == 0 && r % 4 != 0) return rational(m.p / 4, m.q);
    return m;
}

Fraction SinusoidDrawingExercise::range_from() const {
    const Fraction t = period();
    // The range begins a quarter period before 0; for T = 4/3 it starts at -1/3.
    return rational(-t.p, 4LL * t.q);
}

Fraction SinusoidDrawingExercise::range_to() const {
    const Fraction t = period();
    // The range ends two and a quarter periods after the start; for shift 0 and T = 2 it ends at
    // 9/2.
    return plus(shift(), rational(9LL * t.p, 4LL * t.q));
}

SinusoidDrawingExercise generate_sinusoid(int structure, int functions) {
    SinusoidDrawingExercise e;
    // Any structure other than 1 becomes 2.
    e.structure = structure == 1 ? 1 : 2;
    // Choice 1 always draws sine; any other choice lets random(2) pick cosine.
    e.cosine = functions != 1 && random(2) == 1;
    e.a = random(5) + 1;
    // Only choice 3 may negate the amplitude.
    if (functions == 3 && random(2) == 1) e.a = -e.a;
    e.d = random(11) - 5;
    int p = random(4) + 1, q = random(4) + 1;
    // For example, 2/4 becomes 1/2 before p and q are stored.
    reduce_fraction(p, q);
    e.p = p;
    e.q = q;
    const Fraction t = e.period();
    static const int kSmallFactor[] = {1, 2, 3, 4, 6, 8};
    // When p < q the shift is T divided by one of the six listed numbers; otherwise it is T
    // divided by 1 to 6.
    const int m = p < q ? kSmallFactor[random(6)] : random(6) + 1;
    Fraction shift = rational(t.p, static_cast<long long>(t.q) * m);
    // The loop subtracts p/q until the shift is negative, then adds p/q back once, which leaves a
    // value in [0, p/q). An exact multiple of p/q ends at 0.
    if (p >= q) {
        // Taken modulo p/q.
        const Fraction step = rational(p, q);
        while (!shift.negative())
            shift = shift - step;
        shift = plus(shift, step);
    }
    e.r = shift.p;
    e.s = shift.q;
    e.pi_with_factor = random(2) == 1;
    return e;
}

Formula pi_form(const SinusoidDrawingExercise& e, const Fraction& v) {
    // When pi goes with the factor, positions are plain fractions.
    if (e.pi_with_factor) return number(v);
    Formula f;
    // Zero is written without pi.
    if (v.p == 0) return formula(QStringLiteral("0"));
    // -1 gives "-π", 1 gives "π", and any other value gives the fraction followed by pi.
    if (v == Fraction{-1, 1}) {
        f << QStringLiteral("-");
    } else if (!(v == Fraction{1, 1})) {
        f << number(v);
    }
    f << pi();
    return f;
}

Formula sinusoid_formula(const SinusoidDrawingExercise& e) {
    Formula f;
    const int size = std::abs(e.a);
    // Structure 2 with d ≠ 0 writes d first, turns a's sign into the operator and drops |a| = 1.
    // For d = 3 and a = -2 this gives "3 - 2·sin". Structure 2 with d = 0 is written like
    // structure 1.
    if (e.structure == 2 && e.d != 0) {
        f << int_text(e.d) << (e.a < 0 ? QStringLiteral(" - ") : QStringLiteral(" + "));
        if (size != 1) f << int_text(size) + QStringLiteral("·");
    } else if (e.a == -1) {
        f << QStringLiteral("-");
    } else if (e.a != 1) {
        f << int_text(e.a) + QStringLiteral("·");
    }
    f << (e.cosine ? QStringLiteral("cos") : QStringLiteral("sin"));
    const bool factor = e.p != e.q;
    if (e.r != 0) {
        // The outer brackets are needed only when a factor or pi stands before "(x - shift)".
        // Without them the result reads "sin(x - ...)".
        const bool outer = factor || e.pi_with_factor;
        if (outer) f << QStringLiteral("(");
        if (factor) f << number(rational(e.p, e.q));
        if (e.pi_with_factor) f << pi();
        f << QStringLiteral("(x - ") << pi_form(e, e.shift()) << QStringLiteral(")");
        if (outer) f << QStringLiteral(")");
    } else {
        f << QStringLiteral("(");
        if (factor) f << number(rational(e.p, e.q));
        if (e.pi_with_factor) f << pi();
        f << QStringLiteral("x)");
    }
    if (e.structure == 1 && e.d != 0)
        f << (e.d < 0 ? QStringLiteral(" - ") : QStringLiteral(" + ")) + int_text(std::abs(e.d));
    return f;
}

void SinusoidDrawingWorker::generate(const TopicChoices& choices) {
    start(generate_sinusoid(choices.structure, choices.functions));
}

void SinusoidDrawingWorker::start(const SinusoidDrawingExercise& e) {
    exercise = e;
    // Resetting step to 0 makes the next show_step write the task statement again.
    step = 0;
    finished = false;
}

QVariantMap SinusoidDrawingWorker::explanation_values() const {
    const SinusoidDrawingExercise& e = exercise;
    // A fraction is written as "p", or as "p/q" when q is not 1.
    const auto text = [](const Fraction& v) {
        return v.q == 1 ? int_text(v.p) : int_text(v.p) + QLatin1Char('/') + int_text(v.q);
    };
    return {{QStringLiteral("a"), e.a},
            {QStringLiteral("d"), e.d},
            {QStringLiteral("p"), e.p},
            {QStringLiteral("q"), e.q},
            {QStringLiteral("r"), e.r},
            {QStringLiteral("s"), e.s},
            {QStringLiteral("cosine"), e.cosine},
            {QStringLiteral("pi_with_factor"), e.pi_with_factor},
            {QStringLiteral("structure"), e.structure},
            {QStringLiteral("step"), step},
            {QStringLiteral("from"), pi_value(e, e.range_from())},
            {QStringLiteral("to"), pi_value(e, e.range_to())},
            {QStringLiteral("start"), pi_value(e, e.shift())},
            {QStringLiteral("period"), pi_value(e, e.period())},
            {QStringLiteral("marking_step"), pi_value(e, e.marking_step())},
            {QStringLiteral("period_text"), text(e.period())},
            {QStringLiteral("marking_step_text"), text(e.marking_step())}};
}

void SinusoidDrawingWorker::show_step() {
    Surface& s = sheet();
    const SinusoidDrawingExercise& e = exercise;
    const QString blank = QStringLiteral(" ");
    Formula f;
    int next_hint = 0;
    // Any step beyond 8 writes nothing and neither explains nor hints.
    switch (step) {
        case 0:
            f << msg(kDraw) + QStringLiteral("  y = ") << sinusoid_formula(e) << msg(kOnInterval)
              << pi_form(e, e.range_from()) << QStringLiteral(" ; ") << pi_form(e, e.range_to())
              << QStringLiteral("]");
            next_hint = kHintAmplitude;
            break;
        case 1:
            f << msg(kAmplitude) + blank + int_text(std::abs(e.a)) + QStringLiteral(",   ") +
                     msg(kEquilibrium) + blank + int_text(e.d);
            next_hint = kHintPeriod;
            break;
        case 2: {
            const Formula factor = factor_formula(e);
            f << msg(kFactor) + blank << factor << msg(kPeriod) + pi() + QStringLiteral(" : ");
            // The factor is bracketed only when it is a fraction followed by pi, so that the
            // division reads as one divisor.
            if (e.p != e.q && e.pi_with_factor) {
                f << bracketed(factor);
            } else {
                f << factor;
            }
            f << QStringLiteral(" = ") << pi_form(e, e.period());
            next_hint = kHintStart;
            break;
        }
        case 3:
            write_formula(s, formula(msg(kWhereStart) + blank));
            line_break(s, kStepLine);
            f << msg(kStart) + blank;
            // The equation x - shift = 0 appears only when there is a shift.
            if (e.r != 0)
                f << QStringLiteral("x - ") << pi_form(e, e.shift())
                  << QStringLiteral(" = 0  ") + symbol(kImplies) + QStringLiteral("  ");
            f << QStringLiteral("x = ") << pi_form(e, e.shift());
            next_hint = kHintEnd;
            break;
        case 4:
            write_formula(s, formula(msg(kPeriodEnd) + blank, pi_form(e, e.period_end())));
            line_break(s, 1.5);
            f << msg(kOnePeriod);
            next_hint = kHintStep;
            break;
        case 5: {
            const Fraction m = e.marking_step();
            write_formula(s, formula(msg(kStepBetween) + blank, pi_form(e, m)) << msg(kStepAfter));
            const Fraction quarter = rational(e.period().p, 4LL * e.period().q);
            // The remark is added only when the marking step is not a quarter of the period.
            if (!(m == quarter)) {
                line_break(s, kStepLine);
                f << msg(kStepRemark);
            }
            next_hint = kHintPoints;
            break;
        }
        case 6:
            f << msg(kMarkPoints);
            next_hint = kHintShape;
            break;
        case 7:
            f << msg(kShape) + (e.a < 0 ? QStringLiteral("-") : QString()) +
                     (e.cosine ? QStringLiteral("cos(x)") : QStringLiteral("sin(x)"));
            next_hint = kHintDraw;
            break;
        case 8:
            f << msg(kConnect);
            break;
        default:
            return;
    }
    // The main formula of the step follows any line that cases 3 to 5 wrote first.
    write_formula(s, f);
    line_break(s, kStepLine);
    // The card follows every step.
    host().explain();
    // Step 8 is the last, so it finishes instead of giving a hint.
    if (step == 8) {
        finish(kDone);
        return;
    }
    host().hint(next_hint);
}

}  // namespace cifrala
