// Quantiles of the F, beta, gamma and chi-square families by bracketing and closing the bracket.
#include <cmath>

#include "central_starts.h"
#include "internal.h"
#include "ormund.h"
#include "quantile_starts.h"
#include "root_search.h"

using ormund::seterror;

// Wilson-Hilferty, with a fallback for small p where the cube goes negative.
double cinv0(double p, double df) {
    // Outside this domain the formula divides by zero or takes roots of negative numbers.
    if (!(p >= 0.0 && p <= 1.0) || !(df > 0.0)) return seterror("CINV0: invalid parameter");
    const double z = probnormi(p);
    const double w = std::sqrt(2.0 / (9.0 * df)) * z + (1.0 - 2.0 / (9.0 * df));
    double c = df * w * w * w;
    if (c < 0.0) c = 2.0 * p * std::exp(2.0 * gammln(df / 2.0 + 1.0) / df);
    return c;
}

namespace {

using ormund::SearchMessages;
using ormund::Target;

// The searches' start brackets and accuracies.
constexpr double kLowStart = 1e-6;  // F and gamma
constexpr double kBetaLowStart = 1e-10;
constexpr double kBetaHighStart = 0.999999999;
constexpr double kFAccuracy = 1e-5;  // F and beta
constexpr double kGammaAccuracy = 1e-6;
// Past these Poisson means ncgamma and ncbeta walk the mass of their weights, each evaluation
// thousands to millions of terms, and the searches start from the approximations of the mixtures
// instead (quantile_starts.h), so that few evaluations fall outside the root's neighbourhood.
constexpr double kGammaStartFrom = 700.0;
constexpr double kBetaStartFrom = 1e5;

constexpr SearchMessages kFMessages = {"NCFINV: braketts not found", "NCFINV: quantile beyond precision"};
constexpr SearchMessages kGammaMessages = {"ZBRAK: braketts not found", "NCGAMMAI: quantile beyond precision"};

// The quantile searches: zbrac from the start bracket, then rtbis to the accuracy
// (root_search.cpp has both algorithms and where they depart from the classic form).
// A failure of the distribution function ends the search with its message; a bracket that
// closes on a jump of the computed function, or on a root beyond what doubles resolve, is no
// quantile and fails with the beyond-precision text.
double search(Target target, double x1, double x2, double xacc, const SearchMessages &messages) {
    double root = 0.0;
    const ormund::SearchStatus status = ormund::bracketAndBisect(x1, x2, xacc, target, root);
    return ormund::searchResult(status, root, messages);
}

// The central forms start from an estimate of the quantile and close on it by steps on the
// distribution's density (central_starts.h, searchFromEstimate), three evaluations for most
// inputs where the classic search takes nine to thirteen; they stop by the same rule, within the
// same accuracy below the root. Where those steps find no such bracket (a tail the computed
// function no longer resolves, a root beyond the estimate's reach), the classic search from
// [x1, x2()] answers as it would without an estimate.
template <typename UpperStart>
double centralSearch(Target target,
                     double estimate,
                     ormund::Density density,
                     double x1,
                     UpperStart x2,
                     double xacc,
                     const SearchMessages &messages) {
    double root = 0.0;
    if (const auto status = ormund::searchFromEstimate(estimate, density, xacc, target, root))
        return ormund::searchResult(*status, root, messages);
    return search(target, x1, x2(), xacc, messages);
}

// ncgamma with nc = 0 is gammp itself (through exp(log)), which the central search evaluates
// directly, at a third of the work.
double centralGamma(double x, double shape, double scale, double) { return gammp(x, shape, scale); }

}  // namespace

