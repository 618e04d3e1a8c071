// The non-central beta distribution and the central and non-central F distributions on it.
#include <algorithm>
#include <cmath>
#include <optional>

#include "beta_run.h"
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
// Past this Poisson mean (where the series from the mode adds some 6000 terms) the sum is walked
// from the edge of the weights' mass instead, which bounds let it start late or skip; this many
// of its terms take about 0.02 s.
constexpr double kSeriesUpTo = 1e5;
constexpr double kMaxWalkTerms = 5e6;
// Above this the value is formed as 1 − its upper tail: the lower sum's absolute error (about
// 1e-10) would be a growing share of the complement.
constexpr double kNearOne = 0.99;
// The upper tail is summed to kTailTolerance of itself plus this much: below it 1 − the tail is
// 1 to the last digit.
constexpr double kUpperFloor = 1e-20;
// The share of the Poisson weights beyond the point at which a value is bounded to tell, before
// any sum, that the result lies above kNearOne.
constexpr double kPredictTail = 1e-3;
// A sum that those bounds show above kNearOne has a lower sum above this.
constexpr double kMaybeNearOne = 0.98;
// Below this Poisson mean the sum is I_x(a, b) itself.
const double kLeastLam = std::exp(-307.0);
// I_x(a, b) follows from the mode by the recurrence down where that takes at most this many steps.
constexpr double kMostStepsToFirst = 40.0;
// The values of the series from the mode may be off by this share of the sum so far plus
// kFloorShare of the sum's floor, all together (a full evaluation per term was off by about 1e-10
// of itself).
constexpr double kValueShare = 1e-12;
constexpr double kFloorShare = 1e-3;

double logFactorial(double k) {
    int sign = 0;
    return ::lgamma_r(k + 1.0, &sign);
}

bool walked(double lam) { return !(lam <= kSeriesUpTo); }

// Where a sum starts: I_x(a, b) (the largest value of the lower sum) and its failure, and for the
// series from the mode, where the mode lies within kMostStepsToFirst of a, the run of lower
// tails there, from which I_x(a, b) follows by the recurrence down (all additions) for less than
// a full evaluation of its own. Elsewhere both tails at a come from the incomplete beta.
struct SumStart {
    ormund::BetaTails first{};
    bool failed = false;
    std::optional<ormund::BetaRun> atMode, downFromMode;
};

SumStart sumStart(double a, double b, double x, double y, double lam) {
    SumStart start;
    const double mode = std::floor(lam);
    // (a + 1 > 1: the run steps down to a itself.)
    const bool inside = x > 0.0 && x < 1.0 && y > 0.0;
    if (!walked(lam) && lam > kLeastLam && inside && a + 1.0 > 1.0 && mode <= kMostStepsToFirst) {
        start.atMode.emplace(a + mode, b, x, y, false, true);
        start.downFromMode = start.atMode->reversed();
        ormund::BetaRun down = *start.downFromMode;
        for (double k = mode; k >= 1.0; k -= 1.0) down.step();
        start.first = {down.value(), 1.0 - down.value()};
        start.failed = down.failed();
        return start;
    }
    start.first = ormund::noteFailure([&] { return ormund::betaTails(a, b, x, y); }, start.failed);
    return start;
}

