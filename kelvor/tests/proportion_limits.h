#pragma once
// The confidence limits of one proportion p from a sample of n: with the continuity correction,
// Wilson's score interval with the correction; without it, the normal interval p ± crit·√(pq/n).
// crit is the upper normal point of the level. Each limit is kept within [0, 1]; with the
// correction a p within 1/(2n) of an end has that end as its limit, where the square root of the
// score interval would have no real value.
namespace kelvor {

struct ProportionLimits {
    double lower;
    double upper;
};

ProportionLimits LimitsOfProportion(double p, double n, double crit, bool corrected);

}  // namespace kelvor
