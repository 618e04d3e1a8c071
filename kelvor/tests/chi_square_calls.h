#pragma once
// The library's chi-square functions as the r x c table calls them, each probed through its text
// variant: where the library records a failure there is no value, never its failure value 1.0.
#include <optional>

namespace kelvor {

// P(X < x) with df degrees of freedom: probchi.
std::optional<double> ChiSquareBelow(double x, double df);
// The quantile of p: probchii (no value for p = 1, which 1 − alpha becomes for an alpha below 1e-16).
std::optional<double> ChiSquareQuantile(double p, double df);
// P(X < x) of the non-central chi-square with non-centrality nc: ncchi.
std::optional<double> NoncentralChiSquareBelow(double x, double df, double nc);

}  // namespace kelvor
