// The non-central beta distribution and the central and non-central F distributions on it.
#include <algorithm>
#include <cmath>
#include <optional>

#include "internal.h"
#include "mixture_walk.h"
#include "ormund.h"

namespace {

// The most Poisson terms one evaluation adds: 500, or for a large lam enough to span about ten
// Poisson standard deviations each side of the mode, up to an absolute bound.
constexpr double kMinTerms = 500.0;
constexpr double kSpreads = 20.0;
constexpr double kMaxTerms = 100000.0;
// The Poisson tail left off, bounded from above, may be this much of the sum plus kTailFloor.
constexpr double kTailTolerance = 1e-10;
constexpr double kTailFloor = 1e-15;
// Past the term bound the terms follow from one incomplete beta by its recurrence, at a few
// operations each; this many of them take about 0.03 s.
constexpr double kMaxWalkTerms = 5e6;

double logFactorial(double k) {
    int sign = 0;
    return ::lgamma_r(k + 1.0, &sign);
}

}  // namespace

// Σ e^-lam lam^k/k! I_x(a + k, b), summed outward from the Poisson mode so that the terms that
// carry the mass come first whatever the size of lam: each term a full incomplete beta, until the
// tail left off, bounded from above, is 1e-10 of the sum plus 1e-15. Its accuracy is that of
// betai (about 1e-9 for moderate shapes). A Poisson mean whose spread the term bound cannot span
// (lam above 2.5e7) is walked instead from above the mass downward with the incomplete beta
// recurrence (see mixture_walk.h), by the same stopping rule; that costs a few operations a term.
// Its one full incomplete beta, at the top of the walk, is needed only where a bound cannot show
// it negligible, and is trusted up to shapes of 1e10 (its continued fraction leaves about 1e-7
// near 5e9, 1e-9 below 2e8); beyond, up to lam of about 1.3e11, only sums that need no such value
// are given, and past that the series is reported as not converging before a term is added.
double ncbeta(double x, double a, double b, double lam) {
    if (!(a > 0.0) || !(b > 0.0) || x < 0.0 || !(lam >= 0.0)) return ormund::seterror("NCBETA: non-positive parameter");
    if (lam == 0.0) return betai(a, b, x);
    const double first = betai(a, b, x);
    if (lam <= std::exp(-307.0)) return std::exp(ormund::safelog(first));
    // Every I_x(a + k, b) is at most the first: when it is 0 so is the sum.
    if (first == 0.0) return 0.0;
    if (!(kSpreads * std::sqrt(lam) <= kMaxTerms)) {
        if (!(x <= 1.0)) return first;  // betai has recorded "BETAI: Bad x"
        if (x == 1.0) return 1.0;       // every I_1(a + k, b) is 1
        const ormund::MixtureWalk walk{lam, 0.0, kTailTolerance, kTailFloor, first, kMaxWalkTerms};
        const std::optional<double> sum = ormund::walkMixture(walk, ormund::BetaValues(a, b, x, 1.0 - x, false));
        if (!sum) return ormund::seterror("NCBETA: series did not converge");
        return *sum;
    }

    const double mode = std::floor(lam);
    const double modeWeight = std::exp(-lam + mode * std::log(lam) - logFactorial(mode));
    double sum = modeWeight * betai(a + mode, b, x);
    const double cap = std::min(std::max(kMinTerms, std::ceil(kSpreads * std::sqrt(lam))), kMaxTerms);
    double terms = 1.0;

    // Upward: I_x(a + k, b) falls with k, so the tail beyond k is below term·r/(1 − r), r = lam/(k + 2).
    bool done = false;
    double w = modeWeight;
    for (double k = mode + 1.0; terms < cap; k += 1.0) {
        w *= lam / k;
        const double term = w * betai(a + k, b, x);
        sum += term;
        ++terms;
        const double r = lam / (k + 1.0);
        if (term * r / (1.0 - r) <= kTailTolerance * sum + kTailFloor) {
            done = true;
            break;
        }
    }
    // Downward: every I_x(a + k, b) is at most the first, I_x(a, b).
    bool downDone = mode == 0.0;
    w = modeWeight;
    for (double k = mode; k >= 1.0 && terms < cap; k -= 1.0) {
        w *= k / lam;  // now the weight of k - 1
        // a + (k − 1), not (a + k) − 1: a shape below 1e-16 would round away to 0.
        sum += w * betai(a + (k - 1.0), b, x);
        ++terms;
        const double q = (k - 1.0) / lam;
        if (k == 1.0 || w * q / (1.0 - q) * first <= kTailTolerance * sum + kTailFloor) {
            downDone = true;
            break;
        }
    }
    if (!done || !downDone) return ormund::seterror("NCBETA: series did not converge");
    return sum;
}

// P(F <= f): the incomplete beta I_x(df1/2, df2/2) at x = a·f/(a·f + b), classic in all but one
// point: above x = 1/2, 1 − x is formed as b/(a·f + b), so a large f, whose x rounds to 1, still
// gives its value (probf(1e10, 1e8, 0.1) was 1 for 0.72035). Accuracy that of the incomplete beta.
double probf(double f, double df1, double df2) {
    if (!(df1 > 0.0) || !(df2 > 0.0) || f < 0.0) return ormund::seterror("PROBF: non-positive parameter");
    if (f == 0.0) return 0.0;
    return ormund::fTails(f, df1, df2).lower;
}

double ncf(double f, double df1, double df2, double nc) {
    if (!(df1 > 0.0) || !(df2 > 0.0) || f < 0.0 || !(nc >= 0.0)) return ormund::seterror("NCF: non-positive parameter");
    if (f == 0.0) return 0.0;
    const double a = 0.5 * df1, b = 0.5 * df2;
    return ncbeta(a * f / (a * f + b), a, b, 0.5 * nc);
}
