#pragma once
// Where a panel or card can lie without covering what the pupil must read:
// the place nearest to where it would go on an empty area, among the places
// inside an area, where it meets none of the obstacles (what a surface shows,
// the window's controls). When every place covers something, the place that
// covers the least, where what was written later counts for more: the pupil
// is reading the newest lines.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <vector>

namespace cifrala {

class DisplayList;

struct PlaceRequest {
    QRect area;                    // the panel stays wholly inside it
    QSize size;                    // the panel's size
    QPoint preferred;              // its top-left corner on an empty area
    std::vector<QRect> obstacles;  // what it must not cover, in the order it was written
    int gap = 4;                   // the room it keeps around each obstacle
};

QPoint free_place(const PlaceRequest& request);

// The area of `rect` that the obstacles cover (overlaps counted once per obstacle).
long long covered_area(const QRect& rect, const std::vector<QRect>& obstacles);
// The same, each obstacle's share counted (1 + its index) times.
long long weighted_cover(const QRect& rect, const std::vector<QRect>& obstacles);

// The rectangles of what a surface shows (texts, fractions, lines, pictures,
// figures, the hint rows), moved by `offset`.
std::vector<QRect> drawn_rects(const DisplayList& list, QPoint offset = {});

}  // namespace cifrala
