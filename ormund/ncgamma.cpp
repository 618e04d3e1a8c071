// The non-central gamma distribution (a Poisson mixture of gamma distributions) and the central
// and non-central chi-square distributions, its forms with shape df/2 and scale 2.
#include <cmath>
#include <optional>

#include "internal.h"
#include "mixture_walk.h"
#include "ormund.h"

namespace {

// Beyond this many terms the series from its first term is given up.
constexpr int kMaxTerms = 100000;
// Terms from the first end at the first one below this (weights lam^j/j!, not scaled by e^-lam)
// that is also at most this share of the sum.
constexpr double kStopTerm = 1e-8;
// Up to this Poisson mean the weights lam^j/j! stay below the largest double and the series is
// summed from its first term. Beyond it, where that would take more than lam terms, it is walked
// around the mass of the weights (about 16·sqrt(lam) terms), leaving off at most kWalkTolerance of
// the sum, with at most kMaxWalkTerms terms (about 0.03 s of work).
constexpr double kFiniteWeights = 700.0;
constexpr double kWalkTolerance = 1e-14;
// The walk may leave off this much besides its share: values below it are 0 or good only to it.
constexpr double kTinyValue = 1e-290;
constexpr double kMaxWalkTerms = 5e6;

double logadd(double a, double b) {
    const double m = a > b ? a : b;
    return m + ormund::safelog(std::exp(a - m) + std::exp(b - m));
}

}  // namespace

// Σ e^-lam lam^j/j! P(shape + j, x/scale), lam = nc/scale. Up to a Poisson mean of 700, terms are
// added from the first until one falls below 1e-8 (weights lam^j/j!, not yet scaled by e^-lam).
// Deep in the lower tail the whole sum is below 1, and a term under 1e-8 may still be most of it:
// there the term must also be below 1e-8 of the sum, so a small probability keeps its leading
// digits. The weights and the sum are carried as logarithms. A larger mean, for which that rule
// would run to about e·lam terms and the weights pass the largest double, is walked from above
// its mass downward with the recurrence of the incomplete gamma function (see mixture_walk.h): the
// cost grows like sqrt(lam), not lam, the walk ends once the weights left below, times
// P(shape, x/scale), are 1e-14 of the sum, and gammp is evaluated in full at most twice (its first
// term and, unless a bound shows it negligible, the top of the walk), so shapes near the mean that
// its series cannot reach in its step limit do not enter. The accuracy is about 1e-12, or gammp's
// (the 3e-7 stop of its series and fraction) where the top of the walk needs it; sums below 1e-290
// are 0 or good only to that. Beyond a mean of about 1e11 the series is reported as not
// converging before a term is added.
double ncgamma(double x, double shape, double scale, double nc) {
    if (!(x >= 0.0) || !(shape > 0.0) || !(scale > 0.0) || !(nc >= 0.0) || std::isinf(nc))
        return ormund::seterror("NCGAMMA: Invalid arguments");
    const double lam = nc / scale;
    if (!std::isfinite(lam)) return ormund::seterror("NCGAMMA: series did not converge");
    if (lam > kFiniteWeights) {
        const double first = gammp(x, shape, scale);
        // Every P(shape + j, x/scale) is at most the first: when it is 0 so is the sum.
        if (first == 0.0) return 0.0;
        const ormund::MixtureWalk walk{lam, 0.0, kWalkTolerance, kTinyValue, first, kMaxWalkTerms};
        const std::optional<double> sum = ormund::walkMixture(walk, ormund::GammaValues(x, shape, scale));
        if (!sum) return ormund::seterror("NCGAMMA: series did not converge");
        return *sum;
    }
    const double logLam = ormund::safelog(lam);
    const double logStop = std::log(kStopTerm);
    double logSum = ormund::safelog(gammp(x, shape, scale));
    double logWeight = 0.0;
    for (int j = 1; j <= kMaxTerms; ++j) {
        logWeight += logLam - std::log(static_cast<double>(j));
        shape += 1.0;
        const double logTerm = logWeight + ormund::safelog(gammp(x, shape, scale));
        logSum = logadd(logSum, logTerm);
        if (logTerm < logStop && logTerm <= logSum + logStop) return std::exp(logSum - lam);
    }
    return ormund::seterror("NCGAMMA: series did not converge");
}

double probchi(double x, double df) {
    if (!(x >= 0.0) || !(df > 0.0)) return ormund::seterror("PROBCHI: Invalid arguments");
    return gammp(x, df / 2.0, 2.0);
}

double ncchi(double x, double df, double nc) {
    if (!(x >= 0.0) || !(df > 0.0) || !(nc >= 0.0) || std::isinf(nc))
        return ormund::seterror("NCCHI: Invalid arguments");
    return ncgamma(x, df / 2.0, 2.0, nc);
}
