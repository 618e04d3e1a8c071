#include "kelvor/tests/umpu.h"

#include <algorithm>

namespace kelvor {
namespace {

// How far a solved probability may stray past 0 or 1 by rounding, where the critical pair's
// boundary falls within the last digit of the split.
constexpr double kRoundingSlack = 1e-9;

double Within01(double g) { return std::clamp(g, 0.0, 1.0); }
bool NearlyWithin01(double g) { return -kRoundingSlack <= g && g <= 1.0 + kRoundingSlack; }

// The size in [0, half] where `excess(size)` falls to 0, to neighbouring long doubles; excess falls
// as the size grows.
template <typename Excess>
long double Bisect(long double half, Excess excess) {
    if (excess(0.0L) <= 0.0L) return 0.0L;
    long double low = 0.0L, high = half;
    for (;;) {
        const long double mid = low + (high - low) / 2.0L;
        if (mid <= low || mid >= high) break;
        (excess(mid) > 0.0L ? low : high) = mid;
    }
    return high;
}

}  // namespace

bool gammaok(double g1, double g2) { return 0.0 <= g1 && g1 <= 1.0 && 0.0 <= g2 && g2 <= 1.0; }

Gammas umpusolve(const NullDistribution &null, double alpha, double c1, double c2) {
    const long double S = null.MassBelow(c1) + null.MassAbove(c2);
    const long double M = null.MomentBelow(c1) + null.MomentAbove(c2);
    const long double sizeLeft = alpha - S;
    const long double momentLeft = static_cast<long double>(alpha) * null.Trials() * null.Hypothesis() - M;
    const long double b1 = null.Probability(c1), b2 = null.Probability(c2);
    const long double span = c2 - c1;
    return {static_cast<double>((c2 * sizeLeft - momentLeft) / (span * b1)),
            static_cast<double>((momentLeft - c1 * sizeLeft) / (span * b2))};
}

UmpuTest umputwosided(const NullDistribution &null, double alpha) {
    const long double a = alpha, half = a / 2.0L;
    const long double target = a * null.Trials() * null.Hypothesis();
    // E[X phi] − alpha n p0 for a left part of size s and a right part of size m.
    const auto excess = [&](long double s, long double m) {
        return null.LeftPart(s).moment + null.RightPart(m).moment - target;
    };
    // The split is bisected as the size of the smaller part, which keeps its digits however small
    // it is (at p0 1e-20 the right part is some 1e-20 of alpha). Parts of alpha/2 each give too
    // small a moment when the left part is the larger one.
    long double s, m;
    if (excess(half, half) <= 0.0L) {
        s = Bisect(half, [&](long double left) { return excess(left, a - left); });
        m = a - s;
    } else {
        m = Bisect(half, [&](long double right) { return -excess(a - right, right); });
        s = a - m;
    }
    const NullDistribution::Part left = null.LeftPart(s), right = null.RightPart(m);
    if (left.c >= right.c) {
        // One count between the parts: whatever it takes to reach alpha.
        const double c = right.c;
        const long double rest = a - null.MassBelow(c) - null.MassAbove(c);
        return {c, 0.0, c, Within01(static_cast<double>(rest / null.Probability(c)))};
    }
    const Gammas solved = umpusolve(null, alpha, left.c, right.c);
    if (NearlyWithin01(solved.g1) && NearlyWithin01(solved.g2))
        return {left.c, Within01(solved.g1), right.c, Within01(solved.g2)};
    return {left.c, left.gamma, right.c, right.gamma};  // the split's own, good to its last digit
}

}  // namespace kelvor
