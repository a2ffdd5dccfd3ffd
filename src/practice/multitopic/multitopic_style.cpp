/*
 * Builds the multi-topic worksheet's SurfaceStyle. The frame row is chosen by the sheet frame and
 * given the topic's font, and applying it to the style sets the frame. The window's fraction,
 * superscript, hint and root-sign settings are then filled in.
 */
#include "practice/multitopic/multitopic_style.h"

namespace cifrala {

using namespace style_rows;

FrameRow frame_diffketting(SheetFrame frame) {
    const LineUnit unit{LineUnit::Stored, 1};
    switch (frame) {
        // Only the lined frame adds ruled lines: two horizontal ones and one vertical, measured
        // from the sheet's start and end.
        case SheetFrame::Lined: {
            FrameRow r = plain_row(100, 10, 100, unit);
            r.frame.lines = {horizontal(from_end(48), from_start(10), from_end(10)),
                             horizontal(from_start(80), from_start(10), from_end(10)),
                             vertical(80, from_start(10), from_end(50))};
            return r;
        }
        case SheetFrame::NumberLine:
            return plain_row(100, 20, 3, unit);
        case SheetFrame::Lower:
            return plain_row(3, 20, 3, unit);
        // Top leaves the switch and falls through to the plain row after it.
        case SheetFrame::Top:
            break;
    }
    return plain_row(3, 15, 3, unit);
}

FractionStyleB diffketting_fraction_style() {
    return FractionStyleB{8, -5, 22, 25, 0, 2, 3, 0};
}

SuperscriptStyle diffketting_superscript_small() {
    return {8, -2};
}

// The band is cleared down to the row's bottom edge (H - k * L): the
// worksheet's large font reaches lower than one line unit.
HintStyle diffketting_hint_row() {
    return HintStyle{0, 10, 43, 43, false};
}

HintStyle diffketting_hint_text() {
    return HintStyle{0, 10, 39, 39, false};
}

HintStyle diffketting_hint() {
    return HintStyle{20, 3, 40, 40, false};
}

SurfaceStyle diffketting_style(SheetFrame frame, int font_size, bool courier) {
    FrameRow row = frame_diffketting(frame);
    // The Courier font is bold and the verdana one is not; the size is the topic's in both.
    row.font = courier ? FontSpec{QStringLiteral("Courier new"), font_size, true}
                       : FontSpec{QStringLiteral("verdana"), font_size, false};
    SurfaceStyle s;
    // row.font is set before this call, so the font reaches the style through the frame row.
    apply_frame(s, row);
    s.fraction_b = diffketting_fraction_style();
    // The large superscript, 5 points smaller and raised 9, is set here directly, while the small
    // one comes from diffketting_superscript_small.
    s.superscript = SuperscriptStyle{5, -9};
    s.superscript_small = diffketting_superscript_small();
    s.hint = diffketting_hint();
    s.exponent_fraction.unit = 0;  // the worksheet's line unit
    s.root_sign.pen_width = 3;
    return s;
}

}  // namespace cifrala
