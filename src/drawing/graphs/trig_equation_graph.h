#pragma once
// The graph of a trigonometric equation on [0, 2pi] (teken_sinusoide_grafiek
// for the equations of the multi-topic window): the left-hand side
// a f(b(x - c)) + d with f sin, cos or tan, the right-hand side as a
// horizontal line (or, for sin(px) = cos(qx), the cosine curve), the ends of
// the interval as dashed lines, and the solutions marked A, B, C, ...
#include <QSize>
#include <vector>

#include "drawing/graphs/graph_drawing.h"

namespace cifrala {

struct TrigEquationGraph {
    int function = 0;  // 0 sin, 1 cos, 2 tan
    double a = 1, b = 1, c = 0, d = 0;
    double rhs = 0;
    int p = 0, q = 0;  // p > 0: sin(p x) = cos(q x) instead
    std::vector<double> solutions;
};

// The curve texts of the two sides, as the engine reads them.
QString trig_left_text(const TrigEquationGraph& e);
QString trig_right_text(const TrigEquationGraph& e);

GraphDrawing trig_equation_graph(const TrigEquationGraph& e, QSize size);

}  // namespace cifrala
