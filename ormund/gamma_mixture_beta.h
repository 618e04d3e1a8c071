#pragma once
// Internal to ormund: the incomplete beta function for a shape a so large against the other
// that the beta variable is a gamma variable's tail: X = G_a/(G_a + G_b) <= x exactly where
// G_b >= (y/x)·G_a, so I_x(a, b) = E Q(b, (y/x)·G_a), and G_a/a is 1 within about 1/sqrt(a).

#include <optional>

#include "internal.h"

namespace ormund {

// Both tails of I_x(a, b), x and y = 1 − x given apart, from Q(b, u0) and P(b, u0) at u0 = a·y/x
// (to about 1e-15 of the smaller) and the moments of G_a/a to 1/a²; for a ≥ 4e4·(u0 + b + 1)²,
// where the terms left off are some 1e-14 of the tails. Empty elsewhere.
std::optional<BetaTails> betaTailsByGammaMixture(double a, double b, double x, double y);

}  // namespace ormund
