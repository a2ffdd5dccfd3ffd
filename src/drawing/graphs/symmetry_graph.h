#pragma once
// The graph of a symmetric function (the symmetry card of the multi-topic
// window): a polynomial or a sinusoid with its axis x = p (dashed) or its
// centre B(p, q), a point A that the pupil drags along the curve and its
// image A' in the axis or the centre, both with their coordinates (x as a
// multiple of pi on a pi axis). A moves in small round steps, so that its
// coordinates read as exact values.
#include <QSize>
#include <vector>

#include "drawing/graphs/graph_drawing.h"

namespace cifrala {

struct SymmetryGraph {
    bool point = false;                 // point symmetry (else line symmetry)
    std::vector<double> coefficients;   // c0 + c1 x + ...; empty: the sinusoid below
    double a = 1, b = 1, c = 0, d = 0;  // a sin(b(x - c)) + d (cos with `cosine`)
    bool cosine = false;
    bool pi_labels = false;
    double p = 0, q = 0;
};

QString symmetry_curve_text(const SymmetryGraph& e);
GraphDrawing symmetry_graph(const SymmetryGraph& e, QSize size);

// The points of the graph.
namespace symmetry_points {
enum { kA = 1, kImage = 2, kCentre = 3, kAxisLow = 4, kAxisHigh = 5 };
}

}  // namespace cifrala
