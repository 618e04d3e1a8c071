#pragma once
// The library's distribution functions as the test dialogs call them. Each call is probed through
// its text variant, so where the library records a failure there is no value, never its failure
// value 1.0 taken for a probability. Where the answer is plain although the library fails, its
// limit is the value instead.
#include <optional>

namespace kelvor {

// Degrees of freedom from which the t distribution is the standard normal to within 1e-10.
inline constexpr double kNormalLimitDf = 1e10;
// A non-centrality this many times beyond the point (and at least this large) leaves no mass on
// the far side of the point.
inline constexpr double kFarBeyond = 1000.0;

// P(Z < z): probnorm.
std::optional<double> NormalBelow(double z);
// The normal quantile of p: probnormi.
std::optional<double> NormalQuantile(double p);
// P(T < t) with df degrees of freedom: probt; where it fails at df from kNormalLimitDf on, and
// for an infinite df, the standard normal's.
std::optional<double> TBelow(double t, double df);
// The t quantile of p: probti; nothing for an infinite df.
std::optional<double> TQuantile(double p, double df);
// P(T < t) of the non-central t: nct; where it fails with delta far beyond t, 0 (delta > 0) or 1;
// nothing for an infinite df.
std::optional<double> NoncentralTBelow(double t, double df, double delta);
// P(F < f): probf; nothing for an infinite df.
std::optional<double> FBelow(double f, double df1, double df2);

}  // namespace kelvor
