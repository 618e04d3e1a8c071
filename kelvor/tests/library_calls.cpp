#include "kelvor/tests/library_calls.h"

#include "kelvor/fields/text_variant_call.h"
#include "ormund.h"

#include <algorithm>
#include <cmath>

namespace kelvor {
namespace {

// The library answers for an infinite number of degrees of freedom without recording a failure,
// but its answers there are no values of the distribution (probt(t, inf) is 1/2): such a call is
// not made.
bool Finite(double df) { return std::isfinite(df); }

}  // namespace

std::optional<double> NormalBelow(double z) { return CallProbed(probnorm, Probnorm, z); }

std::optional<double> NormalQuantile(double p) { return CallProbed(probnormi, Probnormi, p); }

// P(T < t) differs from P(Z < t) by less than 1/df, whatever t.
std::optional<double> TBelow(double t, double df) {
    if (std::isinf(df) && df > 0.0) return NormalBelow(t);
    if (const std::optional<double> p = CallProbed(probt, Probt, t, df)) return p;
    if (df >= kNormalLimitDf && !std::isnan(t)) return NormalBelow(t);
    return std::nullopt;
}

std::optional<double> TQuantile(double p, double df) {
    if (!Finite(df)) return std::nullopt;
    return CallProbed(probti, Probti, p, df);
}

// For delta > 0 and t < delta / kFarBeyond, P(T < t) is at most P(Z < -delta/2) plus the chance
// that a chi-square over its degrees of freedom exceeds (delta / 2t)^2: both below the least double
// once delta is kFarBeyond or more. A negative delta is the mirror image.
std::optional<double> NoncentralTBelow(double t, double df, double delta) {
    if (!Finite(df)) return std::nullopt;
    if (const std::optional<double> p = CallProbed(nct, Nct, t, df, delta)) return p;
    if (std::fabs(delta) >= kFarBeyond * std::max(std::fabs(t), 1.0) && df > 0.0) return delta > 0.0 ? 0.0 : 1.0;
    return std::nullopt;
}

std::optional<double> FBelow(double f, double df1, double df2) {
    if (!Finite(df1) || !Finite(df2)) return std::nullopt;
    return CallProbed(probf, Probf, f, df1, df2);
}

}  // namespace kelvor
