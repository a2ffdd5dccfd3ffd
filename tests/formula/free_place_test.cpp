// The place of a panel that covers nothing: nearest to where it would go,
// inside its area, clear of every obstacle, or covering the least.
#include <gtest/gtest.h>

#include <random>

#include "formula/display_list.h"
#include "formula/free_place.h"

namespace cifrala {
namespace {

TEST(FreePlace, AnEmptyAreaGivesThePreferredPlaceKeptInside) {
    PlaceRequest r{QRect(0, 0, 1000, 600), QSize(300, 200), QPoint(800, 50), {}};
    EXPECT_EQ(free_place(r), QPoint(700, 50));
    r.preferred = QPoint(-40, 500);
    EXPECT_EQ(free_place(r), QPoint(0, 400));
}

TEST(FreePlace, ThePanelCoversNoObstacleWhereThereIsRoom) {
    // Random lines of text; wherever a place is free, the chosen one is free
    // and inside the area.
    std::mt19937 random(7);
    int free_found = 0;
    for (int round = 0; round < 200; ++round) {
        PlaceRequest r{QRect(0, 0, 1000, 650),
                       QSize(200 + round % 300, 100 + round % 200),
                       QPoint(random() % 1000, random() % 650),
                       {},
                       0};
        const int lines = 1 + round % 12;
        for (int i = 0; i < lines; ++i)
            r.obstacles.emplace_back(10, 10 + 50 * i, 100 + random() % 800, 36);
        const QPoint at = free_place(r);
        const QRect placed(at, r.size);
        EXPECT_TRUE(r.area.contains(placed));
        // A free place exists when some corner of the grid is free.
        bool any_free = false;
        for (int y = 0; y + r.size.height() <= 650 && !any_free; y += 8)
            for (int x = 0; x + r.size.width() <= 1000 && !any_free; x += 8)
                any_free = covered_area(QRect(QPoint(x, y), r.size), r.obstacles) == 0;
        if (any_free) {
            ++free_found;
            EXPECT_EQ(covered_area(placed, r.obstacles), 0) << round;
        }
    }
    EXPECT_GT(free_found, 100);
}

TEST(FreePlace, WithoutAFreePlaceItCoversTheLeast) {
    PlaceRequest r{QRect(0, 0, 400, 300), QSize(200, 200), QPoint(0, 0), {}, 0};
    r.obstacles = {QRect(0, 0, 400, 150), QRect(0, 280, 60, 20)};
    const QRect placed(free_place(r), r.size);
    EXPECT_EQ(covered_area(placed, r.obstacles), 200 * 50);
    EXPECT_FALSE(placed.intersects(r.obstacles[1]));
}

TEST(FreePlace, WithoutAFreePlaceTheNewestLinesStayUncovered) {
    // Five lines across the whole area: the panel covers the oldest ones.
    PlaceRequest r{QRect(0, 0, 400, 500), QSize(200, 220), QPoint(200, 280), {}, 0};
    for (int i = 0; i < 5; ++i)
        r.obstacles.emplace_back(0, 10 + 100 * i, 400, 40);
    const QRect placed(free_place(r), r.size);
    EXPECT_FALSE(placed.intersects(r.obstacles[4]));
    EXPECT_FALSE(placed.intersects(r.obstacles[3]));
}

TEST(FreePlace, DrawnRectsLeaveOutBlankRuns) {
    DisplayList list;
    list.add(DrawnText{
        QStringLiteral("3 + 4"), QPoint(10, 10), 24, Qt::black, false, {}, QRect(10, 10, 80, 30)});
    list.add(DrawnText{
        QStringLiteral("  "), QPoint(90, 10), 24, Qt::black, false, {}, QRect(90, 10, 20, 30)});
    const std::vector<QRect> rects = drawn_rects(list, QPoint(100, 0));
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0], QRect(110, 10, 80, 30));
}

}  // namespace
}  // namespace cifrala
