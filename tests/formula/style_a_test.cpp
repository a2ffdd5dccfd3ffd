// Stacked fractions with fixed offsets (style A).
#include <gtest/gtest.h>

#include "canvas_helpers.h"
#include "formula/surface.h"

namespace cifrala {
namespace {

using testing::only_text;
using testing::thin_lines;
using testing::width_at;

class StyleA : public ::testing::Test {
protected:
    StyleA() : s(1014, 678, testing::worksheet_style()) {
        s.clearimage();
        s.cursor = {200, 100};
    }
    Surface s;
};

// With the cursor at (200, 100) the numerator sits 12 above the line (y 88) and the denominator 26
// below it (y 126), both at 24 - 6 = 18 points; the bar lies at y 121, between them.
TEST_F(StyleA, EquallyWideTopAndBottomGetTheWideBarAndBothStartAtX) {
    s.breuk(3, 4);
    const DrawnText top = only_text(s, "3");
    const DrawnText bottom = only_text(s, "4");
    EXPECT_EQ(top.pos, QPoint(200, 100 - 12));
    EXPECT_EQ(bottom.pos, QPoint(200, 100 + 26));
    EXPECT_EQ(top.point_size, 18);  // 24 - 6
    const int w = width_at("3", 18);
    ASSERT_EQ(width_at("4", 18), w);
    const auto bars = thin_lines(s);
    ASSERT_EQ(bars.size(), 1u);
    // Equal widths give the bar one extra pixel on each side: from x - 1 to x + w + 1.
    EXPECT_EQ(bars[0].from, QPoint(199, 121));
    EXPECT_EQ(bars[0].to, QPoint(200 + w + 1, 121));
    // The cursor moves past the fraction's width plus a gap of 5; the font size then returns to
    // the line's 24.
    EXPECT_EQ(s.cursor.x, 200 + w + 5);
    EXPECT_EQ(s.font_size(), 24);
}

// The narrow numerator is moved right by half the width difference, rounded down by integer
// division; e.g. widths 10 over 30 give an offset of 10 and x 210. The bar here is exactly the
// denominator's width, with no extra pixels.
TEST_F(StyleA, NarrowTopIsCentredOverTheBottomAndTheBarIsTheBottomsWidth) {
    s.breuk(1, 128);
    const int wn = width_at("1", 18);
    const int wd = width_at("128", 18);
    EXPECT_EQ(only_text(s, "1").pos, QPoint(200 + (wd - wn) / 2, 88));
    EXPECT_EQ(only_text(s, "128").pos, QPoint(200, 126));
    const auto bars = thin_lines(s);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0].from.x(), 200);
    EXPECT_EQ(bars[0].to.x(), 200 + wd);
    EXPECT_EQ(s.cursor.x, 200 + wd + 5);
}

// A wider numerator starts at the cursor and the denominator is centred under it; the bar again
// gets the extra pixel on each side.
TEST_F(StyleA, WiderTopCentresTheBottomAndWidensTheBar) {
    s.breuk(128, 3);
    const int wn = width_at("128", 18);
    const int wd = width_at("3", 18);
    EXPECT_EQ(only_text(s, "128").pos, QPoint(200, 88));
    EXPECT_EQ(only_text(s, "3").pos, QPoint(200 + (wn - wd) / 2, 126));
    const auto bars = thin_lines(s);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0].from.x(), 199);
    EXPECT_EQ(bars[0].to.x(), 200 + wn + 1);
}

// The sign may sit in either argument; both cases give a full-size minus at the cursor and the
// fraction 5 past its width. Each round clears and resets the cursor itself, because the fixture
// prepares the surface only once per test.
TEST_F(StyleA, NegativeQuotientWritesMinusThenTheAbsoluteFraction) {
    for (auto [a, b] : {std::pair{-3, 4}, std::pair{3, -4}}) {
        s.clearimage();
        s.cursor = {200, 100};
        s.breuk(a, b);
        const DrawnText minus = only_text(s, "-");
        EXPECT_EQ(minus.pos, QPoint(200, 100));
        EXPECT_EQ(minus.point_size, 24);
        const int fraction_x = 200 + width_at("-", 24) + 5;
        EXPECT_EQ(only_text(s, "3").pos, QPoint(fraction_x, 88));
        EXPECT_EQ(only_text(s, "4").pos, QPoint(fraction_x, 126));
    }
}

