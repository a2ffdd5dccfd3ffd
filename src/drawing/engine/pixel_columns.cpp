/*
 * Walks the polyline once, grouping consecutive points whose x floors to the same integer column,
 * and for each group outputs its first, highest, lowest and last point in line order, without
 * repeating a point.
 */
#include "drawing/engine/pixel_columns.h"

#include <algorithm>
#include <cmath>

namespace cifrala {

QPolygonF reduce_to_pixel_columns(const QPolygonF& line) {
    QPolygonF out;
    const qsizetype n = line.size();
    qsizetype i = 0;
    while (i < n) {
        const double column = std::floor(line[i].x());
        const qsizetype first = i;
        qsizetype top = i, bottom = i, last = i;
        for (++i; i < n && std::floor(line[i].x()) == column; ++i) {
            last = i;
            if (line[i].y() < line[top].y()) top = i;
            if (line[i].y() > line[bottom].y()) bottom = i;
        }
        // The indices are in ascending order (first ≤ min ≤ max ≤ last), so any repeats sit side
        // by side and the check below removes them; a run of one point gives one point.
        const qsizetype keep[4] = {first, std::min(top, bottom), std::max(top, bottom), last};
        qsizetype kept = -1;
        for (const qsizetype k : keep) {
            if (k == kept) continue;
            out.push_back(line[k]);
            kept = k;
        }
    }
    return out;
}

}  // namespace cifrala
