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
// Above this the value is formed as 1 − its upper tail: the lower sum's error (the 1e-8 stop of
// the series, gammp's relative 3e-7 at the start of a walk) would be a growing share of the
// complement.
constexpr double kNearOne = 0.99;
// The upper tail from its first term stops once the weights left are this share of it ...
constexpr double kUpperTolerance = 1e-10;
// ... plus this much (for the walk too): below it 1 − the tail is 1 to the last digit.
constexpr double kUpperFloor = 1e-20;
// The share of the Poisson weights beyond the point at which a value is bounded to tell, before
// any sum, that the result lies above kNearOne.
constexpr double kPredictTail = 1e-3;

double logadd(double a, double b) {
    const double m = a > b ? a : b;
    return m + ormund::safelog(std::exp(a - m) + std::exp(b - m));
}

// The classic series from its first term (see ncgamma), or for lam beyond kFiniteWeights the walk.
std::optional<double> lowerSum(double x, double shape, double scale, double lam) {
    if (lam > kFiniteWeights) {
        const double first = gammp(x, shape, scale);
        // Every P(shape + j, x/scale) is at most the first: when it is 0 so is the sum.
        if (first == 0.0) return 0.0;
        const ormund::MixtureWalk walk{lam, 0.0, kWalkTolerance, kTinyValue, first, kMaxWalkTerms};
        const ormund::GammaValues values(x, shape, scale);
        // (Far below a mass wider than the walk may go the sum is 0 all the same.)
        if (ormund::mixtureBelowFloor(walk, values)) return 0.0;
        return ormund::walkMixture(walk, values);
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
    return std::nullopt;
}

// Σ e^-lam lam^j/j! Q(shape + j, x/scale): from the first term up to lam of kFiniteWeights (each
// Q rises with j to at most 1, so past the mode the weights left bound the rest), walked beyond.
std::optional<double> upperSum(double x, double shape, double scale, double lam) {
    if (lam > kFiniteWeights) {
        const ormund::MixtureWalk walk{lam, 0.0, kWalkTolerance, kUpperFloor, 1.0, kMaxWalkTerms};
        const ormund::GammaValues values(x, shape, scale, true);
        if (ormund::mixtureBelowFloor(walk, values)) return 0.0;
        return ormund::walkMixture(walk, values);
    }
    double w = std::exp(-lam);
    double sum = 0.0;
    for (int j = 0; j <= kMaxTerms; ++j) {
        // A failed building block ends it: the lower sum then stands as the classic one gives it.
        bool failed = false;
        const double q = ormund::noteFailure([&] { return ormund::gammaUpperTail(x, shape + j, scale); }, failed);
        if (failed) return std::nullopt;
        sum += w * q;
        const double r = lam / (j + 1.0);
        if (r < 1.0 && w * r / (1.0 - r) <= kUpperTolerance * sum + kUpperFloor) return sum;
        w *= r;
    }
    return std::nullopt;
}

// Whether the sum surely lies above kNearOne, from bounds alone: every P(shape + j, x/scale) up to
// the Poisson point K beyond which at most kPredictTail of the weights lie is at least
// P(shape + K, x/scale), whose complement is bounded by its integrand.
bool surelyNearOne(double x, double shape, double scale, double lam) {
    const double k = ormund::mixtureEdge(lam, 0.0, true, kPredictTail);
    const double complement = ormund::GammaLadder::upperBound(x, shape + k, scale, true);
    return (1.0 - kPredictTail) * (1.0 - complement) > kNearOne;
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
// converging before a term is added, unless the bound at the edge of the mass already shows the
// point so far below or above it that the value is 0 or 1.
// Departure: for nc > 0 a value above 0.99 (or one that bounds show to lie there) is 1 − the same
// mixture of upper tails Q(shape + j, x/scale), summed to 1e-10 of itself (1e-14 in a walk), so
// that its complement keeps gammp's relative 3e-7: 1 − ncchi(11150, 1, 1e4) was 2.2e-6 for
// 4.9e-8, and the value passed 1 a little further out.
double ncgamma(double x, double shape, double scale, double nc) {
    if (!(x >= 0.0) || !(shape > 0.0) || !(scale > 0.0) || !(nc >= 0.0) || std::isinf(nc))
        return ormund::seterror("NCGAMMA: Invalid arguments");
    const double lam = nc / scale;
    if (!std::isfinite(lam)) return ormund::seterror("NCGAMMA: series did not converge");
    const bool nearOne = lam > 0.0 && surelyNearOne(x, shape, scale, lam);
    std::optional<double> lower;
    if (!nearOne) {
        bool blockFailed = false;
        lower = ormund::noteFailure([&] { return lowerSum(x, shape, scale, lam); }, blockFailed);
        if (!lower) return ormund::seterror("NCGAMMA: series did not converge");
        // After a failed gammp (its message recorded) the sum stands as the classic one gives it.
        if (lam == 0.0 || *lower <= kNearOne || blockFailed) return *lower;
    }
    const std::optional<double> upper = upperSum(x, shape, scale, lam);
    if (upper) return 1.0 - *upper;
    if (!lower) lower = lowerSum(x, shape, scale, lam);
    return lower ? *lower : ormund::seterror("NCGAMMA: series did not converge");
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