TEST_F(StyleA, BothNegativeWritesNoSign) {
    s.breuk(-3, -4);
    EXPECT_TRUE(s.display().find_texts("-").empty());
    EXPECT_EQ(only_text(s, "3").pos, QPoint(200, 88));
    EXPECT_EQ(only_text(s, "4").pos, QPoint(200, 126));
}

// The largest magnitudes must still give exactly one minus and both absolute values' digits.
TEST_F(StyleA, SignOfTheLargestNumbersDoesNotOverflow) {
    s.breuk(-2147483647, 2147483647);
    EXPECT_EQ(s.display().find_texts("-").size(), 1u);
    EXPECT_EQ(s.display().find_texts("2147483647").size(), 2u);
}

// A numerator that is not a plain number, such as -2×2, keeps its hyphen inside the small text.
TEST_F(StyleA, TextFractionHasNoSignHandling) {
    s.breuktxt("-2×2", "3×2");
    EXPECT_TRUE(s.display().find_texts("-").empty());
    EXPECT_EQ(only_text(s, "-2×2").pos.y(), 88);
    EXPECT_EQ(only_text(s, "3×2").pos.y(), 126);
}

// A negative number over a number: its minus in front at the line's size,
// as breuk() writes it, never a small hyphen in the numerator.
TEST_F(StyleA, ANegativeNumberOnTopHasItsMinusInFront) {
    // The minus is split off at 24 points, and only the digits 49 are drawn small in the
    // numerator.
    s.breuktxt("-49", "72");
    const DrawnText minus = only_text(s, "-");
    EXPECT_EQ(minus.point_size, 24);
    EXPECT_EQ(minus.pos, QPoint(200, 100));
    EXPECT_EQ(only_text(s, "49").pos.y(), 88);
    EXPECT_TRUE(s.display().find_texts("-49").empty());
}

// A whole part of 0 draws nothing, so the fraction starts at the cursor itself.
TEST_F(StyleA, MixedNumberWithoutWholePartIsOnlyTheFraction) {
    s.breuk_abc(0, 1, 2);
    EXPECT_TRUE(s.display().find_texts("0").empty());
    EXPECT_EQ(only_text(s, "1").pos, QPoint(200, 88));
    EXPECT_EQ(s.cursor.x, 200 + width_at("1", 18) + 5);
}

// The whole part is drawn at full size at the cursor; the fraction starts 5 past its width.
TEST_F(StyleA, MixedNumberWritesWholePartAndAGapOfFive) {
    s.breuk_abc(2, 1, 3);
    EXPECT_EQ(only_text(s, "2").pos, QPoint(200, 100));
    const int fx = 200 + width_at("2", 24) + 5;
    EXPECT_EQ(only_text(s, "1").pos, QPoint(fx, 88));
    EXPECT_EQ(only_text(s, "3").pos, QPoint(fx, 126));
}

// Checks the raster as well as the display list: the middle of the bar's row is black, while row
// 150, below the fraction, still shows the cleared colour (0, 255, 255).
TEST_F(StyleA, BarIsDrawnInThePicture) {
    s.breuk(3, 4);
    const QColor bar = s.image().pixelColor(200 + width_at("3", 18) / 2, 121);
    EXPECT_EQ(bar, QColor(Qt::black));
    EXPECT_EQ(s.image().pixelColor(200 + width_at("3", 18) / 2, 150), QColor(0, 255, 255));
}

}  // namespace
}  // namespace cifrala
