/*
 * Builds the style values the division window's surfaces are drawn with. division_style starts
 * from the bold Courier frame row, with or without the chunk method's frame lines, then adds the
 * fraction, superscript and hint settings. word_problem_style reuses division_style(false) and
 * applies the Verdana topic frame on top of it. result_box_style builds the separate result box
 * style from a default SurfaceStyle and shares only the fraction style with the other two.
 */
#include "practice/long_division/division_style.h"

namespace cifrala {

using namespace style_rows;

FrameRow frame_staartdeel(bool chunk_lines) {
    const FontSpec courier{QStringLiteral("Courier new"), 30, true};
    const LineUnit unit{LineUnit::HeightOfW, 0.9};
    // Without chunk lines the row takes the smaller plain_row arguments (10, 5) and gets no frame
    // lines.
    if (!chunk_lines) return plain_row(10, 5, 30, unit, courier);
    FrameRow r = plain_row(30, 10, 30, unit, courier);
    // One vertical and two horizontal lines. The second horizontal sits at from_start(62) here,
    // where the topic frame puts it at from_start(150).
    r.frame.lines = {vertical(10, from_start(10), from_end(70)),
                     horizontal(from_end(70), from_start(10), from_end(10)),
                     horizontal(from_start(62), from_start(10), from_end(10))};
    return r;
}

FrameRow frame_staartdeel_topic(int topic) {
    // Only topic 54 gets the taller line unit factor 1.1. Every other value, 55 included, gets
    // 0.9.
    const double factor = topic == 54 ? 1.1 : 0.9;
    FrameRow r = plain_row(30, 10, 30, LineUnit{LineUnit::HeightOfW, factor},
                           FontSpec{QStringLiteral("Verdana"), 24, false});
    r.frame.lines = {vertical(10, from_start(10), from_end(70)),
                     horizontal(from_end(70), from_start(10), from_end(10)),
                     horizontal(from_start(150), from_start(10), from_end(10))};
    return r;
}

FractionStyleA staartdeel_fraction_style() {
    FractionStyleA s;
    s.sign = FractionStyleA::NoSign;
    s.sign_gap = 0;
    return s;
}

SuperscriptStyle staartdeel_superscript(bool small) {
    // division_style calls this twice: small = true fills superscript_small and small = false
    // fills superscript.
    return small ? SuperscriptStyle{10, -2} : SuperscriptStyle{5, -9};
}

HintStyle staartdeel_hint() {
    return HintStyle{0, 10, 44, 40, false};
}

SurfaceStyle division_style(bool chunk_lines) {
    SurfaceStyle s;
    apply_frame(s, frame_staartdeel(chunk_lines));
    s.fraction = staartdeel_fraction_style();
    s.superscript = staartdeel_superscript(false);
    s.superscript_small = staartdeel_superscript(true);
    s.hint = staartdeel_hint();
    s.shrink_to_fit = true;
    // The lowest hint row reaches the bottom edge; its band is cleared whole.
    s.hint.band_height = s.hint.from_bottom;
    return s;
}

SurfaceStyle word_problem_style(int topic) {
    // Starting from the plain division style carries its fraction, superscript, hint and shrink
    // settings over to the word problems before the topic frame is applied.
    SurfaceStyle s = division_style(false);
    apply_frame(s, frame_staartdeel_topic(topic));
    s.exponent_fraction.unit = 62;
    return s;
}

SurfaceStyle result_box_style() {
    SurfaceStyle s;
    // Sets the font and frame offsets directly instead of going through apply_frame, so none of
    // the frame row values used by the division surface apply here.
    s.font = FontSpec{QStringLiteral("verdana"), 24, false};
    s.frame.start_x = 10;
    s.frame.start_y = 15;
    s.frame.left_margin = 10;
    s.fraction = staartdeel_fraction_style();
    s.textout2_gap = 5;
    return s;
}

}  // namespace cifrala
