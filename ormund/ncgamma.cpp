// The non-central gamma distribution (a Poisson mixture of gamma distributions) and the central
// and non-central chi-square distributions, its forms with shape df/2 and scale 2.
#include <cmath>

#include "internal.h"
#include "ormund.h"

namespace {

// Beyond this many terms the series is given up.
constexpr int kMaxTerms = 100000;
// Up to this Poisson mean the weights lam^j/j! stay below the largest double.
constexpr double kFiniteWeights = 700.0;

double logadd(double a, double b) {
    const double m = a > b ? a : b;
    return m + ormund::safelog(std::exp(a - m) + std::exp(b - m));
}

}  // namespace

// Terms are added until one falls below 1e-8 (weights lam^j/j!, not yet scaled by e^-lam). Deep in
// the lower tail the whole sum is below 1, and a term under 1e-8 may still be most of it: there the
// term must also be below 1e-8 of the sum, so a small probability keeps its leading digits. The
// weights and the sum are carried as logarithms so that a large lam cannot overflow them. For such
// a lam that rule would run to about e·lam terms, so the series also ends once the tail past the
// Poisson mean is bounded below 1e-14 of the sum.
double ncgamma(double x, double shape, double scale, double nc) {
    if (!(x >= 0.0) || !(shape > 0.0) || !(scale > 0.0) || !(nc >= 0.0) || std::isinf(nc))
        return ormund::seterror("NCGAMMA: Invalid arguments");
    const double lam = nc / scale;
    if (!std::isfinite(lam)) return ormund::seterror("NCGAMMA: series did not converge");
    const double logLam = ormund::safelog(lam);
    const double logStop = std::log(1e-8);
    const double logTailTolerance = std::log(1e-14);
    double logSum = ormund::safelog(gammp(x, shape, scale));
    double logWeight = 0.0;
    for (int j = 1; j <= kMaxTerms; ++j) {
        logWeight += logLam - std::log(static_cast<double>(j));
        shape += 1.0;
        const double logTerm = logWeight + ormund::safelog(gammp(x, shape, scale));
        logSum = logadd(logSum, logTerm);
        if (logTerm < logStop && logTerm <= logSum + logStop) return std::exp(logSum - lam);
        if (lam > kFiniteWeights && j > lam) {
            // Weights fall by lam/(j + 1) < 1 per term and gammp falls with the shape.
            const double r = lam / (j + 1.0);
            if (logTerm + std::log(r / (1.0 - r)) <= logSum + logTailTolerance) return std::exp(logSum - lam);
        }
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
