#pragma once
// The distribution functions the goodness-of-fit engine calls, each probed through the library's
// text variant, so where the library records a failure there is no value, never its failure value
// 1.0 taken for a probability; nor is a value that is not a number.
#include <optional>

namespace kelvor::fit_library {

// Bin values of the negative binomial fit up to this are summed term by term; beyond it the
// incomplete beta form is used, whose work does not grow with the bin value.
inline constexpr double kMostSummedNegBinTerms = 1e4;

// P(χ² <= x) with df degrees of freedom: probchi.
std::optional<double> ChiSquareBelow(double x, double df);
// The chi-square quantile of p: probchii.
std::optional<double> ChiSquareQuantile(double p, double df);
// P(χ² <= x) of the non-central chi-square: ncchi.
std::optional<double> NoncentralChiSquareBelow(double x, double df, double nc);

// P(Z <= z): probnorm.
std::optional<double> NormalBelow(double z);
// The gamma distribution function at x: ncgamma with no non-centrality.
std::optional<double> GammaBelow(double x, double shape, double scale);
// P(X <= x) for X binomial with n trials: its probability at x, and below it the incomplete beta
// function betai(x, n − x + 1, p) = P(X >= x), so F(x) = 1 − P(X >= x) + P(X = x).
std::optional<double> BinomialBelow(double x, double n, double p);
// P(X <= x) for X Poisson with mean lambda: 1 − gammp(lambda, x + 1, 1), probed through the
// chi-square distribution with 2x + 2 degrees of freedom at 2·lambda, the very same gamma call.
std::optional<double> PoissonBelow(double x, double lambda);
// P(X <= x) for X the failures before the r-th success: the sum of the probabilities of 0 to x,
// or, beyond kMostSummedNegBinTerms, the incomplete beta function betai(r, x + 1, p).
std::optional<double> NegBinomialBelow(double x, double r, double p);

}  // namespace kelvor::fit_library
