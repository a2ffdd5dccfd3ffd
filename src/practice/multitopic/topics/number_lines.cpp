/*
 * Draws the estimating topic's number lines and the pupil's marks on a Surface, mapping a fraction
 * 0..1 of the line to a pixel x through line_x and back through line_part. Every draw_* function
 * starts with base_line, which clears the surface, so drawing a line wipes earlier marks. The
 * mark_* functions then draw on top of it. Every function here leaves the pen at width 3 in black.
 */
#include "practice/multitopic/topics/number_lines.h"

#include <QPolygon>
#include <cmath>
#include <numbers>

#include "formula/surface.h"

namespace cifrala {

using namespace number_line_geometry;

namespace {

// Green marks a right choice and the number's place, and blue marks the pointer.
const QColor kGreen(0, 160, 0);
const QColor kBlue(0, 0, 220);

// A line fresh on a cleared surface, with `count` + 1 ticks of `length`.
void base_line(Surface& s) {
    // Clearing here is why each draw_* function replaces whatever the surface showed before.
    s.clearimage();
    s.set_pen(3, Qt::black);
    s.line(kEnd, kLineY, s.width() - kEnd, kLineY);
}

void tick(Surface& s, int x, int length, int pen) {
    s.set_pen(pen, Qt::black);
    s.line(x, kLineY, x, kLineY + length);
}

void centred_label(Surface& s, int x, const QString& text) {
    // The text is centred on x, with y = kLineY + 10 = 20, just under the line.
    s.text_at(x - s.text_width(text) / 2, kLineY + 10, text);
}

// An ellipse of 15 x 10 pixels with its left edge at x, its bottom at the
// surface's bottom.
void small_ellipse(Surface& s, int left) {
    // 17 points, with the last one equal to the first, close the polyline into 16 segments. The
    // centre lies 7.5 right of left and 6 above the bottom; radii of 7.5 and 5 make it span
    // left..left + 15 and height - 11..height - 1.
    constexpr int kSegments = 16;
    const double cx = left + 7.5, cy = s.height() - 6.0;
    QPolygon p;
    for (int i = 0; i <= kSegments; ++i) {
        const double a = 2 * std::numbers::pi * i / kSegments;
        p << QPoint(static_cast<int>(std::lround(cx + 7.5 * std::cos(a))),
                    static_cast<int>(std::lround(cy + 5 * std::sin(a))));
    }
    s.polyline(p);
}

}  // namespace

int line_span(const Surface& s) {
    // For example, a width of 440 gives 400.
    return s.width() - 2 * kEnd;
}

int line_x(const Surface& s, double part) {
    // The result is rounded to the nearest pixel. For example, width 440 and part 0.5 give
    // lround(200) + 20 = 220.
    return static_cast<int>(std::lround(part * line_span(s))) + kEnd;
}

double line_part(const Surface& s, int x) {
    // This is the inverse of line_x up to rounding. With width 440, x = 220 gives 0.5 and x = 10
    // gives -0.025.
    return static_cast<double>(x - kEnd) / line_span(s);
}

void draw_tens_line(Surface& s) {
    Surface::Batch batch(s);
    base_line(s);
    for (int i = 0; i <= 10; ++i) {
        const int x = line_x(s, i / 10.0);
        // Tens get short thin ticks (length 5, pen 1); the units and parts lines use length 10 and
        // pen 2.
        tick(s, x, 5, 1);
        centred_label(s, x, int_text(10 * i));
    }
    s.set_pen(3, Qt::black);
}

void draw_units_line(Surface& s, int ten) {
    Surface::Batch batch(s);
    base_line(s);
    for (int i = 0; i <= 10; ++i) {
        const int x = line_x(s, i / 10.0);
        tick(s, x, 10, 2);
        centred_label(s, x, int_text(ten + i));
    }
    s.set_pen(3, Qt::black);
}

void draw_parts_line(Surface& s, int unit, int denominator, bool refined) {
    Surface::Batch batch(s);
    base_line(s);
    for (int i = 0; i <= denominator; ++i)
        if (refined || i == 0 || i == denominator)
            tick(s, line_x(s, static_cast<double>(i) / denominator), 10, 2);
    // Only the two ends are labelled. unit is centred on the left end, while unit + 1 is
    // right-aligned at the right end so it stays inside the surface.
    centred_label(s, kEnd, int_text(unit));
    const QString last = int_text(unit + 1);
    s.text_at(s.width() - kEnd - s.text_width(last), kLineY + 10, last);
    s.set_pen(3, Qt::black);
}

void mark_choice(Surface& s, int first, bool right) {
    Surface::Batch batch(s);
    const QColor colour = right ? kGreen : QColor(Qt::red);
    // For example, first = 3 gives the stretch from part 0.3 to 0.4.
    const int x1 = line_x(s, first / 10.0), x2 = line_x(s, (first + 1) / 10.0);
    const int w = s.width(), h = s.height();
    s.set_pen(2, colour);
    s.line(x1, kLineY, 30, h);
    s.line(x2, kLineY, w - 30, h);
    // An ellipse with left edge 30 is centred at x = 37.5, and one at w - 40 spans w - 40..w - 25,
    // so both sit near the lower ends of the two slanted lines.
    small_ellipse(s, 30);
    small_ellipse(s, w - 40);
    s.set_pen(5, colour);
    // The thick stretch is drawn last, over the black line.
    s.line(x1, kLineY, x2, kLineY);
    s.set_pen(3, Qt::black);
}

void mark_attempt(Surface& s, int x, int attempt) {
    s.set_pen(4, Qt::red);
    // The stroke runs from y = 10 · attempt + 30 up to the line at y = 10. Attempt 1 gives 30
    // pixels and attempt 2 gives 40.
    s.line(x, 10 * attempt + 30, x, kLineY);
    s.set_pen(3, Qt::black);
}

void mark_place(Surface& s, int x) {
    s.set_pen(6, kGreen);
    s.line(x, 30, x, kLineY);
    s.set_pen(3, Qt::black);
}

void mark_pointer(Surface& s, int x, const QString& value) {
    Surface::Batch batch(s);
    s.set_pen(2, kBlue);
    s.line(x, kLineY, x, kLineY + 48);
    const QColor colour = s.font_colour();
    s.set_font_colour(kBlue);
    const int w = s.text_width(value);
    // The value goes 6 pixels right of the stroke unless it would reach the right edge. For
    // example, width 440, x = 420 and text width 30 give 456 ≥ 440, so tx = 384, left of the
    // stroke.
    const int tx = x + 6 + w < s.width() ? x + 6 : x - 6 - w;
    s.text_at(tx, kLineY + 34, value);
    // The font colour is restored so later text keeps the surface's colour.
    s.set_font_colour(colour);
    s.set_pen(3, Qt::black);
}

}  // namespace cifrala
