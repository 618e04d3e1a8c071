#pragma once
// Internal to ormund: the lower tail of the non-central t where t and delta have opposite signs.

#include <optional>

namespace ormund {

// P(T <= −u) for u > 0 and delta > 0, T = (Z + delta)/sqrt(V/df): a value below Φ(−delta) with
// its relative accuracy (about 1e-13). Empty if the quadrature does not settle.
std::optional<double> nctOppositeTail(double u, double df, double delta);

}  // namespace ormund
