#include "kelvor/tests/exact_pvalues.h"

#include <cmath>

namespace kelvor {
namespace {

// The largest count in [low, high] where `holds` is true, it being true up to some count and false
// after it; low - 1 when it holds nowhere.
template <typename Holds>
double LastWhere(double low, double high, Holds holds) {
    while (low <= high) {
        const double mid = std::floor(low + (high - low) / 2.0);
        if (holds(mid))
            low = mid + 1.0;
        else
            high = mid - 1.0;
    }
    return high;
}

// The smallest count in [low, high] where `holds` is true, it being false up to some count and
// true after it; high + 1 when it holds nowhere.
template <typename Holds>
double FirstWhere(double low, double high, Holds holds) {
    return LastWhere(low, high, [&holds](double i) { return !holds(i); }) + 1.0;
}

}  // namespace

double pvalue(const NullDistribution &null, double x, int sides) {
    if (sides == kLeftTail) return null.Below(x);
    if (sides == kRightTail) return null.Above(x);
    return null.NoMoreProbable(null.Probability(x));
}

// Counts whose probability is 0 in double have a p-value of 0 and are rejected at every level.
PValueTest pvaltest(const NullDistribution &null, double alpha, int sides) {
    const double n = null.Trials();
    const auto rejected = [&](double i) { return pvalue(null, i, sides) < alpha; };
    PValueTest test{0.0, n, 0.0};
    // A one-sided p-value rises over all counts; the two-sided one from each end to the mode.
    if (sides == kLeftTail) test.lcv = LastWhere(0.0, n, rejected);
    if (sides == kRightTail) test.rcv = FirstWhere(0.0, n, rejected);
    if (sides == kTwoSided) {
        test.lcv = LastWhere(0.0, null.Mode(), rejected);
        test.rcv = FirstWhere(null.Mode(), n, rejected);
    }
    if (sides != kRightTail) test.size += null.Below(test.lcv);
    if (sides != kLeftTail) test.size += null.Above(test.rcv);
    return test;
}

}  // namespace kelvor