// Σ e^-lam lam^k/k! V(a + k), V = I_x(·, b) (falling in k, at most `bound`) or with `upper`
// 1 − I_x(·, b) (rising, at most 1), from the Poisson mode outward, until the tail left off on
// each side, bounded from above, is kTailTolerance of the sum plus `floor`. Empty when the term
// bound is reached first.
// The values follow from one full evaluation at the mode (the start's run, where it has one) by
// the recurrence between neighbours, up and down (beta_run.h); where the errors of the terms,
// added up, would pass kValueShare of the sum (plus kFloorShare of `floor`) a value is evaluated
// in full, so the sum keeps the accuracy it had with a full evaluation per term.
std::optional<double> seriesFromMode(double a, double b, double x, double y, double lam, bool upper, double bound,
                                     double floor, const SumStart &start) {
    const double mode = std::floor(lam);
    const double modeWeight = std::exp(-lam + mode * std::log(lam) - logFactorial(mode));
    // A failed incomplete beta ends the upper sum: the lower one then stands as it is.
    ormund::BetaRun up = !start.atMode ? ormund::BetaRun(a + mode, b, x, y, upper, true)
                         : upper       ? start.atMode->complement()
                                       : *start.atMode;
    if (upper && up.failed()) return std::nullopt;
    ormund::BetaRun down = start.downFromMode && !upper ? *start.downFromMode : up.reversed();
    double sum = modeWeight * up.value();
    double spent = modeWeight * up.error();  // the terms' errors so far
    // The value of a run at weight w, evaluated in full where its error would count.
    const auto value = [&](ormund::BetaRun &run, double w) {
        double cost = w * run.error();
        if (spent + cost > kValueShare * sum + kFloorShare * floor) {
            run.refine();
            cost = w * run.error();
        }
        spent += cost;
        return run.value();
    };
    const double cap = std::min(std::max(kMinTerms, std::ceil(kSpreads * std::sqrt(lam))), kMaxTerms);
    double terms = 1.0;

    // Upward the weights beyond k sum to below w·r/(1 − r), r = lam/(k + 1); each value beyond
    // is at most this one (lower tail) or 1 (upper tail).
    // (The tests are multiplied out: a division per term less.)
    bool done = false;
    double w = modeWeight;
    double r = lam / (mode + 1.0);
    for (double k = mode + 1.0; terms < cap; k += 1.0) {
        w *= r;
        up.step();
        const double term = w * value(up, w);
        if (upper && up.failed()) return std::nullopt;
        sum += term;
        ++terms;
        r = lam / (k + 1.0);
        if ((upper ? w : term) * r <= (kTailTolerance * sum + floor) * (1.0 - r)) {
            done = true;
            break;
        }
    }
    // Downward every value below is at most `bound` (lower tail) or this one (upper tail). The
    // value at a itself is the start's where a is below 1e-16 (and would round away from a + k − 1).
    bool downDone = mode == 0.0;
    w = modeWeight;
    double q = mode / lam;
    for (double k = mode; k >= 1.0 && terms < cap; k -= 1.0) {
        w *= q;  // now the weight of k - 1
        double v = upper ? start.first.upper : start.first.lower;
        if (k > 1.0 || a + 1.0 > 1.0) {
            down.step();
            v = value(down, w);
            if (upper && down.failed()) return std::nullopt;
        } else if (upper && start.failed) {
            return std::nullopt;
        }
        sum += w * v;
        ++terms;
        q = (k - 1.0) / lam;
        if (k == 1.0 || w * q * (upper ? v : bound) <= (kTailTolerance * sum + floor) * (1.0 - q)) {
            downDone = true;
            break;
        }
    }
    if (!done || !downDone) return std::nullopt;
    return sum;
}

// Whether the sum surely lies above kNearOne, from bounds alone: every I_x(a + k, b) up to the
// Poisson point K beyond which at most kPredictTail of the weights lie is at least I_x(a + K, b),
// whose complement is bounded by its hypergeometric series.
bool surelyNearOne(double a, double b, double x, double y, double lam) {
    const double k = ormund::mixtureEdge(lam, 0.0, true, kPredictTail);
    const double complement = ormund::BetaLadder::upperBound(a + k, b, x, y, true);
    return (1.0 - kPredictTail) * (1.0 - complement) > kNearOne;
}

std::optional<double> lowerSum(double a, double b, double x, double y, double lam, const SumStart &start) {
    if (!walked(lam)) return seriesFromMode(a, b, x, y, lam, false, start.first.lower, kTailFloor, start);
    const ormund::MixtureWalk walk{lam, 0.0, kTailTolerance, kTailFloor, start.first.lower, kMaxWalkTerms};
    return ormund::walkMixture(walk, ormund::BetaValues(a, b, x, y, false));
}

std::optional<double> upperSum(double a, double b, double x, double y, double lam, const SumStart &start) {
    if (!walked(lam)) return seriesFromMode(a, b, x, y, lam, true, 1.0, kUpperFloor, start);
    const ormund::MixtureWalk walk{lam, 0.0, kTailTolerance, kUpperFloor, 1.0, kMaxWalkTerms};
    return ormund::walkMixture(walk, ormund::BetaValues(a, b, x, y, true));
}

}  // namespace

