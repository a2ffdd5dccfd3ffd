#pragma once
// The graph of the domain-and-range topic (topic 39): the root function with
// its start point R, or the hyperbola with its asymptotes and centre C; the
// domain (blue) on the first axis once the worksheet has written it, the
// range (green) on the second likewise.
namespace cifrala {

void register_domain_range_cards();

}  // namespace cifrala
