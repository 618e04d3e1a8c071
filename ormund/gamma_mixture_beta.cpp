// The incomplete beta function for one huge shape, as an expectation over a gamma variable.
#include "gamma_mixture_beta.h"

#include <algorithm>
#include <cmath>

#include "poisson_weights.h"

namespace {

// (u0 + b + 1)/sqrt(a) at most: the expansion in the moments of G_a/a moves u by about u/sqrt(a)
// on the scale of the tails' logarithmic slopes, 1 + (b − 1)/u, and leaves about the sixth power
// of that, some 1e-14.
constexpr double kMaxSpread = 5e-3;
// The gamma tails' series and fraction stop at this relative change, within this many steps.
constexpr double kTolerance = 1e-16;
constexpr int kMaxSteps = 100000;
// Below this the fraction's denominators are taken as this (the modified Lentz method).
constexpr double kTiny = 1e-300;

// P(b, u) and Q(b, u) to about 1e-15 of the smaller: the series of P below u = b + 1, the
// continued fraction of Q (modified Lentz) above, each times the Poisson weight
// π(b; u) = u^b e^−u/Γ(b + 1) in saddle-point form. Empty if neither settles.
std::optional<ormund::BetaTails> gammaTails(double b, double u) {
    const double weight = std::exp(ormund::logPoissonWeight(b, u));
    if (u < b + 1.0) {
        double term = 1.0, sum = 1.0;
        for (int n = 1;; ++n) {
            if (n > kMaxSteps) return std::nullopt;
            term *= u / (b + n);
            sum += term;
            if (term < kTolerance * sum) break;
        }
        const double p = weight * sum;
        return ormund::BetaTails{p, 1.0 - p};
    }
    // Q(b, u) = (u^b e^−u/Γ(b)) / (u + 1 − b − 1(1 − b)/(u + 3 − b − 2(2 − b)/(u + 5 − b − ...)))
    double bn = u + 1.0 - b, c = 1.0 / kTiny, d = 1.0 / bn, h = d;
    for (int i = 1;; ++i) {
        if (i > kMaxSteps) return std::nullopt;
        const double an = -i * (i - b);
        bn += 2.0;
        d = an * d + bn;
        if (std::fabs(d) < kTiny) d = kTiny;
        c = bn + an / c;
        if (std::fabs(c) < kTiny) c = kTiny;
        d = 1.0 / d;
        const double step = d * c;
        h *= step;
        if (std::fabs(step - 1.0) < kTolerance) break;
    }
    const double q = b * weight * h;
    return ormund::BetaTails{1.0 - q, q};
}

}  // namespace

namespace ormund {

// E Q(b, u0 (1 + ε)), ε = G_a/a − 1 with variance 1/a, third cumulant 2/a² and fourth moment
// 3/a² + O(1/a³), is Q + u0² Q''/(2a) + u0³ Q'''/(3a²) + u0⁴ Q''''/(8a²), and Q' = −g, g the gamma
// density u^(b−1) e^−u/Γ(b) = b π(b; u)/u, whose derivatives are g times polynomials in
// c = (b − 1)/u − 1 and (b − 1)/u². The lower tail I_x is that, the upper tail its complement,
// each formed from the smaller of P and Q.
std::optional<BetaTails> betaTailsByGammaMixture(double a, double b, double x, double y) {
    if (!(x > 0.0) || !(y > 0.0) || !(b > 0.0)) return std::nullopt;
    const double u = a * (y / x);
    if (!(u > 0.0) || !(u + b + 1.0 <= kMaxSpread * std::sqrt(a))) return std::nullopt;
    const std::optional<BetaTails> g = gammaTails(b, u);
    if (!g) return std::nullopt;
    const double density = b * std::exp(logPoissonWeight(b, u)) / u;
    const double c = (b - 1.0) / u - 1.0, s = (b - 1.0) / (u * u);
    const double d1 = density * c;
    const double d2 = density * (c * c - s);
    const double d3 = density * (c * c * c - 3.0 * c * s + 2.0 * (b - 1.0) / (u * u * u));
    const double u2 = u * u;
    const double shift = u2 / (2.0 * a) * d1 + u2 * u / (3.0 * a * a) * d2 + u2 * u2 / (8.0 * a * a) * d3;
    // lower = Q − shift, upper = P + shift
    const double lower = g->upper - shift, upper = g->lower + shift;
    return BetaTails{std::clamp(lower, 0.0, 1.0), std::clamp(upper, 0.0, 1.0)};
}

}  // namespace ormund
