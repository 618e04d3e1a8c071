#include "kelvor/tests/exact_limits.h"

#include "kelvor/tests/exact_pvalues.h"

namespace kelvor {
namespace {

struct Bracket {
    double low;
    double high;
};

// Neighbouring doubles in (0, 1) with the limit between them: `below(p)` says whether the limit
// lies above p, and is true up to the limit and false after it.
template <typename Below>
Bracket Bisect(const PumpedBinomial &binomial, Below below) {
    Bracket b{0.0, 1.0};
    for (;;) {
        const double mid = b.low + (b.high - b.low) / 2.0;
        if (mid <= b.low || mid >= b.high || binomial.Stopped()) break;
        (below(mid) ? b.low : b.high) = mid;
    }
    return b;
}

}  // namespace

ConfidenceLimits conflimits(PumpedBinomial &binomial, double x, double confcoef, int sides) {
    const double n = binomial.Trials();
    const double target = sides == kTwoSided ? (1.0 - confcoef) / 2.0 : 1.0 - confcoef;
    ConfidenceLimits limits{0.0, 1.0};
    // P(X >= x; p) rises with p, P(X <= x; p) falls.
    if (sides != kRightTail && x > 0.0)
        limits.lci = Bisect(binomial, [&](double p) { return binomial.righttail(x, p) < target; }).high;
    if (sides != kLeftTail && x < n)
        limits.uci = Bisect(binomial, [&](double p) { return binomial.lefttail(x, p) > target; }).low;
    return limits;
}

}  // namespace kelvor
