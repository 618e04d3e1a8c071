#include "kelvor/tests/umpu.h"

#include <algorithm>

namespace kelvor {
namespace {

// How far a solved probability may stray past 0 or 1 by rounding, where the critical pair's
// boundary falls within the last digit of the split.
constexpr double kRoundingSlack = 1e-9;

double Within01(double g) { return std::clamp(g, 0.0, 1.0); }
bool NearlyWithin01(double g) { return -kRoundingSlack <= g && g <= 1.0 + kRoundingSlack; }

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
    const long double a = alpha;
    const long double target = a * null.Trials() * null.Hypothesis();
    const auto excess = [&](long double s) { return null.LeftPart(s).moment + null.RightPart(a - s).moment - target; };
    long double low = 0.0L, high = a;
    if (excess(low) <= 0.0L) {
        high = low;
    } else if (excess(high) < 0.0L) {
        for (;;) {
            const long double mid = low + (high - low) / 2.0L;
            if (mid <= low || mid >= high) break;
            (excess(mid) > 0.0L ? low : high) = mid;
        }
    }
    const NullDistribution::Part left = null.LeftPart(high), right = null.RightPart(a - high);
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
