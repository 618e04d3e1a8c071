// Both tails of the central F distribution.
#include <cmath>

#include "internal.h"

namespace ormund {

// The incomplete beta at x = a·f/(a·f + b), a = df1/2, b = df2/2. Above x = 1/2, 1 − x is formed
// as b/(a·f + b): for a large f, x rounds to 1 (or near it) and 1 − x would keep few or none of
// the digits of the upper tail. Below, 1 − x is exact to rounding and stays as it was.
BetaTails fTails(double f, double df1, double df2) {
    const double a = 0.5 * df1, b = 0.5 * df2;
    if (std::isinf(f)) return {1.0, 0.0};
    // An a·f beyond the largest double would make x inf/inf; 1 − x is still (b/a)/f there, and a
    // tiny df2 leaves most of the mass beyond even such an f.
    if (std::isinf(a * f)) return betaTails(a, b, 1.0, b / a / f);
    const double x = a * f / (a * f + b);
    return betaTails(a, b, x, x > 0.5 ? b / (a * f + b) : 1.0 - x);
}

}  // namespace ormund
