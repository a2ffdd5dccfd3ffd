#pragma once
// The three number lines of the estimating topic, drawn on their surfaces:
// the line from 0 to 100 in tens, one ten of it in units, and one unit of
// that in parts of the denominator. Each line runs from x = 20 to x = W - 20
// at y = 10 (W the surface's width); the marks show the pupil's choices.
#include <QString>

namespace cifrala {

class Surface;

namespace number_line_geometry {
constexpr int kEnd = 20;  // the line starts this far from the left and ends this far from the right
constexpr int kLineY = 10;
}  // namespace number_line_geometry

// The pixels the line spans: W - 40.
int line_span(const Surface& s);
// The x of a fraction `part` (0..1) of the line.
int line_x(const Surface& s, double part);
// The part of the line (0..1) at x; below 0 or above 1 beside the line.
double line_part(const Surface& s, int x);

// 0, 10, ..., 100.
void draw_tens_line(Surface& s);
// ten, ten + 1, ..., ten + 10.
void draw_units_line(Surface& s, int ten);
// unit and unit + 1 with a tick at every part of the denominator when
// `refined`, else only at the ends.
void draw_parts_line(Surface& s, int unit, int denominator, bool refined);

// The choice of the part between tick `first` and tick `first + 1` of ten
// equal parts: lines from its ends towards the lower corners (where the
// next line hangs), small ellipses there, and the chosen part drawn thick;
// green when it holds the number, else red.
void mark_choice(Surface& s, int first, bool right);
// A miss on the finest line: a red stroke from the line down, longer with
// each attempt.
void mark_attempt(Surface& s, int x, int attempt);
// Where the number lies: a green stroke.
void mark_place(Surface& s, int x);
// Where the pupil points with the keys or drags: a blue stroke with the value.
void mark_pointer(Surface& s, int x, const QString& value);

}  // namespace cifrala
