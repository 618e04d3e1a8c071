#pragma once
// Internal to ormund: both tails of the incomplete gamma function for large shapes near the mean.

#include <optional>

namespace ormund {

struct GammaTails {
    double lower;  // P(a, x)
    double upper;  // Q(a, x) = 1 − P(a, x)
};

// P(a, x) and Q(a, x) by the uniform asymptotic expansion, each to a relative 1e-13 or better,
// for finite a >= 100 and x where |η| <= 0.3 (x from about 0.66·a to 1.47·a); empty elsewhere.
std::optional<GammaTails> gammaUniformTails(double a, double x);

}  // namespace ormund
