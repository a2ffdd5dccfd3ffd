// The metric window's superscripts, written on another canvas.
#include <gtest/gtest.h>

#include "formula/canvas_helpers.h"
#include "formula/surface.h"
#include "practice/fractions/fractions_style.h"
#include "practice/metric/metric_ladder.h"
#include "practice/metric/metric_style.h"

namespace cifrala {
namespace {

using testing::only_text;
using testing::width_at;

// A surface laid out as the fractions worksheet.
struct FractionsSurface : Surface {
    // Uses the size and style of the fractions worksheet, and calls clearimage() before any test
    // draws on it.
    FractionsSurface() : Surface(1014, 678, breuken_surface_style()) { clearimage(); }
};

TEST(Superscript, OnAnotherCanvasAdvancesThisCursor) {
    FractionsSurface first;
    Surface other(300, 200);
    first.style_ref().superscript = metriek_superscript();
    const int x = first.cursor.x;
    first.in_de_machttxt_at(other, 40, "2", 60);
    // The superscript is drawn on the other canvas at x 40; with 60 as the last argument, the test
    // expects y 53.
    EXPECT_EQ(only_text(other, "2").pos, QPoint(40, 53));
    // Nothing is written on the surface whose style and cursor are used.
    EXPECT_TRUE(first.display().texts().empty());
    // The cursor of the first surface still moves on by the width of "2" at size 14, although the
    // ink went elsewhere.
    EXPECT_EQ(first.cursor.x, x + width_at("2", 14));
}

}  // namespace
}  // namespace cifrala

namespace cifrala {
namespace {

TEST(LadderFactor, NoFactorLabelReachesTheRedArrowsAtTheEnds) {
    // Every step of every quantity: the blue label stays clear of the red
    // arrows at the two ends of the ladder.
    int checked = 0;
    // Three spellings of the digit groups, each run over every ladder pair.
    for (const QString& group :
         {QStringLiteral("0"), QStringLiteral(" 00"), QStringLiteral(" 000")})
        for (int a = 0; a < 7; ++a)
            for (int b = 0; b < 7; ++b) {
                // Skipping a == b leaves 7 × 6 = 42 ordered pairs per group.
                if (a == b) continue;
                // A fresh surface for each pair, so its display holds only this pair's arrows and
                // label.
                Surface ladder(metric_ladder::kImageWidth, metric_ladder::kImageHeight);
                draw_direction_arrows(ladder);
                // The red arrows are read before the label is drawn, so the label cannot be
                // mistaken for one of them.
                const std::vector<DrawnArrow> red = ladder.display().arrows();
                ASSERT_EQ(red.size(), 2u);
                ladder_factor(ladder, a, b, group);
                const std::vector<DrawnText> texts = ladder.display().texts();
                ASSERT_FALSE(texts.empty());
                // The label is the last text drawn, which is what ladder_factor added.
                const QRect label = texts.back().rect;
                for (const DrawnArrow& r : red) {
                    const QRect arrow = bounding_rect(DrawnItem{r});
                    EXPECT_FALSE(label.intersects(arrow))
                        << texts.back().text.toStdString() << " " << a << " " << b;
                }
                EXPECT_GE(label.left(), 0);
                EXPECT_LE(label.right(), metric_ladder::kImageWidth);
                ++checked;
            }
    // 3 groups × 42 pairs = 126; a lower count means an ASSERT ended the loop early.
    EXPECT_EQ(checked, 3 * 42);
}

}  // namespace
}  // namespace cifrala
