/*
 * Registers the painter of explanation card 8, which reads the integers "sheet", "a", "b" and "c"
 * from the request's exercise map. When c is 0 it draws the general rule for an absolute value
 * equal to a number. Otherwise it writes the definition applied to |ax + b|, and from sheet 2 on
 * it adds the two cases, each with its boundary -b/a as a reduced fraction. The caller's font size
 * is saved before drawing and put back afterwards.
 */
#include "drawing/cards/absolute_value_cards.h"

#include <cstdlib>

#include "drawing/cards/explanation_cards.h"
#include "drawing/explanation/tekening_form.h"
#include "formula/symbol_font.h"
#include "text/messages.h"
#include "util/integer_math.h"

namespace cifrala {

namespace {

constexpr int kWidth = 420, kHeight = 300;
constexpr int kConditionColumn = 190;
constexpr int kDefinition = 1640;
constexpr int kRuleForPositive = 1641;
constexpr int kIf = -56;
constexpr int kOr = -57;
constexpr int kArrowRight = 174;
constexpr int kFontSize = 16;

QString number_text(long long v) {
    return int_text(v);
}

// Coefficients 1 and -1 give "x" and "-x", so no "1x" appears; 3 gives "3x".
QString x_term(long long c) {
    if (c == 1) return QStringLiteral("x");
    if (c == -1) return QStringLiteral("-x");
    return number_text(c) + QLatin1Char('x');
}

// A constant term with its own sign: 0 gives nothing, -5 gives " - 5" and 4 gives " + 4".
QString added(long long v) {
    if (v == 0) return {};
    return (v < 0 ? QStringLiteral(" - ") : QStringLiteral(" + ")) + number_text(std::llabs(v));
}

// The condition "als  x ≥ " of the first case (a > 0) and the others.
QString condition(int a, int which) {
    // ax + b ≥ 0 means x ≥ -b/a when a > 0 but x ≤ -b/a when a < 0, so the first case gets ≥
    // exactly when a is positive and the second case exactly when a is negative.
    const bool at_least = (which == 1) == (a > 0);
    return msg(kIf) + QStringLiteral("  x ") +
           (at_least ? QStringLiteral("≥ ") : QStringLiteral("≤ "));
}

// At the condition column: the condition and the boundary J/K.
void condition_with_boundary(TtekeningForm& w, int a, int which, int j, int k) {
    Surface& s = w.surface();
    s.cursor.x = kConditionColumn;
    w.my_textout_2(condition(a, which));
    // A whole boundary is written as a number; otherwise breuk draws a stacked fraction and its
    // return value becomes the cursor's x, so the text continues after it.
    if (k == 1) {
        w.my_textout_2(number_text(j));
    } else {
        s.cursor.x = w.breuk(j, k);
    }
}

void paint_cases(TtekeningForm& w, int a, int b, int stage) {
    const QString e = x_term(a) + added(b);
    const QString bars = QStringLiteral("  | ") + e + QStringLiteral(" | = ");
    w.my_textout_2(msg(kDefinition));
    w.newline();
    w.my_textout_2(bars);
    w.newline();
    w.my_textout_2(QStringLiteral("    ") + e + QStringLiteral("      ") + msg(kIf) +
                   QLatin1Char(' ') + e + QStringLiteral(" ≥ 0"));
    w.newline();
    w.my_textout_2(QStringLiteral("  -(") + e + QStringLiteral(")    ") + msg(kIf) +
                   QLatin1Char(' ') + e + QStringLiteral(" ≤ 0"));
    if (stage < 2) return;
    // The boundary -b/a as J/K with K > 0.
    int j = b, k = -a;
    const int g = gcd(j, k);
    if (g > 1) {
        j /= g;
        k /= g;
    }
    // Keeps the denominator positive, so any minus sign sits on the numerator.
    if (k < 0) {
        j = -j;
        k = -k;
    }
    w.newline(1.5);
    w.my_textout_2(bars);
    w.newline();
    w.my_textout_2(QStringLiteral("    ") + e);
    condition_with_boundary(w, a, 1, j, k);
    // A stacked fraction is taller than a line, so the second case needs more room.
    w.newline(k != 1 ? 1.6 : 1.0);
    // The second case shows -(ax + b) already worked out: a = 2, b = -3 gives "-2x + 3".
    w.my_textout_2(QStringLiteral("   ") + x_term(-a) + added(-b));
    condition_with_boundary(w, a, 2, j, k);
}

void paint_rule(TtekeningForm& w) {
    const QString gap = QStringLiteral("   ");
    w.my_textout_2(msg(kDefinition));
    w.newline();
    w.my_textout_2(QStringLiteral("  ") + msg(kRuleForPositive));
    w.newline();
    w.my_textout_2(QStringLiteral("  | x | = c    ") + symbol_character(kArrowRight));
    w.newline();
    w.my_textout_2(QStringLiteral(" x = c") + gap + msg(kOr) + gap + QStringLiteral("x = -c"));
}

void paint_absolute_value(TtekeningForm& w, const CardRequest& r) {
    w.init(kWidth, kHeight);
    Surface& s = w.surface();
    s.set_pen(3, Qt::black);
    // Without a sheet, or with a = 0, the card stays empty after init.
    const int stage = r.exercise.value(QStringLiteral("sheet")).toInt();
    const int a = r.exercise.value(QStringLiteral("a")).toInt();
    if (stage < 1 || a == 0) return;
    // The sheet's own size; the window's size again for the cards after it.
    const int size = s.font_size();
    s.set_font_size(kFontSize);
    if (r.exercise.value(QStringLiteral("c")).toInt() == 0) {
        paint_rule(w);
    } else {
        paint_cases(w, a, r.exercise.value(QStringLiteral("b")).toInt(), stage);
    }
    s.set_font_size(size);
}

}  // namespace

void register_absolute_value_cards() {
    // Only the painter is given, so the card uses the registry's default placement.
    register_explanation_card(8, {paint_absolute_value});
}

}  // namespace cifrala
