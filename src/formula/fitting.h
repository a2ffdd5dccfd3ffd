#pragma once
// Measuring what a writer would put at a surface's Formula cursor, and
// writing it a point smaller at a time where it would pass the right edge.
// `write` is any sequence of writing operations (texts, fractions, powers,
// roots); while it is measured nothing is drawn or recorded, and texts are
// measured at their full size even on a surface that shrinks a text at the
// edge.
#include <functional>

namespace cifrala {

class Surface;

// How far `write` would move the cursor to the right; the cursor stays.
int measured_width(Surface& s, const std::function<void()>& write);
// `write` ends at least `margin` pixels before the right edge.
bool fits(Surface& s, const std::function<void()>& write, int margin);
// Writes `write` in the current font or, where it would not fit, in the
// largest smaller one (down to `smallest` points) in which it does; the
// font size afterwards is what it was.
void write_fitting(Surface& s, const std::function<void()>& write, int smallest, int margin);

}  // namespace cifrala
