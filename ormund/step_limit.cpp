// The step limit of the incomplete gamma and beta kernels.
#include <algorithm>
#include <cmath>

#include "internal.h"

namespace {
// Enough for every shape up to about 40 (the classic fixed limit).
constexpr double kBaseSteps = 100.0;
// Near its mean the series needs about 5.5·sqrt(a) terms at a = 100, falling slowly to 4·sqrt(a)
// at a = 1e6; the fractions need fewer.
constexpr double kStepsPerRootShape = 6.0;
// Shapes this large (about 2.8e10) have lost their digits to the prefactor long before.
constexpr double kMostSteps = 1e6;
}  // namespace

namespace ormund {

// 100 + 6·sqrt(shape), at most a million: at least the classic 100, so every input that
// converged within 100 steps takes the very same steps.
int stepLimit(double shape) {
    const double extra = shape > 0.0 ? kStepsPerRootShape * std::sqrt(shape) : 0.0;
    return static_cast<int>(std::min(kBaseSteps + std::ceil(extra), kMostSteps));
}

}  // namespace ormund
