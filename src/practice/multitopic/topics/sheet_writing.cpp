/*
 * Builds the text of signed terms and x-terms, and writes formulas, subscripts and coloured text
 * at a Surface's cursor, each moving the cursor past what it wrote. Both the font colour and the
 * font size are put back afterwards.
 */
#include "practice/multitopic/topics/sheet_writing.h"

#include <cstdlib>

#include "formula/surface.h"
#include "formula/symbol_font.h"
#include "practice/multitopic/formula_writer.h"

namespace cifrala {

namespace {

// A subscript is this much smaller than the line and starts this far below
// the line's top.
constexpr int kSubscriptShrink = 7;
constexpr int kSubscriptDrop = 11;

}  // namespace

// -5 gives " - 5" and 4 gives " + 4", so the result can follow an earlier term directly.
QString added_term(long long v) {
    if (v == 0) return {};
    return (v < 0 ? QStringLiteral(" - ") : QStringLiteral(" + ")) + int_text(std::llabs(v));
}

// -3 gives "(-3)" and 3 gives "3".
QString bracketed_if_negative(long long v) {
    return v < 0 ? QLatin1Char('(') + int_text(v) + QLatin1Char(')') : int_text(v);
}

QString symbol(int code) {
    return symbol_character(code);
}

// Only ±1 drop the number. Every other value, 0 included, is written in front of x, e.g. 3 gives
// "3x".
QString x_term(long long coefficient) {
    if (coefficient == 1) return QStringLiteral("x");
    if (coefficient == -1) return QStringLiteral("-x");
    return int_text(coefficient) + QLatin1Char('x');
}

// -1 gives " - x" and 3 gives " + 3x". The sign is always spaced out, so the term follows an
// earlier one.
QString added_x_term(long long coefficient) {
    if (coefficient == 0) return {};
    const long long c = std::llabs(coefficient);
    return (coefficient < 0 ? QStringLiteral(" - ") : QStringLiteral(" + ")) +
           (c == 1 ? QString() : int_text(c)) + QLatin1Char('x');
}

void write_formula(Surface& s, const Formula& f) {
    FormulaWriter(s).write_fitting(f);
}

void line_break(Surface& s, double f) {
    FormulaWriter(s).newline(f, Formula{});
}

// The font shrinks by kSubscriptShrink and the text is drawn kSubscriptDrop below the cursor's y.
// The font is then restored by the amount actually applied.
void write_subscript(Surface& s, const QString& text) {
    const int applied = s.shrink_font(kSubscriptShrink);
    s.text_at(s.cursor.x, s.cursor.y + kSubscriptDrop, text);
    s.cursor.x += s.text_width(text);
    s.restore_font(applied);
}

// my_textout writes at the cursor. Only the font colour is swapped and restored; the pen colour
// stays untouched.
void write_in_colour(Surface& s, const QString& text, const QColor& colour) {
    const QColor was = s.font_colour();
    s.set_font_colour(colour);
    s.my_textout(text);
    s.set_font_colour(was);
}

}  // namespace cifrala
