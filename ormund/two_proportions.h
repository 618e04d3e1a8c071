#pragma once
// Internal to ormund: the continuity correction of the two-proportion sample size.

namespace ormund {

// nbase (1 + sqrt(1 + 4/(d nbase)))^2 / 4 for the uncorrected size nbase and difference d > 0.
double continuityCorrectedSize(double nbase, double d);

}  // namespace ormund
