#pragma once
// Internal to ormund: start brackets for the quantile searches of huge non-centralities, where
// every evaluation of the distribution function walks a Poisson mass of many thousands of terms,
// from normal and chi-square approximations of the mixtures. A bracket that misses the root is
// widened by the search as any other; so is none at all.

#include <optional>

namespace ormund {

struct StartBracket {
    double low, high;
};

// The w >= 0 with Φ(−w) = q for 0 < q <= 1/2 by the rational approximation of probnormi
// (Abramowitz and Stegun 26.2.23), to about 4.5e-4.
double tailQuantileGuess(double q);
// The same refined by one Halley step on Φ(−w) − q: to about 1e-10 where Φ(−w) is a normal double.
double tailQuantileRefined(double q);
// Φ^-1(p) for 0 < p < 1, to about 1e-12: the rational approximation of probnormi (without its
// clamp at ±5) refined by Newton's method on the smaller tail.
double normalQuantile(double p);
// The w >= 0 with Φ(−w) = q, for 0 < q <= 1/2, the same way.
double tailQuantileFor(double q);

// The non-central gamma, from its cumulants (n − 1)!·(shape + n·lam)·scale^n, lam = nc/scale,
// by the Cornish–Fisher expansion to its terms in 1/lam; the bracket spans the size of those.
std::optional<StartBracket> gammaQuantileStart(double p, double shape, double scale, double nc);

// The non-central F as A/B with A = X1/df1 about normal (X1 non-central chi-square, relative
// spread sqrt(2 (df1 + 2 nc))/(df1 + nc)) and B = X2/df2 at its (1 − p) point; the bracket spans
// |z| + 2 relative spreads of A about the quotient.
std::optional<StartBracket> fQuantileStart(double p, double df1, double df2, double nc);

// The same for the non-central t above 0, T = (Z + delta)/sqrt(V/df), delta > 0: P(T <= t) = p,
// with p and 1 − p given apart (lower, upper) so that either may be a tiny tail.
std::optional<StartBracket> tQuantileStart(double lower, double upper, double df, double delta);

}  // namespace ormund
