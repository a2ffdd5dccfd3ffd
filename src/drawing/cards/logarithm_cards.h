#pragma once
// The cards of the logarithm topics: the powers and logarithms behind the
// logarithmic equations and inequalities (topic 1), and the rules for
// logarithms with an example for "Logaritmen (2)" (29), "Logaritmen (1)"
// (30), "Groeifuncties (eigenschappen)" (31) and "Schrijf als 10-macht"
// (32).

namespace cifrala {

void register_logarithm_cards();

}  // namespace cifrala
