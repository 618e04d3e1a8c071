#pragma once
// The exact p-value of a count under p0, and the non-randomised test that goes with it: the test
// that rejects exactly the counts whose p-value is below alpha, so its decision for the observed
// count is the p-value's, and its critical values and size are those of the counts it rejects.
#include "kelvor/tests/null_distribution.h"

namespace kelvor {

// The engine's sides: 0 left-tailed, 1 right-tailed, 2 two-sided.
enum ExactSides : int { kLeftTail = 0, kRightTail = 1, kTwoSided = 2 };

// Left: P(X <= x); right: P(X >= x); two-sided: the mass of the counts no more probable than x.
double pvalue(const NullDistribution &null, double x, int sides);

// The rejected counts are 0..lcv and rcv..n: lcv is -1 when none is rejected on the left, rcv
// n + 1 when none on the right. A left-tailed test keeps rcv at n, a right-tailed one lcv at 0.
struct PValueTest {
    double lcv;
    double rcv;
    double size;
};
PValueTest pvaltest(const NullDistribution &null, double alpha, int sides);

}  // namespace kelvor
