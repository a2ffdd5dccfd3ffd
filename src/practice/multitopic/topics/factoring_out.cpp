/*
 * Draws factoring-out exercises and shows their solution one step at a time. generate_factoring
 * draws a letter, a non-zero k and pairwise coprime inner coefficients. It then draws e0 and inner
 * powers that differ from one another and from e0, with one inner power 0. So |k|·v^e0 is the
 * greatest common factor of the written-out terms. start stores an exercise and resets the step,
 * and show_step writes the stage of the current step from 0 to 5, each stage ending with the hint
 * for the next; step 5 finishes the exercise.
 */
#include "practice/multitopic/topics/factoring_out.h"

#include <cstdlib>

#include "formula/surface.h"
#include "practice/multitopic/formula_writer.h"
#include "text/messages.h"
#include "util/integer_math.h"
#include "util/random.h"
#include "util/selection.h"

namespace cifrala {

using namespace factoring_messages;

namespace {

// By level: the coefficients' bound and the powers' bound.
constexpr int kBound[] = {10, 20, 30};
// Both tables are indexed by the level clamped to 0..2.
constexpr int kPowers[] = {4, 6, 8};
// The third power of an exercise whose drawn power e0 was 0 (the others are
// then fixed at 2, 1 and 0).
constexpr int kFixedThirdPower = 3;

int draw_not_zero(int m) {
    int n = 0;
    do {
        // The value is drawn from random(2m) shifted down by m and redrawn until it is not 0, so k
        // and the inner coefficients never vanish.
        n = random(2 * m) - m;
    } while (n == 0);
    return n;
}

// The letter, with the superscript n when n > 1.
Formula letter_power(QChar v, int n) {
    Formula f;
    f << QString(v);
    // n = 1 gives only the letter; n = 3 gives the letter with a superscript 3.
    if (n > 1) f << power_piece(formula(int_text(n)));
    return f;
}

// A term c v^n of the written-out polynomial: "-" for -1 and nothing for 1
// in front of the first, " - " or " + " and |c| (not 1) for the others.
Formula written_term(int c, int n, QChar v, bool first) {
    Formula f;
    const int a = std::abs(c);
    if (first) {
        if (c < 0) f << QStringLiteral("-");
    } else {
        f << (c < 0 ? QStringLiteral(" - ") : QStringLiteral(" + "));
    }
    // The number is left out for |c| = 1 unless the term is a constant: c = -1, n = 2 after the
    // first term gives " - a²", and c = 1, n = 0 gives " + 1".
    if (a != 1 || n == 0) f << int_text(a);
    if (n > 0) f << letter_power(v, n);
    return f;
}

// An inner term of the factored form.
Formula inner_term(int c, int n, QChar v, bool first) {
    Formula f;
    const int a = std::abs(c);
    if (first) {
        if (c < 0) f << QStringLiteral("-");
        // In the first term |c| = 1 with a power writes only the sign and the letter, while any
        // other number is followed by a space.
        if (a == 1) {
            if (n == 0) f << QStringLiteral("1");
        } else {
            f << int_text(a) << QStringLiteral(" ");
        }
    } else {
        f << (c < 0 ? QStringLiteral(" - ") : QStringLiteral(" + "));
        if (a != 1 || n == 0) f << int_text(a);
    }
    if (n > 0) f << letter_power(v, n);
    return f;
}

}  // namespace

FactorExercise generate_factoring(int level) {
    FactorExercise x;
    const int m = kBound[std::clamp(level, 0, 2)];
    const int powers = kPowers[std::clamp(level, 0, 2)];
    do {
        // Draws a lowercase letter and redraws 'l' and 'o'.
        x.letter = QChar(QLatin1Char('a').unicode() + random(26));
    } while (x.letter == QLatin1Char('l') || x.letter == QLatin1Char('o'));
    for (;;) {
        x.k = draw_not_zero(m);
        x.p[0] = random(m) + 1;
        x.p[1] = draw_not_zero(m);
        // Level 0 always keeps two terms.
        x.p[2] = level == 0 ? 0 : draw_not_zero(m);
        const auto coprime = [](int a, int b) { return gcd(std::abs(a), std::abs(b)) == 1; };
        // Every pair of the non-zero numbers must be coprime, otherwise the whole set is redrawn.
        bool ok = coprime(x.k, x.p[0]) && coprime(x.k, x.p[1]) && coprime(x.p[0], x.p[1]);
        if (x.p[2] != 0)
            ok = ok && coprime(x.k, x.p[2]) && coprime(x.p[0], x.p[2]) && coprime(x.p[1], x.p[2]);
        if (ok) break;
    }
    x.e0 = random(powers);
    // A drawn e0 of 0 is replaced by fixed powers: e0 = 2 and inner powers 1, 0 and 3, which are
    // again distinct and include a 0.
    if (x.e0 == 0) {
        x.e0 = 2;
        x.e = {1, 0, kFixedThirdPower};
        return x;
    }
    const bool three = x.p[2] != 0;
    for (;;) {
        for (int& n : x.e)
            n = random(powers);
        const int a = x.e0, b = x.e[0], c = x.e[1], d = x.e[2];
        bool different = a != b && a != c && b != c;
        if (three) different = different && a != d && b != d && c != d;
        // A zero product means some inner power is 0, so the lowest written power is exactly e0:
        // e0 = 3 with e = {0, 2} gives the terms v³ and v⁵.
        const bool no_letter = three ? b * c * d == 0 : b * c == 0;
        if (different && no_letter) break;
    }
    return x;
}

void FactoringOutWorker::generate(const TopicChoices& choices) {
    // Only the level of the choices is used.
    start(generate_factoring(choices.level));
}

void FactoringOutWorker::start(const FactorExercise& e) {
    // Resetting the step and the finished flag makes show_step begin again at the written-out
    // polynomial.
    exercise = e;
    step = 0;
    finished = false;
}

QVariantMap FactoringOutWorker::explanation_values() const {
    const FactorExercise& x = exercise;
    // For each term i, c(i+1) is k·p[i] and n(i+1) is e0 + e[i], the coefficient and power as
    // written out.
    QVariantMap m{{QStringLiteral("letter"), QString(x.letter)},
                  {QStringLiteral("k"), x.k},
                  {QStringLiteral("e0"), x.e0},
                  {QStringLiteral("terms"), x.terms()}};
    for (int i = 0; i < x.terms(); ++i) {
        m.insert(QStringLiteral("c%1").arg(i + 1), x.coefficient(i));
        m.insert(QStringLiteral("n%1").arg(i + 1), x.power(i));
    }
    return m;
}

void FactoringOutWorker::line(const QString& text) {
    // Each line starts on a new line of height 1 and is written to fit the sheet.
    FormulaWriter w(sheet());
    const Formula f = formula(text);
    w.newline(1, f);
    w.write_fitting(f);
}

void FactoringOutWorker::show_step() {
    const FactorExercise& x = exercise;
    const QChar v = x.letter;
    FormulaWriter w(sheet());
    // Each case writes one stage and sets the hint for the next; step 5 ends the exercise with
    // kDone, and steps beyond it write nothing.
    switch (step) {
        case 0: {
            Formula f;
            for (int i = 0; i < x.terms(); ++i)
                f << written_term(x.coefficient(i), x.power(i), v, i == 0);
            w.write_fitting(f);
            host().hint(kNameCoefficients);
            return;
        }
        case 1: {
            if (program_options.show_theory_windows) host().explain();
            QStringList numbers;
            // Absolute values are listed, and the last one is joined with the "and" text: "6, 9
            // and 15".
            for (int i = 0; i < x.terms(); ++i)
                numbers << int_text(std::abs(x.coefficient(i)));
            const QString last = numbers.takeLast();
            line(msg(kCoefficients) + QLatin1Char(' ') + numbers.join(QStringLiteral(", ")) +
                 QLatin1Char(' ') + msg(kAnd) + QLatin1Char(' ') + last);
            host().hint(kFindDivisor);
            return;
        }
        case 2:
            // |k| is the greatest common divisor because the inner coefficients are pairwise
            // coprime.
            line(msg(kGreatestDivisor) + QLatin1Char(' ') + int_text(std::abs(x.k)));
            host().hint(kWhichNumber);
            return;
        case 3:
            host().hide_explanation();
            // k = ±1 has no number to take out, only a sign at most; otherwise msg_param1 is set
            // first so that kTakeOut's text carries k.
            if (x.k == -1 || x.k == 1) {
                line(msg(x.k == -1 ? kTakeOutMinusOne : kNoNumber));
            } else {
                msg_param1 = int_text(x.k);
                line(msg(kTakeOut));
            }
            host().hint(kWhichPower);
            return;
        case 4: {
            Formula f = formula(msg(x.k == 1 ? kOnlyTheLetter : kAlsoTheLetter) + QLatin1Char(' '));
            f << letter_power(v, x.e0) << QLatin1Char(' ') + msg(kOutOfBrackets);
            w.newline(1, f);
            w.write_fitting(f);
            host().hint(kWhatIsLeft);
            return;
        }
        case 5: {
            line(msg(kRestIsEasy));
            Formula f;
            // For example, k = -3, e0 = 2, p = {2, 5}, e = {1, 0} and letter a give "-3a² (2 a +
            // 5)"; k = -1 writes only "- ", and k = 1 writes nothing.
            if (x.k == -1) {
                f << QStringLiteral("- ");
            } else if (x.k != 1) {
                f << int_text(x.k);
            }
            f << letter_power(v, x.e0) << QStringLiteral(" (");
            for (int i = 0; i < x.terms(); ++i)
                f << inner_term(x.p[i], x.e[i], v, i == 0);
            f << QStringLiteral(")");
            w.newline(1, f);
            w.write_fitting(f);
            finish(kDone);
            return;
        }
        default:
            return;
    }
}

}  // namespace cifrala
