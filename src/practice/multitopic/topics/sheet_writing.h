#pragma once
// Small writing helpers of the function and equation topics of the
// multi-topic window: terms with their signs, symbols of the symbol font,
// subscripts and line breaks that keep clear of what stands above.
#include <QColor>
#include <QString>

#include "practice/multitopic/formula_pieces.h"

namespace cifrala {

class Surface;

// An added term: " + v" or " - |v|"; nothing for 0.
QString added_term(long long v);
// The number written plainly, in brackets when it is negative.
QString bracketed_if_negative(long long v);
// One character of the symbol font (222 the implication arrow, 225 and 241
// the angle brackets, 172 and 174 the arrows left and right, 200 the union
// sign, 187 "approximately").
QString symbol(int code);
// The x-term of a coefficient: "x", "-x" or "3x".
QString x_term(long long coefficient);
// An added x-term: " + x", " - x", " + 3x" or " - 3x"; nothing for 0.
QString added_x_term(long long coefficient);

// Writes a formula at the cursor, smaller when it would pass the right edge.
void write_formula(Surface& s, const Formula& f);
// newline(f), and further down when the next line would come too close to
// what is written above it.
void line_break(Surface& s, double f);
// A subscript after the cursor (the "R" of x with index R); x advances.
void write_subscript(Surface& s, const QString& text);
// Writes a text in a colour; the colour afterwards is what it was.
void write_in_colour(Surface& s, const QString& text, const QColor& colour);

// The colours of the domain (blue) and the range (green) on the worksheet.
inline const QColor kDomainBlue(0, 0, 220);
inline const QColor kRangeGreen(0, 150, 0);
inline const QColor kSignRed(220, 0, 0);

}  // namespace cifrala
