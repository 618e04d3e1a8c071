#pragma once
// The F test of equal variances of the two-sample t dialog: the larger sample variance over the
// smaller, with their degrees of freedom, and the two-sided p-value as twice the upper tail of
// that ratio, kept within [0, 1].
#include <optional>

namespace kelvor {

struct VarianceRatio {
    double f;
    double df1;  // of the larger variance (group 1's when the two are equal)
    double df2;
    std::optional<double> p;  // nothing where the library fails
};

VarianceRatio VarianceRatioTest(double s1, double n1, double s2, double n2);

}  // namespace kelvor
