/*
 * Makes power-rule exercises, such as products, quotients, sums and roots of powers of letters,
 * and turns them into step-by-step sheet scripts. generate_power_forms picks one of three kinds
 * for the level, and draw_kind draws its numbers within ranges that keep the working neat.
 * power_forms_script sends the exercise to the solver for its kind. Each solver appends one sheet
 * line per step through add, which also sets the hint of the previous step to the rule that leads
 * to the new line. PowerFormsWorker stores the exercise and hands the finished script to
 * SheetScriptWorker::start.
 */
#include "practice/multitopic/topics/power_forms.h"

#include <cstdlib>

#include "formula/surface.h"
#include "practice/multitopic/topics/algebra_hints.h"
#include "practice/multitopic/topics/level_ranges.h"
#include "util/integer_math.h"
#include "util/random.h"

namespace cifrala {

using namespace algebra_hints;

namespace {

// The times sign with a space on each side, written between the factors of a product.
const QString kDotted = QStringLiteral(" ") + kTimes + QStringLiteral(" ");
// The start of every line after the first, so each line reads as a continuation: = ….
const QString kIs = QStringLiteral("= ");

int signed_between(int lo, int hi) {
    const int n = draw_between(lo, hi);
    return random(2) == 1 ? -n : n;
}

QChar draw_letter() {
    static const char letters[] = {'a', 'b', 'p', 'q', 'x', 'y'};
    return QLatin1Char(letters[random(6)]);
}

// c times the letters: the coefficient left out when it is 1, "-" for -1.
Formula monomial(long long c, const Formula& letters) {
    if (c == 0) return formula(QStringLiteral("0"));
    return signed_term(c, letters, true);
}

// For the coefficients of the quotient, which may be proper fractions.
Formula monomial(const Fraction& c, const Formula& letters) {
    if (c.p == 0) return formula(QStringLiteral("0"));
    return signed_term(c, letters, true);
}

// A number as a factor of a product: the first as it is, later ones in
// brackets when negative.
QString factor_text(long long c, bool first) {
    return first ? int_text(c) : bracketed_number(c);
}

// The letter with an exponent written out ("5+2", "4·3").
Formula letter_with(QChar v, const Formula& exponent) {
    // Writes the exponent as text, such as 5+2 or 4·3, so the rule shows before the exponent is
    // worked out.
    Formula f;
    f << QString(v) << power_piece(exponent);
    return f;
}

Formula letter_with(QChar v, const QString& exponent) {
    return letter_with(v, formula(exponent));
}

// The letter to the power p/q in root form: v^(p div q) and the q-th root of
// v^(p mod q).
Formula root_form(QChar v, const Fraction& r) {
    // For 7/2 this gives v³ times the square root of v. Every exponent passed here from roots() is
    // positive and not whole, so the whole-number division and the remainder both stay positive.
    if (r.is_whole()) return letter_power(v, r.p);
    Formula f = letter_power(v, r.p / r.q);
    f << root_piece(letter_power(v, r.p % r.q), r.q);
    return f;
}

// The number c (not 1) and then "·" and the rest; the rest alone for 1 and
// "-" and the rest for -1.
Formula coefficient_times(long long c, const Formula& rest) {
    Formula f;
    if (c == 1) return rest;
    if (c == -1) return formula(QStringLiteral("-"), rest);
    f << int_text(c) << kDotted << rest;
    return f;
}

// Adds a step; the step before it gets the hint that announces it.
void add(SheetScript& s, const Formula& f, int announcing_hint) {
    // Each step starts with hint 0, and that hint is overwritten only when a later step is added,
    // so the last step of a script keeps hint 0.
    if (!s.empty()) s.back().hint = announcing_hint;
    s.push_back({{sheet_line(f)}, 0});
}

void add_line(SheetScript& s, const Formula& rest, int announcing_hint) {
    // Every later step is written as a line that starts with "= ".
    add(s, formula(kIs, rest), announcing_hint);
}

// --- generation ---

PowerFormsExercise draw_kind(PowerKind kind) {
    // Each kind draws its numbers in ranges that keep the working short and the answer neat.
    PowerFormsExercise e;
    e.kind = kind;
    e.v = draw_letter();
    switch (kind) {
        case PowerKind::Product:
        case PowerKind::NegativeExponent:
            e.c1 = signed_between(2, 9);
            e.c2 = draw_between(2, 9);
            e.m = draw_between(1, 6);
            e.n = draw_between(1, 6);
            break;
        case PowerKind::Sum:
            e.c1 = draw_between(2, 9);
            // c2 is redrawn until c1 + c2 is not 0, so the sum never ends in a zero coefficient.
            // One exercise in three gets an exponent n different from m, making the powers unlike.
            do {
                e.c2 = signed_between(2, 9);
            } while (e.c1 + e.c2 == 0);
            e.m = draw_between(1, 6);
            e.n = e.m;
            if (random(3) == 0) {
                e.unlike = true;
                do {
                    e.n = draw_between(1, 6);
                } while (e.n == e.m);
            }
            break;
        case PowerKind::Quotient:
            e.c2 = draw_between(2, 6);
            // c1 is a whole multiple of c2 and n < m, so the quotient has a whole coefficient and
            // a positive exponent. For example, c2 = 3, c1 = 12, m = 5 and n = 2 give 4v³.
            e.c1 = e.c2 * draw_between(2, 6);
            e.m = draw_between(2, 8);
            e.n = draw_between(1, e.m - 1);
            break;
        case PowerKind::PowerOfProduct:
            e.k = draw_between(2, 3);
            // The redraw keeps |c1|^k at most 64. A minus in front of the power is drawn one time
            // in four.
            do {
                e.c1 = signed_between(1, 4);
            } while (int_power(std::abs(e.c1), e.k) > 64);
            e.m = draw_between(2, 5);
            e.outer_minus = random(4) == 0;
            break;
        case PowerKind::TwoLetters: {
            // The two letters are always a matching pair.
            static const char pairs[][2] = {{'a', 'b'}, {'p', 'q'}, {'x', 'y'}};
            const int i = random(3);
            e.v = QLatin1Char(pairs[i][0]);
            e.w = QLatin1Char(pairs[i][1]);
            e.c1 = signed_between(2, 9);
            e.c2 = draw_between(2, 9);
            e.m = draw_between(2, 5);
            e.n = draw_between(2, 5);
            break;
        }
        case PowerKind::PowerAndSum:
            e.c1 = signed_between(2, 5);
            e.c2 = signed_between(2, 3);
            e.m = draw_between(1, 4);
            e.n = draw_between(1, 3);
            // c3 is redrawn until c1·c2² + c3 is not 0, so the final sum of like terms is never 0.
            do {
                e.c3 = signed_between(1, 9);
            } while (e.c1 * e.c2 * e.c2 + e.c3 == 0);
            break;
        case PowerKind::FractionQuotient:
            // c1 is not a multiple of c2, so the coefficient of the quotient is never whole. n
            // differs from m, so the exponent may come out negative.
            do {
                e.c1 = signed_between(2, 12);
                e.c2 = draw_between(2, 9);
            } while (e.c1 % e.c2 == 0);
            e.m = draw_between(1, 7);
            do {
                e.n = draw_between(1, 7);
            } while (e.n == e.m);
            break;
        case PowerKind::Roots:
            e.root = static_cast<RootForm>(random(3));
            switch (e.root) {
                case RootForm::RootTimesPower:
                    // An odd m, from 1 to 7, keeps m/2 from being whole. An odd k, from 3 to 7,
                    // does the same for k/2.
                    e.m = 2 * draw_between(0, 3) + 1;
                    e.n = draw_between(1, 4);
                    break;
                case RootForm::PowerOverCubeRoot:
                    e.n = draw_between(2, 4);
                    e.m = draw_between(1, 2);
                    break;
                case RootForm::PowerOfRoot:
                    e.k = 2 * draw_between(1, 3) + 1;
                    break;
            }
            break;
    }
    return e;
}

// --- the worked solutions ---

void product(SheetScript& s, const PowerFormsExercise& e) {
    const QChar v = e.v;
    Formula f;
    f << monomial(e.c1, letter_power(v, e.m)) << kDotted << monomial(e.c2, letter_power(v, e.n));
    add(s, f, 0);
    Formula gathered;
    gathered << factor_text(e.c1, true) << kDotted << factor_text(e.c2, false) << kDotted
             << letter_power(v, e.m) << kDotted << letter_power(v, e.n);
    add_line(s, gathered, kGatherFactors);
    const long long c = static_cast<long long>(e.c1) * e.c2;
    add_line(s, coefficient_times(c, letter_with(v, QStringLiteral("%1+%2").arg(e.m).arg(e.n))),
             kMultiplyPowers);
    add_line(s, monomial(c, letter_power(v, e.m + e.n)), kWorkOutExponents);
}

void sum(SheetScript& s, const PowerFormsExercise& e) {
    const QChar v = e.v;
    Formula f;
    f << monomial(e.c1, letter_power(v, e.m)) << signed_term(e.c2, letter_power(v, e.n), false);
    add(s, f, 0);
    // Unlike powers cannot be added, so the sheet ends with the blue rule message. The exercise
    // line is given the add-like-powers hint that leads to it.
    if (e.unlike) {
        if (!s.empty()) s.back().hint = kAddLikePowers;
        s.push_back({{message_line(kUnlikePowers, kRuleBlue)}, 0});
        return;
    }
    // For 5v³ - 2v³ the lines are (5 - 2)v³ and then 3v³.
    Formula bracket;
    bracket << int_text(e.c1) << signed_term(e.c2, Formula{}, false);
    add_line(s, bracketed(bracket) << letter_power(v, e.m), kAddLikePowers);
    add_line(s, monomial(e.c1 + e.c2, letter_power(v, e.m)), kWorkOutBracket);
}

void quotient(SheetScript& s, const PowerFormsExercise& e) {
    const QChar v = e.v;
    Formula f;
    f << monomial(e.c1, letter_power(v, e.m)) << QStringLiteral(" : ")
      << bracketed(monomial(e.c2, letter_power(v, e.n)));
    add(s, f, 0);
    Formula gathered;
    gathered << bracketed(formula(int_text(e.c1) + QStringLiteral(" : ") + int_text(e.c2)))
             << kDotted
             << bracketed(letter_power(v, e.m) << QStringLiteral(" : ") << letter_power(v, e.n));
    add_line(s, gathered, kGatherFactors);
    // The coefficient comes out whole for the Quotient kind. For FractionQuotient it is a
    // fraction, written as a number times the power.
    const Fraction c = rational(e.c1, e.c2);
    const QString exponent = QStringLiteral("%1-%2").arg(e.m).arg(e.n);
    if (c.is_whole()) {
        add_line(s, coefficient_times(c.p, letter_with(v, exponent)), kDividePowers);
    } else {
        add_line(s, number(c) << kDotted << letter_with(v, exponent), kDividePowers);
    }
    const int power = e.m - e.n;
    add_line(s, monomial(c, letter_power(v, power)), kWorkOutExponents);
    // A negative exponent is rewritten as a fraction, with the sign in front and the denominator
    // of the coefficient beside the power. For c1 = -7, c2 = 2, m = 1 and n = 4 this gives -7 over
    // 2v³. With n < m, the Quotient kind never reaches this step.
    if (power < 0) {
        Formula bottom;
        bottom << (c.q == 1 ? QString() : int_text(c.q)) << letter_power(v, -power);
        Formula answer;
        if (c.negative()) answer << QStringLiteral("-");
        answer << fraction_piece(formula(int_text(std::abs(c.p))), bottom);
        add_line(s, answer, kNoNegativeExponents);
    }
}

void power_of_product(SheetScript& s, const PowerFormsExercise& e) {
    const QChar v = e.v;
    const QString minus = e.outer_minus ? QStringLiteral("-") : QString();
    Formula f;
    f << minus << bracketed(monomial(e.c1, letter_power(v, e.m)))
      << power_piece(formula(int_text(e.k)));
    add(s, f, 0);
    // The spread line is skipped only for c1 = 1. With a negative c1 its power is bracketed.
    if (e.c1 != 1) {
        Formula spread;
        spread << minus << (e.c1 < 0 ? bracketed_number(e.c1) : int_text(e.c1))
               << power_piece(formula(int_text(e.k))) << kDotted << bracketed(letter_power(v, e.m))
               << power_piece(formula(int_text(e.k)));
        add_line(s, spread, kPowerOfProduct);
    }
    // For c1 = -2, k = 3, m = 4 and a minus in front, c = -(-8) = 8 and the answer is 8v¹².
    const long long c = (e.outer_minus ? -1 : 1) * static_cast<long long>(int_power(e.c1, e.k));
    add_line(
        s,
        coefficient_times(c, letter_with(v, QString::number(e.m) + kTimes + QString::number(e.k))),
        kPowerOfProduct);
    add_line(s, monomial(c, letter_power(v, e.m * e.k)), kWorkOutExponents);
}

void two_letters(SheetScript& s, const PowerFormsExercise& e) {
    // Each factor holds both letters, one of them to the first power, so each exponent grows by
    // exactly 1: v^(m+1) and w^(n+1).
    const QChar v = e.v, w = e.w;
    Formula f;
    f << monomial(e.c1, letter_power(v, e.m) << letter_power(w, 1)) << kDotted
      << monomial(e.c2, letter_power(v, 1) << letter_power(w, e.n));
    add(s, f, 0);
    Formula gathered;
    gathered << factor_text(e.c1, true) << kDotted << factor_text(e.c2, false) << kDotted
             << letter_power(v, e.m) << kDotted << letter_power(v, 1) << kDotted
             << letter_power(w, 1) << kDotted << letter_power(w, e.n);
    add_line(s, gathered, kGatherFactors);
    const long long c = static_cast<long long>(e.c1) * e.c2;
    Formula powers;
    powers << letter_with(v, QStringLiteral("%1+1").arg(e.m)) << kDotted
           << letter_with(w, QStringLiteral("1+%1").arg(e.n));
    add_line(s, coefficient_times(c, powers), kMultiplyPowers);
    add_line(s, monomial(c, letter_power(v, e.m + 1) << letter_power(w, e.n + 1)),
             kWorkOutExponents);
}

void power_and_sum(SheetScript& s, const PowerFormsExercise& e) {
    // The last term c3·v^(m+2n) is carried unchanged through each line until the like powers are
    // added at the end. For c1 = 2, c2 = -3, m = 1, n = 2 and c3 = -5, this gives 18v⁵ - 5v⁵ and
    // then 13v⁵.
    const QChar v = e.v;
    const int top = e.m + 2 * e.n;
    const Formula last = signed_term(e.c3, letter_power(v, top), false);
    const Formula square{power_piece(formula(QStringLiteral("2")))};
    Formula f;
    f << monomial(e.c1, letter_power(v, e.m)) << kDotted
      << bracketed(monomial(e.c2, letter_power(v, e.n))) << square << last;
    add(s, f, 0);
    Formula gathered;
    gathered << factor_text(e.c1, true) << kDotted << bracketed_number(e.c2) << square << kDotted
             << letter_power(v, e.m) << kDotted << bracketed(letter_power(v, e.n)) << square
             << last;
    add_line(s, gathered, kGatherFactors);
    const long long c = static_cast<long long>(e.c1) * e.c2 * e.c2;
    add_line(s,
             coefficient_times(c, letter_with(v, QStringLiteral("%1+%2").arg(e.m).arg(e.n) +
                                                     kTimes + QStringLiteral("2")))
                 << last,
             kMultiplyPowers);
    add_line(s, monomial(c, letter_power(v, top)) << last, kWorkOutExponents);
    add_line(s, monomial(c + e.c3, letter_power(v, top)), kAddLikePowers);
}

void negative_exponent(SheetScript& s, const PowerFormsExercise& e) {
    const QChar v = e.v;
    Formula f;
    f << monomial(e.c1, letter_power(v, -e.m)) << kDotted << monomial(e.c2, letter_power(v, e.n));
    add(s, f, 0);
    Formula gathered;
    gathered << factor_text(e.c1, true) << kDotted << factor_text(e.c2, false) << kDotted
             << letter_power(v, -e.m) << kDotted << letter_power(v, e.n);
    add_line(s, gathered, kGatherFactors);
    const long long c = static_cast<long long>(e.c1) * e.c2;
    add_line(s, coefficient_times(c, letter_with(v, QStringLiteral("-%1+%2").arg(e.m).arg(e.n))),
             kMultiplyPowers);
    const int power = e.n - e.m;
    // For n = m the sheet ends on a whole number, and a positive exponent ends it at the power.
    // Only a negative exponent adds the fraction step.
    if (power == 0) {
        // v^0 = 1: the power is written and then left out.
        Formula zero;
        zero << monomial(c, letter_with(v, QStringLiteral("0"))) << QStringLiteral(" = ")
             << int_text(c);
        add_line(s, zero, kWorkOutExponents);
        return;
    }
    add_line(s, monomial(c, letter_power(v, power)), kWorkOutExponents);
    if (power > 0) return;
    Formula answer;
    if (c < 0) answer << QStringLiteral("-");
    answer << fraction_piece(formula(int_text(std::llabs(c))), letter_power(v, -power));
    add_line(s, answer, kNoNegativeExponents);
}

// Each form is first rewritten with fractional exponents, then the exponents are combined and
// worked out, and the result is rewritten in root form. For the square root of v³ times v, the
// result is 5/2, which becomes v² times the square root of v. For v² divided by the cube root of
// v, the result is 5/3.
void roots(SheetScript& s, const PowerFormsExercise& e) {
    const QChar v = e.v;
    Formula f, as_powers, exponent;
    Fraction result;
    int combine = kMultiplyPowers;
    switch (e.root) {
        case RootForm::RootTimesPower:
            f << root_piece(letter_power(v, e.m)) << kDotted << letter_power(v, e.n);
            as_powers << letter_power(v, rational(e.m, 2)) << kDotted << letter_power(v, e.n);
            exponent << number(rational(e.m, 2)) << QStringLiteral("+") << int_text(e.n);
            result = rational(e.m + 2 * e.n, 2);
            break;
        case RootForm::PowerOverCubeRoot:
            f << letter_power(v, e.n) << QStringLiteral(" : ")
              << root_piece(letter_power(v, e.m), 3);
            as_powers << letter_power(v, e.n) << QStringLiteral(" : ")
                      << letter_power(v, rational(e.m, 3));
            exponent << int_text(e.n) << QStringLiteral("-") << number(rational(e.m, 3));
            result = rational(3 * e.n - e.m, 3);
            combine = kDividePowers;
            break;
        case RootForm::PowerOfRoot:
            f << bracketed(Formula{root_piece(formula(QString(v)))})
              << power_piece(formula(int_text(e.k)));
            as_powers << bracketed(letter_power(v, Fraction{1, 2}))
                      << power_piece(formula(int_text(e.k)));
            exponent << number(Fraction{1, 2}) << kTimes << int_text(e.k);
            result = rational(e.k, 2);
            combine = kPowerOfProduct;
            break;
    }
    add(s, f, 0);
    add_line(s, as_powers, kRootAsPower);
    add_line(s, letter_with(v, exponent), combine);
    add_line(s, letter_power(v, result), kWorkOutExponents);
    // The step back to root form uses the same hint message as the step that removes negative
    // exponents.
    if (!result.is_whole()) add_line(s, root_form(v, result), kNoNegativeExponents);
}

}  // namespace

PowerFormsExercise generate_power_forms(int level) {
    // The clamped level gives a first kind of 1, 4 or 7, and random(3) picks that kind or one of
    // the next two.
    const int first = 1 + 3 * std::clamp(level, 0, 2);
    return draw_kind(static_cast<PowerKind>(first + random(3)));
}

SheetScript power_forms_script(const PowerFormsExercise& e) {
    SheetScript s;
    switch (e.kind) {
        case PowerKind::Product:
            product(s, e);
            break;
        case PowerKind::Sum:
            sum(s, e);
            break;
        case PowerKind::Quotient:
        // Both quotient kinds use one solver, which adds the fraction step only when the exponent
        // comes out negative.
        case PowerKind::FractionQuotient:
            quotient(s, e);
            break;
        case PowerKind::PowerOfProduct:
            power_of_product(s, e);
            break;
        case PowerKind::TwoLetters:
            two_letters(s, e);
            break;
        case PowerKind::PowerAndSum:
            power_and_sum(s, e);
            break;
        case PowerKind::NegativeExponent:
            negative_exponent(s, e);
            break;
        case PowerKind::Roots:
            roots(s, e);
            break;
    }
    return s;
}

void PowerFormsWorker::generate(const TopicChoices& choices) {
    start(generate_power_forms(choices.level));
}

// The exercise is stored before the script built from it is passed to the base class.
void PowerFormsWorker::start(const PowerFormsExercise& e) {
    exercise = e;
    SheetScriptWorker::start(power_forms_script(e));
}

}  // namespace cifrala
