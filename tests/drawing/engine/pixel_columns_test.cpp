// A curve is drawn with what its pixel columns can show: a wave of
// thousands of periods costs what its pixels cover, and the reduced line
// reaches as high and as low in every column as the line it came from.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>

#include "drawing/engine/draw_figure.h"
#include "drawing/engine/pixel_columns.h"
#include "drawing/graphs/graph_drawing.h"
#include "support/number_settings_fixture.h"

namespace cifrala::testing {
namespace {

struct Extent {
    double top = INFINITY, bottom = -INFINITY;
};

std::map<double, Extent> extents(const QPolygonF& line) {
    std::map<double, Extent> out;
    for (const QPointF& p : line) {
        Extent& e = out[std::floor(p.x())];
        e.top = std::min(e.top, p.y());
        e.bottom = std::max(e.bottom, p.y());
    }
    return out;
}

TEST(PixelColumns, EveryColumnKeepsItsExtentWithAtMostFourPoints) {
    std::mt19937 gen(38);
    std::uniform_real_distribution<double> step(0.0, 0.3), height(-200.0, 200.0);
    for (int round = 0; round < 50; ++round) {
        QPolygonF line;
        double x = 10 * round;
        for (int i = 0; i < 2000; ++i) {
            line << QPointF(x, height(gen));
            x += step(gen);
        }
        const QPolygonF reduced = reduce_to_pixel_columns(line);
        EXPECT_EQ(reduced.front(), line.front());
        EXPECT_EQ(reduced.back(), line.back());
        // Each kept point is a point of the line, in the line's order.
        qsizetype at = 0;
        for (const QPointF& p : reduced) {
            while (at < line.size() && line[at] != p)
                ++at;
            ASSERT_LT(at, line.size()) << "a point that is not on the line, or out of order";
        }
        const auto before = extents(line);
        const auto after = extents(reduced);
        ASSERT_EQ(before.size(), after.size());
        for (const auto& [column, e] : before) {
            EXPECT_EQ(after.at(column).top, e.top);
            EXPECT_EQ(after.at(column).bottom, e.bottom);
        }
        EXPECT_LE(reduced.size(), 4 * static_cast<qsizetype>(before.size()));
    }
}

class PixelColumnsDrawn : public DefaultNumberSettings {};

TEST_F(PixelColumnsDrawn, AWaveOfThousandsOfPeriodsIsDrawnWithTheColumnsItCovers) {
    number_settings.radians = true;
    Figure f;
    // About 480 periods on 600 pixels: the sampler refines every one of them.
    set_window(f, QSize(600, 450), 0, 3000, -3, 3);
    set_graph(f, 1, curve_text(QStringLiteral("2*sin(x)")), Qt::red);
    Surface s(600, 450);
    draw_figure(f, s);
    ASSERT_FALSE(s.display().curves().empty());
    qsizetype points = 0;
    for (const DrawnCurve& c : s.display().curves()) {
        const double columns =
            std::floor(c.points.back().x()) - std::floor(c.points.front().x()) + 1;
        EXPECT_LE(c.points.size(), 4 * columns);
        points += c.points.size();
    }
    EXPECT_LE(points, 4 * 600);
}

}  // namespace
}  // namespace cifrala::testing
