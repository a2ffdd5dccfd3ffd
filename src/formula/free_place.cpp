/*
 * Finds a place for a rectangle of a given size inside an area, where it covers as little as
 * possible of the things already drawn. Obstacles are widened by the gap. The preferred point,
 * clamped into the area, is tried first. If it overlaps, a grid of step kStep is tried, along with
 * the area's edges and places flush against each obstacle. Each candidate is scored by weighted
 * cover, with ties going to the nearest to the preferred point. drawn_rects turns a display list
 * into obstacles.
 */
#include "formula/free_place.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "formula/display_list.h"

namespace cifrala {

namespace {

constexpr int kStep = 8;  // the candidate places lie on a grid of this step

long long distance2(QPoint a, QPoint b) {
    const long long dx = a.x() - b.x(), dy = a.y() - b.y();
    return dx * dx + dy * dy;
}

}  // namespace

long long covered_area(const QRect& rect, const std::vector<QRect>& obstacles) {
    long long total = 0;
    for (const QRect& o : obstacles) {
        const QRect common = rect.intersected(o);
        if (!common.isEmpty()) total += static_cast<long long>(common.width()) * common.height();
    }
    return total;
}

// Later obstacles weigh more: 10 square pixels of overlap costs 10 with the first obstacle and 30
// with the third.
long long weighted_cover(const QRect& rect, const std::vector<QRect>& obstacles) {
    long long total = 0;
    for (size_t i = 0; i < obstacles.size(); ++i) {
        const QRect common = rect.intersected(obstacles[i]);
        if (!common.isEmpty())
            total += static_cast<long long>(common.width()) * common.height() *
                     static_cast<long long>(i + 1);
    }
    return total;
}

QPoint free_place(const PlaceRequest& r) {
    const QRect& area = r.area;
    const int w = r.size.width(), h = r.size.height();
    // right and bottom are the last positions at which the rectangle still fits; if it is wider
    // than the area, right equals the left edge and only one column is tried.
    const int right = area.left() + std::max(0, area.width() - w);
    const int bottom = area.top() + std::max(0, area.height() - h);
    const QPoint preferred(std::clamp(r.preferred.x(), area.left(), right),
                           std::clamp(r.preferred.y(), area.top(), bottom));
    std::vector<QRect> obstacles;
    obstacles.reserve(r.obstacles.size());
    for (const QRect& o : r.obstacles)
        if (!o.isEmpty()) obstacles.push_back(o.adjusted(-r.gap, -r.gap, r.gap, r.gap));

    QPoint best = preferred;
    // Starting at LLONG_MAX makes the first candidate always win.
    long long best_cover = LLONG_MAX, best_distance = LLONG_MAX;
    const auto consider = [&](QPoint at) {
        const long long cover = weighted_cover(QRect(at, r.size), obstacles);
        const long long d = distance2(at, preferred);
        if (cover < best_cover || (cover == best_cover && d < best_distance)) {
            best = at;
            best_cover = cover;
            best_distance = d;
        }
    };
    consider(preferred);
    // A preferred place that covers nothing is taken without searching.
    if (best_cover == 0) return best;
    // The grid, and the edges of the area, so that a corner is always tried.
    std::vector<int> xs, ys;
    for (int x = area.left(); x < right; x += kStep)
        xs.push_back(x);
    xs.push_back(right);
    for (int y = area.top(); y < bottom; y += kStep)
        ys.push_back(y);
    ys.push_back(bottom);
    // Also right beside and right below every obstacle.
    for (const QRect& o : obstacles) {
        // Example: an obstacle with right() 99 adds x = 100, just beside it; x = left() - w puts
        // the rectangle's right edge at the obstacle's left() - 1. A position is kept only if it
        // lies in the allowed range.
        if (o.right() + 1 >= area.left() && o.right() + 1 <= right) xs.push_back(o.right() + 1);
        if (o.left() - w >= area.left() && o.left() - w <= right) xs.push_back(o.left() - w);
        if (o.bottom() + 1 >= area.top() && o.bottom() + 1 <= bottom) ys.push_back(o.bottom() + 1);
        if (o.top() - h >= area.top() && o.top() - h <= bottom) ys.push_back(o.top() - h);
    }
    // Every x is paired with every y, and each pair scans all obstacles.
    for (int y : ys)
        for (int x : xs)
            consider(QPoint(x, y));
    return best;
}

std::vector<QRect> drawn_rects(const DisplayList& list, QPoint offset) {
    std::vector<QRect> out;
    out.reserve(list.size());
    for (const DrawnItem& item : list.items()) {
        QRect r = bounding_rect(item);
        if (const auto* t = std::get_if<DrawnText>(&item)) {
            // A run's trailing blanks cover nothing.
            if (t->text.trimmed().isEmpty()) continue;
        }
        // offset moves the rects into the caller's coordinates.
        if (!r.isEmpty()) out.push_back(r.translated(offset));
    }
    return out;
}

}  // namespace cifrala
