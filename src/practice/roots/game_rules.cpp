/*
 * Implements the rules of the sum game. draw_game_sum fixes the two hidden operators first, then
 * redraws a, b and c until acceptable_result accepts them, which also yields d. judge_game works
 * out the pupil's chosen operators exactly through game_value, using Rational with multiplication
 * and division first, and builds the feedback text from the display helpers. The clock helpers
 * turn level and clock choice into a tick count and a bar colour, and the last two functions build
 * the score lines.
 */
#include "practice/roots/game_rules.h"

#include "practice/roots/roots_texts.h"
#include "text/messages.h"
#include "util/format.h"
#include "util/integer_math.h"
#include "util/number_settings.h"
#include "util/random.h"
#include "util/rational.h"

namespace cifrala {

using namespace game_messages;

// Level 0, and any negative level, gives 12; level 1 gives 24; level 2 or higher gives 36.
int game_range(int level) {
    return level >= 2 ? 36 : level == 1 ? 24 : 12;
}

// The operator pair is packed into one case as op1 * 4 + op2, so operators must lie in 0..3. For
// example 7 : 7 + 3 is case 3 * 4 + 0 = 12: 7 % 7 == 0, so the result is 1 + 3 = 4.
std::optional<int> acceptable_result(int a, int b, int c, int op1, int op2) {
    // Multiplication and division come first.
    switch (op1 * 4 + op2) {
        case kPlus * 4 + kPlus:
            return a + b + c;
        case kPlus * 4 + kMinus:
            if (a + b - c >= 0) return a + b - c;
            break;
        case kPlus * 4 + kTimes:
            if (b >= 2 && c >= 2) return a + b * c;
            break;
        case kPlus * 4 + kDivide:
            // Requiring c >= 2 keeps division by 1 out of the exercises and also keeps b % c from
            // dividing by zero.
            if (c >= 2 && b % c == 0) return a + b / c;
            break;
        case kMinus * 4 + kPlus:
            if (a >= b) return a - b + c;
            break;
        case kMinus * 4 + kMinus:
            if (a - b >= 1 && a - b - c >= 0) return a - b - c;
            break;
        case kMinus * 4 + kTimes:
            if (b >= 2 && c >= 2 && a - b * c >= 0) return a - b * c;
            break;
        case kMinus * 4 + kDivide:
            if (b >= 2 && c >= 2 && b % c == 0 && a - b / c >= 0) return a - b / c;
            break;
        case kTimes * 4 + kPlus:
            if (a >= 2 && b >= 2) return a * b + c;
            break;
        case kTimes * 4 + kMinus:
            if (a >= 2 && b >= 2 && a * b - c >= 0) return a * b - c;
            break;
        case kTimes * 4 + kTimes:
            if (a >= 2 && b >= 2 && c >= 2) return a * b * c;
            break;
        case kTimes * 4 + kDivide:
            if (a >= 2 && b >= 2 && (a * b) % c == 0) return a * b / c;
            break;
        case kDivide * 4 + kPlus:
            if (a >= 2 && b >= 2 && a % b == 0) return a / b + c;
            break;
        case kDivide * 4 + kMinus:
            if (a >= 2 && b >= 2 && a % b == 0 && a / b - c >= 0) return a / b - c;
            break;
        case kDivide * 4 + kTimes:
            if (a >= 2 && b >= 2 && a % b == 0) return a / b * c;
            break;
        case kDivide * 4 + kDivide:
            if (a >= 2 && b >= 2 && a % b == 0 && (a / b) % c == 0) return a / b / c;
            break;
        default:
            break;
    }
    return std::nullopt;
}

GameSum draw_game_sum(int level) {
    GameSum s;
    // The operators are drawn once; the loop redraws only the numbers, each from 1 to range, and
    // ends only when the triple is acceptable for those operators.
    s.op1 = random(4);
    s.op2 = random(4);
    const int range = game_range(level);
    for (;;) {
        s.a = random(range) + 1;
        s.b = random(range) + 1;
        s.c = random(range) + 1;
        if (const std::optional<int> d = acceptable_result(s.a, s.b, s.c, s.op1, s.op2)) {
            s.d = *d;
            return s;
        }
    }
}

namespace {

// The operators as the places show them and as the expression engine reads
// them, in the order of GameOperator.
constexpr const char* kShown[4] = {"+", "-", "x", ":"};
// kRead is used only by game_expression_text; kShown is what the places and the feedback show.
constexpr const char* kRead[4] = {"+", "-", "*", "/"};

bool valid_operator(int op) {
    return op >= kPlus && op <= kDivide;
}

QString engine_operator(int op) {
    return valid_operator(op) ? QString::fromLatin1(kRead[op]) : QString();
}

}  // namespace

QString game_operator_text(int op) {
    return valid_operator(op) ? QString::fromLatin1(kShown[op]) : QString();
}

namespace {

// Decimals of a value that is not whole.
constexpr int kValueDecimals = 3;
constexpr qint64 kDecimalScale = 1000;

// " = 7", " = 0,875" or " ≈ 0,242": exact when the decimals end in time.
QString value_text(const GameValue& v) {
    // The value is exact only when the denominator divides 1000. So 7/8 gives " = 0,875", while
    // 8/33 gives " ≈ 0,242".
    const bool exact = kDecimalScale % v.denominator == 0;
    QString t = QString::number(static_cast<double>(v.numerator) / v.denominator, 'f',
                                v.denominator == 1 ? 0 : kValueDecimals);
    t.replace(QLatin1Char('.'), number_settings.decimal_separator);
    t = strip_trailing_zeros(t);
    return (exact ? QStringLiteral(" = ") : QStringLiteral(" ≈ ")) + t;
}

bool is_product(int op) {
    return op == kTimes || op == kDivide;
}

// Any operator other than +, - and x falls through to division, so callers must validate the
// operator first.
Rational apply(Rational x, int op, Rational y) {
    switch (op) {
        case kPlus:
            return x + y;
        case kMinus:
            return x - y;
        case kTimes:
            return x * y;
        default:
            return x / y;
    }
}

}  // namespace

std::optional<GameValue> game_value(int a, int op1, int b, int op2, int c) {
    // Only a + or - followed by x or : groups as a op1 (b op2 c); every other pair goes left to
    // right. So 8 : 3 : 11 is (8/3)/11 = 8/33, and 2 + 3 x 4 is 2 + 12 = 14.
    if (!valid_operator(op1) || !valid_operator(op2)) return std::nullopt;
    // The numbers of the game are never 0, so no division is by zero.
    if (a == 0 || b == 0 || c == 0) return std::nullopt;
    // Multiplication and division before addition and subtraction, and
    // otherwise from left to right.
    const Rational r = !is_product(op1) && is_product(op2)
                           ? apply(Rational(a), op1, apply(Rational(b), op2, Rational(c)))
                           : apply(apply(Rational(a), op1, Rational(b)), op2, Rational(c));
    return GameValue{r.n, r.d};
}

namespace {

QString spaced(int op) {
    return QLatin1Char(' ') + game_operator_text(op) + QLatin1Char(' ');
}

}  // namespace

// There are no spaces between the parts, and an invalid operator adds nothing, so 7, kDivide, 7,
// kPlus, 3 gives "7/7+3".
QString game_expression_text(int a, int op1, int b, int op2, int c) {
    return int_to_text(a) + engine_operator(op1) + int_to_text(b) + engine_operator(op2) +
           int_to_text(c);
}

QString game_display_text(int a, int op1, int b, int op2, int c) {
    return int_to_text(a) + spaced(op1) + int_to_text(b) + spaced(op2) + int_to_text(c);
}

QString game_solution_text(const GameSum& s) {
    return game_display_text(s.a, s.op1, s.b, s.op2, s.c) + QStringLiteral(" = ") +
           int_to_text(s.d);
}

// The checks run in this order: a time-out, then an unknown operator, then the exact value. Each
// of the first two returns early with right still false.
GameVerdict judge_game(const GameSum& s, int chosen1, int chosen2, bool timed_out) {
    GameVerdict v;
    v.timed_out = timed_out;
    const QString nl = QStringLiteral("\n");
    const QString solution = msg(kSolution) + QLatin1Char(' ') + nl + game_solution_text(s);
    if (timed_out) {
        v.feedback = msg(kTimeUp) + nl + solution;
        return v;
    }
    const QString shown = game_display_text(s.a, chosen1, s.b, chosen2, s.c);
    const std::optional<GameValue> value = game_value(s.a, chosen1, s.b, chosen2, s.c);
    // A place the pupil left empty (kNoOperator) fails valid_operator, so game_value gives nothing
    // and the answer is judged wrong without a value.
    if (!value) {
        v.feedback = msg(kWrong) + nl + solution;
        return v;
    }
    v.value = static_cast<double>(value->numerator) / static_cast<double>(value->denominator);
    // Only an exactly equal result counts: 8 : 3 : 11 is not 0.
    v.right = value->denominator == 1 && value->numerator == s.d;
    if (v.right) {
        v.feedback =
            msg(kRight) + QLatin1Char(' ') + nl + shown + QStringLiteral(" = ") + int_to_text(s.d);
    } else {
        v.feedback = msg(kWrong) + nl + shown + value_text(*value) + nl + solution;
    }
    return v;
}

// For example, level 1 with clock 2 gives 2 * 150 = 300 ticks, which is 30 seconds at 100
// milliseconds a tick. Clock 0 or less gives 0, meaning no clock.
int clock_ticks(int level, int clock) {
    if (clock <= 0) return 0;
    const int level_ticks = level >= 2 ? 200 : level == 1 ? 150 : 100;
    return clock >= 2 ? 2 * level_ticks : level_ticks;
}

QColor clock_colour(int progress, int maximum) {
    // A maximum of 0 or less counts as all time used, so the bar is red. For example, progress 50
    // of 100 gives 0.5, which is magenta.
    const double used = maximum > 0 ? static_cast<double>(progress) / maximum : 1.0;
    if (used <= 0.4) return QColor(0, 128, 0);
    if (used <= 0.6) return QColor(255, 0, 255);
    return QColor(255, 0, 0);
}

QString attempts_text(int attempts) {
    return msg(kAttempts) + QLatin1Char(' ') + int_to_text(attempts);
}

QString correct_text(int correct, int attempts, int percent) {
    QString t = msg(kCorrect) + QLatin1Char(' ') + int_to_text(correct);
    // The percentage is passed in, not worked out here. It is added only once there has been at
    // least one attempt.
    if (attempts > 0) t += QStringLiteral(" ( = ") + int_to_text(percent) + QStringLiteral(" %)");
    return t;
}

}  // namespace cifrala
