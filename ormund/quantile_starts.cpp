// Start brackets for the quantile searches of huge non-centralities.
#include "quantile_starts.h"

#include <algorithm>
#include <cmath>

#include "internal.h"
#include "ormund.h"

namespace {

constexpr double kHalfLog2Pi = 0.91893853320467274178;
// Newton steps on a tail after the rational approximations (their errors, about 5e-4 for the
// normal and a few per cent for Wilson–Hilferty, square away in two or three).
constexpr int kNewtonSteps = 4;
// From here on the chi-square's cube root is normal to far better than a start needs, and its
// incomplete gamma functions would take their longest fractions.
constexpr double kWilsonHilfertyFrom = 1e4;
// Relative spreads of A past |z| that the bracket of a quotient spans.
constexpr double kSpreadMargin = 2.0;
// Halley's factor on Newton's step is kept within these bounds.
constexpr double kMinHalleyFactor = 0.5;
constexpr double kMaxHalleyFactor = 2.0;

// x with P(χ² <= x) = lower and P(χ² > x) = upper for df degrees of freedom: Wilson–Hilferty,
// or for a small lower tail its leading term, then Newton's method on the log of the smaller tail.
double chiSquareQuantile(double lower, double upper, double df) {
    const double h = 0.5 * df;
    const double z = lower < upper ? -ormund::tailQuantileFor(lower) : ormund::tailQuantileFor(upper);
    const double c = 2.0 / (9.0 * df);
    const double w = 1.0 - c + z * std::sqrt(c);
    double x = df * w * w * w;
    if (lower < upper && !(x > 0.0)) x = 2.0 * std::exp((std::log(lower) + std::lgamma(h + 1.0)) / h);
    if (df >= kWilsonHilfertyFrom) return x;
    for (int k = 0; k < kNewtonSteps && x > 0.0 && std::isfinite(x); ++k) {
        const double logDensity = (h - 1.0) * std::log(0.5 * x) - 0.5 * x - std::lgamma(h) - std::log(2.0);
        const bool below = lower < upper;
        const double tail = below ? gammp(x, h, 2.0) : ormund::gammaUpperTail(x, h, 2.0);
        if (!(tail > 0.0)) break;
        // log tail − log share, over its slope ±density/tail
        const double step = (std::log(tail) - std::log(below ? lower : upper)) * tail / std::exp(logDensity);
        const double next = below ? x - step : x + step;
        x = next > 0.0 ? next : 0.5 * x;
    }
    return x;
}

std::optional<ormund::StartBracket> bracketIfFinite(double low, double high) {
    if (!(low > 0.0) || !(high > low) || !std::isfinite(high)) return std::nullopt;
    return ormund::StartBracket{low, high};
}

// Runs a start computation without leaving a mark on the error state: its building blocks may
// record failures (step limits at huge shapes), after which the search just starts classically.
template <typename F>
std::optional<ormund::StartBracket> quietly(F &&f) {
    ormund::ErrorState &state = ormund::errorState();
    const ormund::ErrorState before = state;
    state.errflag = 0.0;
    const std::optional<ormund::StartBracket> bracket = f();
    const bool failed = state.errflag == 1.0;
    state = before;
    return failed ? std::nullopt : bracket;
}

// A/B with log A about normal (mean log mA, relative spread rA) and B at its (1 − p) point b:
// the quantile's logarithm lies within (|z| + kSpreadMargin)·rA of log mA − log b, since the
// spread of log B enters b itself.
std::optional<ormund::StartBracket> quotientStart(double mA, double rA, double b, double z) {
    const double centre = std::log(mA) - std::log(b), half = (std::fabs(z) + kSpreadMargin) * rA;
    return bracketIfFinite(std::exp(centre - half), std::exp(centre + half));
}

}  // namespace

namespace ormund {

double tailQuantileGuess(double q) {
    return normalTailRational(std::sqrt(-2.0 * std::log(q)));
}

double tailQuantileRefined(double q) {
    const double w = tailQuantileGuess(q);
    const double density = std::exp(-0.5 * w * w - kHalfLog2Pi);
    if (!(density > 0.0)) return w;
    const double r = (normalLowerTail(-w) - q) / density;  // Newton's step
    return w + r / std::clamp(1.0 - 0.5 * w * r, kMinHalleyFactor, kMaxHalleyFactor);
}

double tailQuantileFor(double q) {
    double w = tailQuantileGuess(q);
    for (int k = 0; k < kNewtonSteps; ++k) {
        const double tail = normalLowerTail(-w);
        const double logDensity = -0.5 * w * w - kHalfLog2Pi;
        if (!(tail > 0.0) || !(logDensity > -700.0)) break;
        w += (std::log(tail) - std::log(q)) * tail / std::exp(logDensity);
    }
    return w;
}

double normalQuantile(double p) {
    if (!(p > 0.0 && p < 1.0)) return p <= 0.0 ? -INFINITY : p >= 1.0 ? INFINITY : p;
    return p < 0.5 ? -tailQuantileFor(p) : tailQuantileFor(1.0 - p);
}

std::optional<StartBracket> gammaQuantileStart(double p, double shape, double scale, double nc) {
    const double lam = nc / scale;
    const double z = normalQuantile(p), z2 = z * z;
    const double variance = shape + 2.0 * lam, sd = std::sqrt(variance);
    const double skew = 2.0 * (shape + 3.0 * lam) / (variance * sd);
    const double kurtosis = 6.0 * (shape + 4.0 * lam) / (variance * variance);
    const double cornishFisher =
        z + skew * (z2 - 1.0) / 6.0 + kurtosis * z * (z2 - 3.0) / 24.0 - skew * skew * z * (2.0 * z2 - 5.0) / 36.0;
    const double centre = shape + lam + sd * cornishFisher;
    const double spread = 1.0 + std::fabs(z);
    const double half = sd * (skew * skew + kurtosis) * spread * spread * spread * spread;
    return bracketIfFinite(scale * (centre - half), scale * (centre + half));
}

std::optional<StartBracket> fQuantileStart(double p, double df1, double df2, double nc) {
    return quietly([&]() -> std::optional<StartBracket> {
        const double mean = df1 + nc;
        const double b = chiSquareQuantile(1.0 - p, p, df2) / df2;
        return quotientStart(mean / df1, std::sqrt(2.0 * (df1 + 2.0 * nc)) / mean, b, normalQuantile(p));
    });
}

std::optional<StartBracket> tQuantileStart(double lower, double upper, double df, double delta) {
    return quietly([&]() -> std::optional<StartBracket> {
        const double b = std::sqrt(chiSquareQuantile(upper, lower, df) / df);
        const double z = lower < upper ? -tailQuantileFor(lower) : tailQuantileFor(upper);
        return quotientStart(delta, 1.0 / delta, b, z);
    });
}

}  // namespace ormund
