/*
 * Marks the solution set of an inequality on the first axis. add_solution_set cuts the window at
 * the given break points and tests one midpoint per piece with the caller's predicate. Each piece
 * that holds becomes a thick green segment between two anchors, with a filled or open dot at each
 * inner end. Slots come from a SolutionMarks counter shared with the caller, so the points and
 * segments it placed earlier are kept. quadratic_zeros and the relation helpers supply break
 * points and predicates for callers such as root_inequality_graph.
 */
#include "drawing/graphs/solution_set.h"

#include <algorithm>
#include <cmath>

#include "drawing/graphs/graph_drawing.h"
#include "drawing/graphs/graph_records.h"

namespace cifrala {

namespace {

// There must be `points` free point slots from next_point on, and one free segment slot. For
// example, with next_point 9, two points fit when the maximum is 10.
bool room(const SolutionMarks& m, int points) {
    return m.next_point + points - 1 <= kMaxFigurePoints && m.next_segment <= kMaxFigureSegments;
}

}  // namespace

void add_solution_set(Figure& f, SolutionMarks& marks, std::vector<double> breaks,
                      const std::function<bool(double)>& holds,
                      const std::function<bool(double)>& included) {
    const double lo = f.axes[0].lo, hi = f.axes[0].hi;
    // Breaks that are not finite, or lie on or outside the window's ends, are dropped; a break at
    // an end would leave an empty piece.
    std::erase_if(breaks, [&](double x) { return !std::isfinite(x) || x <= lo || x >= hi; });
    std::sort(breaks.begin(), breaks.end());
    // After sorting, breaks closer than 1e-9 are merged, since std::unique only joins neighbours.
    breaks.erase(std::unique(breaks.begin(), breaks.end(),
                             [](double a, double b) { return std::fabs(a - b) < 1e-9; }),
                 breaks.end());
    std::vector<double> ends{lo};
    ends.insert(ends.end(), breaks.begin(), breaks.end());
    ends.push_back(hi);
    // For example, lo −5, hi 5 and breaks {1, −2} give ends −5, −2, 1, 5, so the pieces are tested
    // at −3.5, −0.5 and 3.
    for (size_t i = 0; i + 1 < ends.size(); ++i) {
        const double a = ends[i], b = ends[i + 1];
        // Once slots run out, this and every later piece are skipped, since the counters only
        // grow.
        if (!holds((a + b) / 2) || !room(marks, 2)) continue;
        const int pa = marks.next_point++, pb = marks.next_point++;
        add_anchor(f, pa, a, 0);
        add_anchor(f, pb, b, 0);
        const int seg = marks.next_segment++;
        add_segment(f, seg, pa, pb);
        f.segments[static_cast<size_t>(seg)].colour = kSolutionGreen;
        f.segments[static_cast<size_t>(seg)].width = 5;
        // An end that belongs to the set is a filled dot, one that does not
        // (a strict inequality, a pole) an open one.
        for (const int p : {pa, pb}) {
            const double x = f.points[static_cast<size_t>(p)].x;
            // An end on the window's edge gets no dot, because the piece goes on past the window.
            if (x == lo || x == hi) continue;
            FigurePoint& dot = f.points[static_cast<size_t>(p)];
            dot.not_drawn = false;
            dot.name = QStringLiteral("·");
            dot.name_shown = false;
            dot.colour = kSolutionGreen;
            dot.dot_size = 4;
            dot.open = !included(x);
        }
    }
}

// Returns real zeros of ax² + bx + c in ascending order. A near-zero a falls back to the linear
// zero, and to none when b is also near zero. A discriminant within 1e-12 of zero gives one double
// root.
std::vector<double> quadratic_zeros(double a, double b, double c) {
    if (std::fabs(a) < 1e-12) {
        if (std::fabs(b) < 1e-12) return {};
        return {-c / b};
    }
    const double d = b * b - 4 * a * c;
    if (d < -1e-12) return {};
    if (d <= 1e-12) return {-b / (2 * a)};
    const double r = std::sqrt(d);
    // The root without cancellation first, the other from the product.
    const double q = -0.5 * (b + std::copysign(r, b));
    double x1 = q / a, x2 = c / q;
    if (x1 > x2) std::swap(x1, x2);
    return {x1, x2};
}

bool relation_holds(int relation, double left, double right) {
    switch (static_cast<Relation>(relation)) {
        case Relation::Less:
            return left < right;
        case Relation::LessOrEqual:
            return left <= right;
        case Relation::Greater:
            return left > right;
        case Relation::GreaterOrEqual:
            return left >= right;
    }
    // Any value outside the four relations gives false.
    return false;
}

bool relation_is_strict(int relation) {
    return relation == static_cast<int>(Relation::Less) ||
           relation == static_cast<int>(Relation::Greater);
}

}  // namespace cifrala
