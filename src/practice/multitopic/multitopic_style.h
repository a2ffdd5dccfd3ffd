#pragma once
// The multi-topic window's typesetting rows.
#include "formula/style_rows.h"
#include "practice/multitopic/topic_table.h"

namespace cifrala {

FrameRow frame_diffketting(SheetFrame frame);
FractionStyleB diffketting_fraction_style();
// in_de_machttxt with small = true (the large one is the long division's).
SuperscriptStyle diffketting_superscript_small();
// gg_toonhint: current size, margin 10, y = H - k * L - 43.
HintStyle diffketting_hint_row();
// gg_toonhinttxt: current size, margin 10, y = H - 39.
HintStyle diffketting_hint_text();
// toonhint: size 20, margin 3, y = H - 40.
HintStyle diffketting_hint();

// The worksheet of a topic: the frame and cursor of its row, "verdana" (or
// "Courier new" bold) of the topic's size, the window's fractions,
// superscripts, hint line and root signs.
SurfaceStyle diffketting_style(SheetFrame frame, int font_size, bool courier);
inline SurfaceStyle diffketting_style(const TopicRow& row) {
    return diffketting_style(row.frame, row.font_size, row.courier);
}

}  // namespace cifrala