// With one degree of freedom infinite the quantile of the chi-square limit (f_limits.cpp); with
// both, or with an infinite nc beside one, a failure.
double ncfinv(double p, double df1, double df2, double nc) {
    if (!(p >= 0.0 && p < 1.0) || !(df1 > 0.0) || !(df2 > 0.0) || !(nc >= 0.0))
        return seterror("NCFINV: invalid parameter");
    if (std::isinf(df1) || std::isinf(df2)) {
        if (!ormund::fLimitDefined(df1, df2, nc)) return seterror("NCFINV: invalid parameter");
        return p == 0.0 ? 0.0 : ormund::fLimitQuantile(p, df1, df2, nc);
    }
    if (p == 0.0) return 0.0;
    const Target target(ncf, df1, df2, nc, p);
    if (0.5 * nc > kBetaStartFrom)
        if (const auto start = ormund::fQuantileStart(p, df1, df2, nc))
            return search(target, start->low, start->high, kFAccuracy, kFMessages);
    const auto x2 = [&] { return 2.0 * cinv0(p, df1) / df1; };
    if (nc == 0.0) {
        const ormund::CentralF f(df1, df2);
        return centralSearch(
            target, f.quantileEstimate(p), ormund::densityOf(f), kLowStart, x2, kFAccuracy, kFMessages);
    }
    return search(target, kLowStart, x2(), kFAccuracy, kFMessages);
}

// Its messages carry the name NCFINV. The search stays inside 0 <= x <= 1; a start from the F
// approximation maps f to x = a·f/(a·f + b).
double ncbetainv(double p, double a, double b, double lam) {
    if (!(p >= 0.0 && p <= 1.0) || !(a > 0.0) || !(b > 0.0) || !(lam >= 0.0))
        return seterror("NCFINV: invalid parameter");
    if (p == 0.0) return 0.0;
    if (p == 1.0) return 1.0;
    const Target target(ncbeta, a, b, lam, p, 1.0);
    if (lam > kBetaStartFrom)
        if (const auto start = ormund::fQuantileStart(p, 2.0 * a, 2.0 * b, 2.0 * lam)) {
            const double x1 = 1.0 / (1.0 + b / (a * start->low)), x2 = 1.0 / (1.0 + b / (a * start->high));
            if (x1 < x2 && x2 < 1.0) return search(target, x1, x2, kFAccuracy, kFMessages);
        }
    if (lam == 0.0) {
        const ormund::CentralBeta beta(a, b);
        const auto x2 = [] { return kBetaHighStart; };
        return centralSearch(
            target, beta.quantileEstimate(p).x, ormund::densityOf(beta), kBetaLowStart, x2, kFAccuracy, kFMessages);
    }
    return search(target, kBetaLowStart, kBetaHighStart, kFAccuracy, kFMessages);
}

double probfi(double p, double df1, double df2) {
    if (!(p >= 0.0 && p < 1.0) || !(df1 > 0.0) || !(df2 > 0.0)) return seterror("PROBFI: invalid parameter");
    // No distribution is left with both degrees of freedom infinite.
    if (std::isinf(df1) && std::isinf(df2)) return seterror("PROBFI: invalid parameter");
    return ncfinv(p, df1, df2, 0.0);
}

double ncgammai(double p, double shape, double scale, double nc) {
    if (!(p >= 0.0 && p < 1.0) || !(shape > 0.0) || !(scale > 0.0) || !(nc >= 0.0))
        return seterror("NCGAMMAI: invalid parameter");
    if (p == 0.0) return 0.0;
    const Target target(ncgamma, shape, scale, nc, p);
    if (nc / scale > kGammaStartFrom)
        if (const auto start = ormund::gammaQuantileStart(p, shape, scale, nc))
            return search(target, start->low, start->high, kGammaAccuracy, kGammaMessages);
    const auto x2 = [&] { return 2.0 * cinv0(p, shape) / shape; };
    if (nc == 0.0) {
        const ormund::CentralGamma gamma(shape, scale);
        return centralSearch(Target(centralGamma, shape, scale, nc, p),
                             gamma.quantileEstimate(p),
                             ormund::densityOf(gamma),
                             kLowStart,
                             x2,
                             kGammaAccuracy,
                             kGammaMessages);
    }
    return search(target, kLowStart, x2(), kGammaAccuracy, kGammaMessages);
}

double ncchii(double p, double df, double nc) {
    if (!(p >= 0.0 && p < 1.0) || !(df > 0.0) || !(nc >= 0.0)) return seterror("NCCHII: invalid parameter");
    return ncgammai(p, df / 2.0, 2.0, nc);
}

double probchii(double p, double df) {
    if (!(p >= 0.0 && p < 1.0) || !(df > 0.0)) return seterror("PROBCHII: invalid parameter");
    return ncgammai(p, df / 2.0, 2.0, 0.0);
}
