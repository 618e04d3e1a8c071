// Student's t distribution and the non-central t distribution.
#include <algorithm>
#include <cmath>
#include <optional>

#include "beta_run.h"
#include "internal.h"
#include "mixture_walk.h"
#include "nct_quadrature.h"
#include "ormund.h"

namespace {

// A weight whose logarithm lies below this gives a term that is 0 in double precision. While the
// first term's weight lies above it, the series is summed term by term from the first.
constexpr double kNegligibleLog = -760.0;
// The series from the first term needs about delta² + 60·delta terms at most; this only guards it.
constexpr int kMaxTerms = 100000;
// A term past the peak ends the series once this many of it are at most the sum.
constexpr double kStopRatio = 1e7;
// The sums around the peak of the weights leave off at most about this share of the sum, so a
// value near 1 stays 1 to the last digit.
constexpr double kTailTolerance = 1e-16;
// Sums around the peak leave off up to this much besides their share: values below it are 0 or
// good only to it (summing terms in the range of subnormal doubles is slow as well as inexact).
constexpr double kTinyValue = 1e-290;
// A value that bounds show to lie above this is formed as 1 − the other tail around the peak,
// which leaves off up to kComplementFloor besides its share (1 − it is 1 to the last digit
// below that), so that far from the weights' mass the sum is found bounded at once instead of
// walked across.
constexpr double kNearOne = 0.99;
constexpr double kComplementFloor = 1e-20;
// The share of the Poisson weights beyond the point at which the values are bounded.
constexpr double kPredictTail = 1e-3;
// The most terms of both sums around the peak together (about 0.04 s of work): enough for the
// tails near 1e-300 of a delta of 1e5.
constexpr double kMaxWalkTerms = 8e6;
// A result of the single-precision normal steps stands where the double-precision one confirms
// it to this share; elsewhere (deep tails) the double-precision one is returned.
constexpr double kKeepShare = 1e-6;
// The F probabilities of the series from its first term may be off by this share of the terms
// summed so far, all together (a full evaluation per term was off by about 1e-10 of itself).
constexpr double kValueShare = 1e-12;
// log sqrt(2/π), to the digits of the classic series.
constexpr double kLogSqrtTwoOverPi = -0.2257913526;
// The weights of the series from its first term are carried at least this large (in logarithm).
constexpr double kLowestLogWeight = -700.0;
// The whole series for t < 0 stands for the quadrature where bounds show it within this share.
constexpr double kTailShare = 1e-10;
// Its bounds: the rounding errors of a weight per step (a ratio and a product) and besides those of
// its first one's logarithm (and of Φ(−delta) and the sum's last additions), in unit roundoffs.
constexpr double kRoundingsPerWeightStep = 4.0;
constexpr double kRoundingsBesides = 16.0;
constexpr double kUnitRoundoff = 0x1p-53;
// The even weights of the classic series carry log sqrt(2/π) to ten digits; the exact ones are
// this much of them.
constexpr double kEvenWeightCorrection = 0.99999999995527256764;
constexpr double kLn2 = 0.69314718055994530942;

constexpr double kSqrt2 = 1.414213562373095;

// Φ(z) through erfx: its single-precision steps leave an absolute error up to about 6e-8, so
// below z of about −5 it is 0 or a multiple of that.
double normalBelow(double z) { return (ormund::erfx(z / kSqrt2) + 1.0) * 0.5; }

// The classic value where the double-precision one confirms it to kKeepShare, else the latter.
double keepIfConfirmed(double single, double full) {
    return std::fabs(single - full) <= kKeepShare * full ? single : full;
}

// The two sums of one run of the series: from Φ(−delta) with the single-precision normal steps,
// and from Φ(−delta) in double precision. The terms are the same; each sum stops by its own rule.
// For t < 0, where asked, also the whole series, where bounds show it within kTailShare of itself.
struct SeriesSums {
    double single;
    double full;
    std::optional<double> tail;
};

// x = t²/(t² + df) and y = 1 − x, each without overflow or cancellation, for t > 0.
struct BetaPoint {
    double x, y;
};
BetaPoint betaPoint(double t, double df) {
    const double root = std::sqrt(df);
    if (t >= root) {
        const double q = (root / t) * (root / t);
        return {1.0 / (1.0 + q), q / (1.0 + q)};
    }
    const double s = (t / root) * (t / root);
    return {s / (1.0 + s), 1.0 / (1.0 + s)};
}

// P(T <= t) for delta > 0 by the series from its first term:
// Φ(−delta) + Σ_j s_j ½ e^(−delta²/2) delta^(j−1) c_j probf(t²/j, j, df).
// Past the peak of the weights (j near delta²) the series ends at the first term that is at most
// a ten-millionth of the sum, which leaves a tail of about delta/4 such terms. For t < 0 the odd
// terms are subtracted and nearly cancel the rest, by a factor near e^(delta² x/2),
// x = t²/(t² + df), so a small sum keeps only what the errors of the F probabilities leave of it.
// Used while the first weight counts (delta below about 39); the single sum is the classic one.
// The F probability of term j is I_x(j/2, df/2): the odd and the even terms each take theirs
// from one run of shapes one apart (beta_run.h), at a few operations a term, and their weights
// follow from j to j + 2 by the ratio delta²/(j + 1). Where the errors of the terms, added up,
// would pass kValueShare of the terms summed so far (or a value's sign is in doubt) a value is
// evaluated in full, so the sums keep the accuracy they had with a full evaluation per term.
// For t < 0 (with `wantTail`) the series is summed on past those stops, with the exact even
// weights, until bounds show it within kTailShare of itself: on the errors of the values, of the
// weights (rounding a few times per step) and of the sum, and on the terms left (the values fall
// along the runs, the weights of each parity at least geometrically past the peak). Where the
// terms cancel too far for that it gives up.
std::optional<SeriesSums> nctSeries(double t, double df, double delta, bool wantTail) {
    const double start = ormund::normalLowerTail(-delta);
    double single = normalBelow(-delta);
    double full = start;
    bool singleDone = false, fullDone = false;
    const double tSign = t < 0.0 ? -1.0 : 1.0;
    const double delta2 = delta * delta;
    const auto [x, y] = betaPoint(std::fabs(t), df);
    ormund::BetaRun oddValues(0.5, 0.5 * df, x, y, false, true);
    ormund::BetaRun evenValues(1.0, 0.5 * df, x, y, false, true);
    // The weights are carried times 2^lift, so that the first ones of a delta near 39 (below the
    // smallest normal double) keep their digits; a term is brought back by an exact scaling.
    const double logFirstWeight = std::log(0.5) - delta2 / 2.0;
    const double shortfall = kLowestLogWeight - logFirstWeight;
    const int lift = shortfall > 0.0 ? static_cast<int>(std::ceil(shortfall / kLn2)) : 0;
    const double down = std::ldexp(1.0, -lift);
    double oddWeight = std::exp(logFirstWeight + lift * kLn2);
    double evenWeight = std::exp(logFirstWeight + ormund::safelog(delta) + kLogSqrtTwoOverPi + lift * kLn2);
    double scale = full;  // Φ(−delta) and the sizes of the terms so far
    double spent = 0.0;   // the terms' errors so far
    bool summingTail = wantTail && t < 0.0;
    double oddSum = 0.0, evenSum = 0.0;
    double weightRoundings = 0.0;  // Σ |term|·(its weight's rounding errors in unit roundoffs)
    const double firstRoundings = std::fabs(logFirstWeight) + std::fabs(std::log(delta)) + kRoundingsBesides;
    double oddValue = 1.0, evenValue = 1.0;  // the last F of each parity (at most 1 before the first)
    for (int j = 1; j <= kMaxTerms; ++j) {
        // The weights of j and j + 2 stand in the ratio delta²/(j + 1): they rise up to j near
        // delta², so no term before that may end the series.
        const bool pastPeak = j + 1.0 >= delta2;
        const bool odd = j % 2 == 1;
        ormund::BetaRun &values = odd ? oddValues : evenValues;
        double &weight = odd ? oddWeight : evenWeight;
        if (j > 2) values.step();
        const double scaled = weight * down;
        double cost = values.error() * scaled;
        if (!(values.value() > values.error()) || spent + cost > kValueShare * (scale + values.value() * scaled)) {
            values.refine();
            cost = values.error() * scaled;
        }
        spent += cost;
        const double f = values.value();
        if (std::isnan(f)) return std::nullopt;
        if (f <= 0.0) return SeriesSums{single, full, std::nullopt};
        const double term = f * scaled;
        scale += term;
        const double sign = odd ? tSign : 1.0;
        if (!singleDone) single += sign * term;
        if (!fullDone) full += sign * term;
        if (summingTail) {
            (odd ? oddSum : evenSum) += term;
            (odd ? oddValue : evenValue) = f;
            weightRoundings += term * (firstRoundings + kRoundingsPerWeightStep * j);
        }
        // Rounding can leave a sum at or below 0; its size then still measures the terms.
        if (pastPeak) {
            singleDone = singleDone || kStopRatio * term <= std::fabs(single);
            fullDone = fullDone || kStopRatio * term <= std::fabs(full);
        }
        weight *= delta2 / (j + 1.0);
        if (!(singleDone && fullDone)) continue;
        if (!summingTail) return SeriesSums{single, full, std::nullopt};
        const double value = start - oddSum + kEvenWeightCorrection * evenSum;
        const double error = spent + kUnitRoundoff * (weightRoundings + (j + kRoundingsBesides) * scale);
        if (!(error <= kTailShare * value)) return SeriesSums{single, full, std::nullopt};
        // The weights of each parity beyond its next one fall at least by delta²/(j + 3) and
        // delta²/(j + 2) per term.
        const double oddRatio = delta2 / (j + (odd ? 3.0 : 2.0)), evenRatio = delta2 / (j + (odd ? 2.0 : 3.0));
        if (!(oddRatio < 1.0 && evenRatio < 1.0)) continue;
        const double left =
            (oddValue * oddWeight / (1.0 - oddRatio) + evenValue * evenWeight / (1.0 - evenRatio)) * down;
        if (error + left <= kTailShare * value) return SeriesSums{single, full, value};
    }
    if (singleDone && fullDone) return SeriesSums{single, full, std::nullopt};
    return std::nullopt;
}

// P(T <= t) or, for `upper`, P(T > t), for t > 0 and delta > 0, summed around the peak of the
// weights. With y = (j − 1)/2 the weight of term j is ½ e^(−mu) mu^y/Γ(y + 1), mu = delta²/2, and
// its F probability is I_x(y + ½, df/2), x = t²/(t² + df): the odd and the even terms are two
// Poisson mixtures (over whole and over half-whole y) of incomplete beta values. The upper tail is
// the same mixture of 1 − I_x, since the odd weights sum to ½ and the even ones to Φ(delta) − ½;
// all its terms are positive, so it keeps its digits where 1 − P(T <= t) would lose them. Both
// mixtures are walked from the edge of the weights' mass where their values are smallest (so the
// terms left off beyond it are at most kTailTolerance of the sum) toward the other, which ends
// once the terms left are bounded by that share of the sum: about 17 standard deviations of the
// weights (24·delta terms) in the bulk. At most one incomplete beta is evaluated in full per
// mixture; the rest follow by the recurrence between neighbours. The accuracy is about 1e-13
// where that full value is not needed, else that of the full value at shapes near delta²/2
// (mixture_walk.cpp: about 1e-13 for df of a few units, up to 1e-7 at 5e9 for large df). Empty
// when the walk would exceed its bound (delta beyond about 3.3e5) or needs an incomplete beta at
// shapes beyond 1e10 (delta beyond about 1.4e5).
std::optional<double> nctWalk(double t, double df, double delta, bool upper, double floor = kTinyValue) {
    const auto [x, y] = betaPoint(t, df);
    const double b = 0.5 * df;
    double sum = 0.0;
    const ormund::BetaValues values(0.5, b, x, y, upper);
    for (double offset : {0.0, 0.5}) {
        const ormund::MixtureWalk walk{0.5 * delta * delta, offset, kTailTolerance, floor, 1.0, 0.5 * kMaxWalkTerms};
        const std::optional<double> part = ormund::walkMixture(walk, values);
        if (!part) return std::nullopt;
        sum += 0.5 * *part;
    }
    return sum;
}

// Whether bounds alone show the sum of nctWalk above kNearOne: the weights of both lattices
// beyond (below, for `upper`) the point K past which at most kPredictTail of them lie, and
// the values there, which the values on the side of the mass bound from below.
bool walkSurelyNearOne(double t, double df, double delta, bool upper) {
    const double mean = 0.5 * delta * delta;
    const auto [x, y] = betaPoint(t, df);
    // The other tail at K bounds the values from below.
    const ormund::BetaValues other(0.5, 0.5 * df, x, y, !upper);
    double k = ormund::mixtureEdge(mean, 0.0, !upper, kPredictTail);
    const double half = ormund::mixtureEdge(mean, 0.5, !upper, kPredictTail);
    k = upper ? std::min(k, half) : std::max(k, half);
    return (1.0 - kPredictTail) * (1.0 - other.upper(k)) > kNearOne;
}

// nctWalk, or 1 − the other tail where bounds show the value near 1.
std::optional<double> nctWalkEitherSide(double t, double df, double delta, bool upper) {
    if (!walkSurelyNearOne(t, df, delta, upper)) return nctWalk(t, df, delta, upper);
    const std::optional<double> other = nctWalk(t, df, delta, !upper, kComplementFloor);
    if (!other) return std::nullopt;
    return 1.0 - *other;
}

}  // namespace

