#include "kelvor/tests/variance_ratio.h"

#include "kelvor/tests/library_calls.h"

#include <algorithm>

namespace kelvor {

// P(F > f) + P(F' < 1/f) with the degrees of freedom swapped: the same tail twice, and for f
// near 1 with unequal degrees of freedom above 1 before it is cut back.
VarianceRatio VarianceRatioTest(double s1, double n1, double s2, double n2) {
    VarianceRatio r = s1 >= s2 ? VarianceRatio{s1 * s1 / (s2 * s2), n1 - 1.0, n2 - 1.0, std::nullopt}
                               : VarianceRatio{s2 * s2 / (s1 * s1), n2 - 1.0, n1 - 1.0, std::nullopt};
    const std::optional<double> upper = FBelow(r.f, r.df1, r.df2);
    const std::optional<double> lower = FBelow(1.0 / r.f, r.df2, r.df1);
    if (upper && lower) r.p = std::clamp((1.0 - *upper) + *lower, 0.0, 1.0);
    return r;
}

}  // namespace kelvor
