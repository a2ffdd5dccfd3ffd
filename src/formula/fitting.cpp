/*
 * Measures a writer by running it with measure_only on and shrink_to_fit off, then reading how far
 * the cursor moved. The cursor and both flags are put back afterwards. write_fitting shrinks the
 * font a point at a time inside one Batch until the text fits or reaches `smallest`, writes for
 * real once, and then restores the font.
 */
#include "formula/fitting.h"

#include "formula/surface.h"

namespace cifrala {

int measured_width(Surface& s, const std::function<void()>& write) {
    const FormulaCursor kept = s.cursor;
    const bool was_measuring = s.measure_only;
    const bool was_shrinking = s.style().shrink_to_fit;
    s.measure_only = true;
    s.style_ref().shrink_to_fit = false;
    write();
    const int width = s.cursor.x - kept.x;
    s.style_ref().shrink_to_fit = was_shrinking;
    s.measure_only = was_measuring;
    // Restoring the cursor lets a second measurement or the real write start from the same place.
    s.cursor = kept;
    return width;
}

bool fits(Surface& s, const std::function<void()>& write, int margin) {
    return s.cursor.x + measured_width(s, write) <= s.width() - margin;
}

void write_fitting(Surface& s, const std::function<void()>& write, int smallest, int margin) {
    Surface::Batch batch(s);
    int applied = 0;
    while (s.font_size() > smallest && !fits(s, write, margin))
        applied += s.shrink_font(1);
    write();
    s.restore_font(applied);
}

}  // namespace cifrala
