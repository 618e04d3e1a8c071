/*
 * Formats normal quantiles for display, replacing the plain number with a bound when probnormi
 * returns exactly one of its end values.
 */
#include "kelvor/distributions/normal_quantile_texts.h"

#include <cstdio>

#include "kelvor/fields/number_texts.h"
#include "ormund.h"

namespace kelvor {

namespace {
// probnormi's exact answers for p within 1e-6 of either end.
constexpr double kLowerEnd = -5.0;
constexpr double kUpperEnd = 5.0;
}  // namespace

std::string StandardNormalQuantileText(double p) {
    const double z = probnormi(p);
    if (z == kLowerEnd) return "<=-5.0";
    if (z == kUpperEnd) return ">=5.0";
    return FormatDouble(7, 4, z);
}

std::string NormalQuantileText(double p, double mean, double sd) {
    const double z = probnormi(p);
    // The end tests use z, not x: mean 100 and sd 15 at the lower end give x = 25, shown as "<=
    // 25.0000".
    const double x = z * sd + mean;
    if (z == kLowerEnd) return BoundText("<=", x);
    if (z == kUpperEnd) return BoundText(">=", x);
    return FormatDouble(7, 3, x);
}

std::string BoundText(const char *sign, double x) {
    char buffer[kResultBufferSize] = {};
    const int n = std::snprintf(buffer, sizeof buffer, "%s%8.4f", sign, x);
    // snprintf returns the length it needed, so 1e40 is caught here and rewritten as 1.0000e+40.
    if (n < 0 || n >= static_cast<int>(sizeof buffer)) std::snprintf(buffer, sizeof buffer, "%s%8.4e", sign, x);
    return buffer;
}

}  // namespace kelvor