namespace ormund {

// Σ e^-lam lam^k/k! I_x(a + k, b), summed outward from the Poisson mode so that the terms that
// carry the mass come first whatever the size of lam, until the tail left off, bounded from
// above, is 1e-10 of the sum plus 1e-15: one full incomplete beta at the mode, the others by the
// recurrence between neighbours (evaluated in full again where its error would count). Its
// accuracy is that of the full evaluations, about 1e-13 for moderate shapes. A Poisson mean
// above 1e5 is walked instead from above the mass downward with the same recurrence (see
// mixture_walk.h), by the same stopping rule.
// Its one full incomplete beta, at the top of the walk, is needed only where a bound cannot show
// it negligible, and is trusted up to shapes of 1e10 (mixture_walk.cpp: about 1e-13 where the
// shape far exceeds b, else the continued fraction's, which leaves up to 1e-7 near 5e9); beyond,
// up to lam of about 1.3e11, only sums that need no such value are given, and past that the
// series is reported as not converging before a term is added.
// Departure: a value above 0.99 (or one that bounds show to lie there) is 1 − the same mixture
// of upper tails 1 − I_x(a + k, b), summed to 1e-10 of itself, so that its complement keeps that
// relative accuracy (ncf(1.001e12, 1, 2, 1000), whose complement is 1.0e-9, was 12 % off).
double nonCentralBeta(double a, double b, double x, double y, double lam) {
    const SumStart start = sumStart(a, b, x, y, lam);
    const double first = start.first.lower;
    if (lam <= kLeastLam) return std::exp(safelog(first));
    // Every I_x(a + k, b) is at most the first: when it is 0 so is the sum.
    if (first == 0.0) return 0.0;
    if (!(x <= 1.0)) return first;            // betaTails has recorded "BETAI: Bad x"
    if (walked(lam) && y == 0.0) return 1.0;  // every I_1(a + k, b) is 1
    // Before a walk the test spares the lower sum. From the mode that sum costs about what the test
    // does, so there it comes first, and the test is made only where it may hold: past
    // kMaybeNearOne, or after a failure.
    bool nearOne = walked(lam) && surelyNearOne(a, b, x, y, lam);
    std::optional<double> lower;
    if (!nearOne) {
        bool blockFailed = false;
        lower = noteFailure([&] { return lowerSum(a, b, x, y, lam, start); }, blockFailed);
        // (A run at the mode has evaluated its values before the sum.)
        blockFailed = blockFailed || (start.atMode && start.failed);
        if (!walked(lam) && (!lower || blockFailed || *lower > kMaybeNearOne)) nearOne = surelyNearOne(a, b, x, y, lam);
        if (!nearOne) {
            if (!lower) return seterror("NCBETA: series did not converge");
            // After a failed continued fraction (its message recorded) the sum stands as it is.
            if (*lower <= kNearOne || blockFailed) return *lower;
        }
    }
    const std::optional<double> upper = upperSum(a, b, x, y, lam, start);
    if (upper) return 1.0 - *upper;
    if (!lower) lower = lowerSum(a, b, x, y, lam, start);
    return lower ? *lower : seterror("NCBETA: series did not converge");
}

}  // namespace ormund

double ncbeta(double x, double a, double b, double lam) {
    if (!(a > 0.0) || !(b > 0.0) || x < 0.0 || !(lam >= 0.0)) return ormund::seterror("NCBETA: non-positive parameter");
    if (lam == 0.0) return betai(a, b, x);
    return ormund::nonCentralBeta(a, b, x, 1.0 - x, lam);
}

// P(F <= f): the incomplete beta I_x(df1/2, df2/2) at x = a·f/(a·f + b), classic in all but one
// point: above x = 1/2, 1 − x is formed as b/(a·f + b), so a large f, whose x rounds to 1, still
// gives its value (probf(1e10, 1e8, 0.1) was 1 for 0.72035). Accuracy that of the incomplete beta.
// Departure: with one degree of freedom infinite, where the incomplete beta gave 1 or 0 for every
// f, it is the chi-square limit (f_limits.cpp); with both, a failure.
double probf(double f, double df1, double df2) {
    if (!(df1 > 0.0) || !(df2 > 0.0) || f < 0.0) return ormund::seterror("PROBF: non-positive parameter");
    if (std::isinf(df1) || std::isinf(df2)) {
        if (!ormund::fLimitDefined(df1, df2, 0.0)) return ormund::seterror("PROBF: non-positive parameter");
        return f == 0.0 ? 0.0 : ormund::fLimit(f, df1, df2, 0.0);
    }
    if (f == 0.0) return 0.0;
    return ormund::fTails(f, df1, df2).lower;
}

// The non-central beta at x = a·f/(a·f + b) with lam = nc/2 (with nc = 0, probf). Departure:
// above x = 1/2, 1 − x is formed as b/(a·f + b), as probf forms it, so the upper tail of a large f
// keeps its digits (1 − x rounds to 0 from f = 2^53·b/a on, and the function was flat at 1 there).
// With one degree of freedom infinite it is the chi-square limit, as probf; with both, or with an
// infinite nc beside one, a failure.
double ncf(double f, double df1, double df2, double nc) {
    if (!(df1 > 0.0) || !(df2 > 0.0) || f < 0.0 || !(nc >= 0.0)) return ormund::seterror("NCF: non-positive parameter");
    if (std::isinf(df1) || std::isinf(df2)) {
        if (!ormund::fLimitDefined(df1, df2, nc)) return ormund::seterror("NCF: non-positive parameter");
        return f == 0.0 ? 0.0 : ormund::fLimit(f, df1, df2, nc);
    }
    if (f == 0.0) return 0.0;
    if (nc == 0.0) return ormund::fTails(f, df1, df2).lower;
    const double a = 0.5 * df1, b = 0.5 * df2;
    const double x = a * f / (a * f + b);
    return ormund::nonCentralBeta(a, b, x, x > 0.5 ? b / (a * f + b) : 1.0 - x, 0.5 * nc);
}
