// Student's t distribution and the non-central t distribution.
#include <algorithm>
#include <cmath>
#include <optional>

#include "internal.h"
#include "ormund.h"

namespace {

// Enough for the terms of any delta up to about 1000; past that the series is given up.
constexpr int kMaxTerms = 2000000;
// A weight whose logarithm lies below this gives a term that is 0 in double precision.
constexpr double kNegligibleLog = -760.0;

double normalBelow(double z) { return (ormund::erfx(z / 1.414213562373095) + 1.0) * 0.5; }

// P(T <= t) for delta > 0:
// Φ(−delta) + Σ_j s_j ½ e^(−delta²/2) delta^(j−1) c_j probf(t²/j, j, df), summed in log space.
std::optional<double> nctSeries(double t, double df, double delta) {
    double sum = normalBelow(-delta);
    const double tSign = t < 0.0 ? -1.0 : 1.0;
    const double t2 = t * t;
    const double delta2 = delta * delta;
    double logWeight = std::log(0.5) - delta2 / 2.0;
    const double logDelta = ormund::safelog(delta);
    double cEven = -0.2257913526;  // log sqrt(2/π)
    double cOdd = 0.0;
    double c = 0.0;
    double sign = tSign;
    for (int j = 1; j <= kMaxTerms; ++j) {
        // The weights of j and j + 2 stand in the ratio delta²/(j + 1): they rise up to j near
        // delta², so no term before that may end the series.
        const bool pastPeak = j + 1.0 >= delta2;
        if (logWeight + c >= kNegligibleLog || pastPeak) {
            const double f = probf(t2 / j, j, df);
            if (std::isnan(f)) return std::nullopt;
            if (f <= 0.0) return sum;
            const double term = std::exp(std::log(f) + logWeight + c);
            sum += sign * term;
            // Rounding can leave a sum at or below 0; its size then still measures the terms.
            if (pastPeak && 1e7 * term <= std::fabs(sum)) return sum;
        }
        logWeight += logDelta;
        if (j % 2 == 1) {  // the next j is even
            cEven -= ormund::safelog(j);
            c = cEven;
            sign = 1.0;
        } else {
            cOdd -= ormund::safelog(j);
            c = cOdd;
            sign = tSign;
        }
    }
    return std::nullopt;
}

}  // namespace

// P(T <= t) from the F distribution with 1 and df degrees of freedom at t²: (1 + F)/2 for t >= 0,
// and for t < 0 half the upper F tail, taken directly rather than as 1 − F, which vanishes once F
// rounds to 1 (probt(−1000, 10) was 0 for 1.23e-26). Accuracy that of the incomplete beta.
double probt(double t, double df) {
    if (!(df > 0.0)) return ormund::seterror("PROBT: non-positive parameter");
    const ormund::BetaTails f = ormund::fTails(t * t, 1.0, df);
    return t < 0.0 ? f.upper * 0.5 : (1.0 + f.lower) * 0.5;
}

double nct(double t, double df, double delta) {
    if (!(df > 0.0)) return ormund::seterror("NCT: non-positive parameter in nct");
    if (delta == 0.0) return probt(t, df);
    if (!std::isfinite(delta)) return ormund::seterror("NCT: series did not converge");
    if (t == 0.0) return normalBelow(-delta);
    // P(T <= t; delta) = 1 − P(T <= −t; −delta): the series is summed for a positive delta only.
    const std::optional<double> p = delta < 0.0 ? nctSeries(-t, df, -delta) : nctSeries(t, df, delta);
    if (!p) return ormund::seterror("NCT: series did not converge");
    // Rounding in Φ's single-precision steps can carry a sum just past 0 or 1.
    return std::clamp(delta < 0.0 ? 1.0 - *p : *p, 0.0, 1.0);
}
