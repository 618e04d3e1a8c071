#include "console/sablet/hypergeometric.h"

#include <cmath>
#include <limits>

namespace sablet {

// The three log-gamma values of a coefficient grow as n ln n while their difference stays small:
// with n up to a few million the double sums keep the log-probabilities to about 1e-8, well inside
// the tie tolerance of the exact tests.
double lnchoose(double n, double k) {
    if (k < 0.0 || k > n) return -std::numeric_limits<double>::infinity();
    return std::lgamma(n + 1.0) - std::lgamma(k + 1.0) - std::lgamma(n - k + 1.0);
}

double hyperprob(double x, double r1, double r2, double c1) {
    return std::exp(lnchoose(r1, x) + lnchoose(r2, c1 - x) - lnchoose(r1 + r2, c1));
}

}  // namespace sablet
