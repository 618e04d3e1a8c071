/*
 * Wraps the library's distribution functions so that a recorded failure or a NaN comes back as
 * nullopt. Most go straight through CallProbed; the discrete ones combine library calls with
 * log-probability terms, and what they compute themselves passes through Number.
 */
#include "kelvor/fit/fit_library.h"

#include "kelvor/fields/text_variant_call.h"
#include "ormund.h"
#include "stats/term_logs.h"

#include <cmath>

namespace kelvor::fit_library {
namespace {

std::optional<double> Number(double x) {
    if (std::isnan(x)) return std::nullopt;
    return x;
}

}  // namespace

std::optional<double> ChiSquareBelow(double x, double df) { return CallProbed(probchi, Probchi, x, df); }

std::optional<double> ChiSquareQuantile(double p, double df) { return CallProbed(probchii, Probchii, p, df); }

std::optional<double> NoncentralChiSquareBelow(double x, double df, double nc) {
    return CallProbed(ncchi, Ncchi, x, df, nc);
}

std::optional<double> NormalBelow(double z) { return CallProbed(probnorm, Probnorm, z); }

std::optional<double> GammaBelow(double x, double shape, double scale) {
    return CallProbed(ncgamma, Ncgamma, x, shape, scale, 0.0);
}

std::optional<double> BinomialBelow(double x, double n, double p) {
    const double at = std::exp(stats::lnbinomprob(x, n, p));
    // At 0 the value is the whole sum, and betai would get a first shape of 0.
    if (x == 0.0) return Number(at);
    const std::optional<double> atOrAbove = CallProbed(betai, Betai, x, n - x + 1.0, p);
    if (!atOrAbove) return std::nullopt;
    // With n = 2, p = 0.5, x = 1: 1 - 0.75 + 0.5 = 0.75.
    return Number(1.0 - *atOrAbove + at);
}

// probchi(2·lambda, 2x + 2) calls gammp(2·lambda, x + 1, 2), whose z = lambda: the same series or
// fraction as gammp(lambda, x + 1, 1).
std::optional<double> PoissonBelow(double x, double lambda) {
    // Only the probe's success matters here; its text is dropped.
    if (!CallTextVariant(Probchi, 2.0 * lambda, 2.0 * (x + 1.0))) return std::nullopt;
    return Number(1.0 - gammp(lambda, x + 1.0, 1.0));
}

std::optional<double> NegBinomialBelow(double x, double r, double p) {
    // A bin value of exactly 10000 is still summed, in 10001 terms.
    if (x > kMostSummedNegBinTerms) return CallProbed(betai, Betai, r, x + 1.0, p);
    const stats::NegBinomialLogTerm logTerm(r, p);
    double sum = 0.0;
    for (double j = 0.0; j <= x; j += 1.0) sum += std::exp(logTerm(j));
    return Number(sum);
}

}  // namespace kelvor::fit_library
