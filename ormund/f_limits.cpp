// The F distribution with one of its degrees of freedom infinite: there the χ² with infinitely
// many degrees of freedom over their number is the constant 1, so F is χ²(df1, nc)/df1 for
// df2 = ∞ and df2/χ²(df2) for df1 = ∞ (a finite non-centrality adds only nc/df1 → 0 to the
// numerator's mean of 1).
#include <cmath>

#include "internal.h"
#include "ormund.h"
#include "root_search.h"

namespace ormund {

bool fLimitDefined(double df1, double df2, double nc) {
    return std::isinf(df1) != std::isinf(df2) && std::isfinite(nc);
}

double fLimit(double f, double df1, double df2, double nc) {
    if (std::isinf(df2)) return nc == 0.0 ? gammp(df1 * f, 0.5 * df1, 2.0) : ncgamma(df1 * f, 0.5 * df1, 2.0, nc);
    return gammaUpperTail(df2 / f, 0.5 * df2, 2.0);
}

// P(F <= f) = p: the χ² quantile at p over df1, or df2 over the one at 1 − p (the upper tail of
// df2/f); 1.0 after the chi-square quantile's failure, its message recorded.
double fLimitQuantile(double p, double df1, double df2, double nc) {
    double x = 0.0;
    if (std::isinf(df2)) return recordsFailure([&] { return ncchii(p, df1, nc); }, x) ? 1.0 : x / df1;
    return recordsFailure([&] { return probchii(1.0 - p, df2); }, x) ? 1.0 : df2 / x;
}

}  // namespace ormund
