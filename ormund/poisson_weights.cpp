// Logarithms of Poisson weights and incomplete-beta neighbour terms in the saddle-point form:
// a deviance that is small near the mode plus Stirling's error, so that no two large logarithms
// cancel. For a mean of 5e9 the plain form −mean + y log(mean) − log Γ(y + 1) adds terms near 1e11
// and keeps about five digits; this form keeps about fourteen.
#include "poisson_weights.h"

#include <cmath>
#include <limits>

namespace {

constexpr double kHalfLog2Pi = 0.91893853320467274178;  // ½ log 2π
// From here on Stirling's error is its asymptotic series; below, log Γ itself.
constexpr double kStirlingSeriesFrom = 15.0;
// Within this relative distance of the mean the deviance is summed as a series.
constexpr double kDevianceSeriesWithin = 0.1;
constexpr int kMaxDevianceTerms = 1000;

}  // namespace

namespace ormund {

// The series 1/(12w) − 1/(360w³) + 1/(1260w⁵) − 1/(1680w⁷) + 1/(1188w⁹) is good to 1e-16 from
// w = 15 on; below that log Γ(w) holds no large terms that could cancel.
double stirlingError(double w) {
    if (w < kStirlingSeriesFrom) return std::lgamma(w) - ((w - 0.5) * std::log(w) - w + kHalfLog2Pi);
    const double v = 1.0 / (w * w);
    return (1.0 / 12.0 - v * (1.0 / 360.0 - v * (1.0 / 1260.0 - v * (1.0 / 1680.0 - v / 1188.0)))) / w;
}

// Near the mean, with v = (k − m)/(k + m): (k − m)·v + 2k·(v³/3 + v⁵/5 + ...), all terms of one sign.
double poissonDeviance(double k, double m) {
    if (k == 0.0) return m;
    if (std::fabs(k - m) < kDevianceSeriesWithin * (k + m)) {
        const double v = (k - m) / (k + m);
        const double v2 = v * v;
        double sum = (k - m) * v;
        double power = 2.0 * k * v;
        for (int j = 1; j < kMaxDevianceTerms; ++j) {
            power *= v2;
            const double next = sum + power / (2 * j + 1);
            if (next == sum) break;
            sum = next;
        }
        return sum;
    }
    return k * std::log(k / m) + m - k;
}

double poissonDevianceAtLog(double k, double logM) {
    const double m = std::exp(logM);
    if (k == 0.0) return m;
    if (std::fabs(k - m) < kDevianceSeriesWithin * (k + m)) return poissonDeviance(k, m);
    return k * (std::log(k) - logM) + m - k;
}

double logPoissonWeight(double y, double mean) {
    if (y == 0.0) return -mean;
    return -stirlingError(y) - poissonDeviance(y, mean) - 0.5 * std::log(y) - kHalfLog2Pi;
}

// With n = a + b: −D(a, n x) − D(b, n y) + ½ log(a b/(2π n)) + S(n) − S(a) − S(b) − log a, D the
// deviance and S Stirling's error. The two linear parts of the deviances, n x − a and n y − b,
// cancel exactly because x + y = 1; they are left out rather than summed from rounded values.
double logBetaStep(double a, double b, double x, double y) {
    if (x == 0.0 || y == 0.0) return -std::numeric_limits<double>::infinity();
    const double n = a + b;
    return -poissonDeviance(a, n * x) - poissonDeviance(b, n * y) + 0.5 * std::log(a * b / n) - kHalfLog2Pi +
           stirlingError(n) - stirlingError(a) - stirlingError(b) - std::log(a);
}

}  // namespace ormund
