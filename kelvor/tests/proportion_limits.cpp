/*
 * Computes both limits of a proportion whatever the sides of the test, leaving the caller to
 * choose which to show, and clamps them to [0, 1] last.
 */
#include "kelvor/tests/proportion_limits.h"

#include <algorithm>
#include <cmath>

namespace kelvor {

ProportionLimits LimitsOfProportion(double p, double n, double crit, bool corrected) {
    const double q = 1.0 - p;
    ProportionLimits limits{0.0, 1.0};
    if (corrected) {
        const double z2 = crit * crit;
        const double a = 2.0 * n * p + z2;
        const double b = 2.0 * (n + z2);
        const double half = 1.0 / (2.0 * n);
        // With p 0.01 and n 10, half is 0.05, so the lower limit keeps its starting 0.
        if (p > half) limits.lower = (a - 1.0 - crit * std::sqrt(z2 - 2.0 - 1.0 / n + 4.0 * p * (n * q + 1.0))) / b;
        if (p < 1.0 - half)
            limits.upper = (a + 1.0 + crit * std::sqrt(z2 + 2.0 - 1.0 / n + 4.0 * p * (n * q - 1.0))) / b;
    } else {
        const double spread = crit * std::sqrt(p * q / n);
        limits.lower = p - spread;
        limits.upper = p + spread;
    }
    limits.lower = std::clamp(limits.lower, 0.0, 1.0);
    limits.upper = std::clamp(limits.upper, 0.0, 1.0);
    return limits;
}

}  // namespace kelvor
