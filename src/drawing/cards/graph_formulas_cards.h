#pragma once
// The card of the formulas of graphs (topic 33): the graph of the current
// exercise (a line, an exponential function, a sinusoid, a parabola, a root
// function or a hyperbola) with the points the worksheet reads from it.

namespace cifrala {

void register_graph_formulas_cards();

}  // namespace cifrala