// P(T <= t) from the F distribution with 1 and df degrees of freedom at t²: (1 + F)/2 for t >= 0,
// and for t < 0 half the upper F tail, taken directly rather than as 1 − F, which vanishes once F
// rounds to 1 (probt(−1000, 10) was 0 for 1.23e-26). Accuracy that of the incomplete beta.
// Departure: with infinitely many degrees of freedom T is the standard normal, Φ(t) in double
// precision (the F distribution at df2 = ∞ had 1 − x = 1 and gave 1/2 for every t).
double probt(double t, double df) {
    if (!(df > 0.0)) return ormund::seterror("PROBT: non-positive parameter");
    if (std::isinf(df)) return ormund::normalLowerTail(t);
    const ormund::BetaTails f = ormund::fTails(t * t, 1.0, df);
    return t < 0.0 ? f.upper * 0.5 : (1.0 + f.lower) * 0.5;
}

// P(T <= t) for the non-central t. The series is summed for a positive delta (the reflection
// P(T <= t; delta) = 1 − P(T <= −t; −delta) serves a negative one). While the first term counts
// (|delta| up to about 39) the classic series from its first term gives the value, and its result
// with the single-precision normal steps stands wherever a double-precision value confirms it to
// 1e-6. In the deep tails, where those steps (error up to 6e-8) or the reflection's subtraction
// lose the leading digits, the double-precision value is returned instead: the series from
// Φ(−delta) in double precision for t, delta > 0; an upper tail summed directly as a positive
// series for t, delta < 0; and for t < 0 < delta, where the series' halves cancel, the whole
// series where bounds show it within 1e-10 of itself, else a quadrature of positive terms
// (nct_quadrature.h). Relative accuracy then holds to about 1e-6 (the series'
// stopping rule) down to 1e-290. Beyond that delta the weights are summed around their peak, a
// value that bounds show to lie above 0.99 as 1 − the other tail (which far from the mass the
// bounds give at once, where the sum itself would walk the whole mass), and the value for t and
// delta of opposite signs, below Φ(−|delta|), is 0 (or 1 for delta < 0). With infinitely many
// degrees of freedom T is normal about delta: Φ(t − delta) in double precision (at t = 0 the
// Φ(−delta) of every df).
double nct(double t, double df, double delta) {
    if (!(df > 0.0)) return ormund::seterror("NCT: non-positive parameter in nct");
    if (delta == 0.0) return probt(t, df);
    if (!std::isfinite(delta)) return ormund::seterror("NCT: series did not converge");
    if (t == 0.0) return keepIfConfirmed(normalBelow(-delta), ormund::normalLowerTail(-delta));
    if (std::isinf(df)) return ormund::normalLowerTail(t - delta);
    const double d = std::fabs(delta);
    const double u = delta < 0.0 ? -t : t;  // P(T <= u; d) is what the series sums
    if (std::log(0.5) - d * d / 2.0 < kNegligibleLog) {
        // Φ(−d) is below the smallest double: so is P(T <= u; d) for u < 0.
        if (u < 0.0) return delta < 0.0 ? 1.0 : 0.0;
        const std::optional<double> p = nctWalkEitherSide(u, df, d, delta < 0.0);
        if (!p) return ormund::seterror("NCT: series did not converge");
        return std::clamp(*p, 0.0, 1.0);
    }
    const std::optional<SeriesSums> sums = nctSeries(u, df, d, delta > 0.0);
    if (!sums) return ormund::seterror("NCT: series did not converge");
    // Rounding in Φ's single-precision steps can carry a sum just past 0 or 1.
    if (delta > 0.0) {
        const double single = std::clamp(sums->single, 0.0, 1.0);
        if (t > 0.0) return keepIfConfirmed(single, std::clamp(sums->full, 0.0, 1.0));
        const std::optional<double> tail = sums->tail ? sums->tail : ormund::nctOppositeTail(-t, df, d);
        return keepIfConfirmed(single, tail ? *tail : std::clamp(sums->full, 0.0, ormund::normalLowerTail(-d)));
    }
    const double reflected = std::clamp(1.0 - sums->single, 0.0, 1.0);
    if (u < 0.0) return reflected;  // at least 1 − Φ(−d), near 1
    const std::optional<double> upper = nctWalk(u, df, d, true);
    return upper ? keepIfConfirmed(reflected, std::clamp(*upper, 0.0, 1.0)) : reflected;
}
