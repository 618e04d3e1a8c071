#pragma once
// The exact (Clopper-Pearson) confidence limits of a binomial proportion from x successes in n
// trials: the lower limit is the p where P(X >= x; p) equals the target, the upper the p where
// P(X <= x; p) equals it; 0 for x = 0 and 1 for x = n, where no p gives the target. Each tail is
// monotone in p, so each limit is found by bisection of (0, 1) down to neighbouring doubles.
#include "kelvor/tests/pumped_binomial.h"

namespace kelvor {

struct ConfidenceLimits {
    double lci;
    double uci;
};

// The target is 1 − confcoef, halved for two sides. Left-tailed tests (sides 0) get the lower
// limit only, the upper one being 1; right-tailed tests (sides 1) the upper only, with 0 below.
ConfidenceLimits conflimits(PumpedBinomial &binomial, double x, double confcoef, int sides);

}  // namespace kelvor
