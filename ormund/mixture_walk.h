#pragma once
// Internal to ormund: Poisson mixtures Σ π(y; mean)·V(y) summed outward from one edge of the
// weights' mass, with V(y) an incomplete beta or gamma function whose neighbours follow from one
// full evaluation by the standard recurrences, so a term costs a few operations whatever the mean.

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "poisson_weights.h"

namespace ormund {

// A positive number carried as m·2^e, so a long product of ratios neither underflows nor
// overflows on the way: a difference of e^-2000 that grows to e^-100 keeps its digits. m stays
// within 2^±4 and a value below about 3e-306 (2^-1015) counts as 0, so no value is subnormal:
// sums of subnormal doubles are several times slower.
// Its slow paths take and return it by value, so that a walk's terms stay in registers.
class ScaledTerm {
public:
    void setLog(double logValue) { *this = fromLog(logValue); }
    void multiply(double ratio) {
        m_ *= ratio;
        if (!(m_ >= kLow && m_ <= kHigh)) *this = normalized(*this);
    }
    double value() const { return m_ * scale_; }
    // factor·value(), which below the range of value() still keeps what digits a double can.
    double times(double factor) const { return scale_ > 0.0 ? factor * m_ * scale_ : timesBelowRange(factor); }

private:
    static constexpr double kLow = 0x1p-4, kHigh = 0x1p4;
    double timesBelowRange(double factor) const;
    static ScaledTerm fromLog(double logValue);
    static ScaledTerm normalized(ScaledTerm t);
    double m_ = 0.0, scale_ = 0.0, e_ = 0.0;
};

// I_x(a, b) for a falling by 1 per step, or its complement 1 − I_x(a, b) for a rising by 1: each
// step adds the positive difference T(a) = x^a (1 − x)^b/(a B(a, b)) of neighbours, and T follows
// from its neighbour by the ratio x (a + b)/(a + 1). The walk goes in the direction in which the
// value grows, so no step subtracts. value() is the sum of the differences added so far; the value
// at the start enters every later value alike, so it is evaluated apart (startValue) or bounded
// (startBound). T is computed in saddle-point form, so it keeps its digits for shapes beyond those
// where the log-gamma terms of the incomplete beta function cancel.
class BetaLadder {
public:
    BetaLadder(double a, double b, double x, double y, bool complement);
    // The same with the logarithm of the first difference given (T(a) for the complement, else
    // T(a − 1)), where the caller has it at hand.
    BetaLadder(double a, double b, double x, double y, bool complement, double logDifference);
    double value() const { return value_; }
    // The difference the next step adds.
    double difference() const { return term_.value(); }
    void step() { complement_ ? stepUp() : stepDown(); }
    // The step of the complement (a rising) and of the function itself (a falling).
    void stepUp();
    void stepDown();
    // Recomputes the next difference in full: bounds the drift of a long run of ratios.
    void refresh();
    // The value at the start: the library's continued fraction (on the side of the mean where it
    // converges, as betai takes it; short of the mean for a ≫ b with b shifted, see
    // mixture_walk.cpp) times T in saddle-point form. Not a number beyond a shape sum of 1e10,
    // where the fraction's stopping test is met long before it has converged.
    double startValue() const;
    // An upper bound on it without a continued fraction: I_x(a, b) is T(a) times a hypergeometric
    // series whose terms fall at least by x·max(1, (a + b)/(a + 1)); the same for the complement
    // with the roles of a, x and b, 1 − x exchanged. 1 where that says nothing.
    double startBound() const { return upperBound(start_, b_, x_, y_, complement_); }
    static double upperBound(double a, double b, double x, double y, bool complement);

private:
    double start_, a_, b_, x_, y_, invX_;
    bool complement_;
    double value_ = 0.0;
    ScaledTerm term_;  // the difference the next step adds
};

// P(a, z), the regularized lower incomplete gamma function, for a falling by 1 per step, or its
// complement Q(a, z) = 1 − P(a, z) for a rising by 1: each step adds the Poisson weight
// z^c e^(−z)/Γ(c + 1) of c = a − 1 (falling) or c = a (rising), which follows from its neighbour
// by the ratio a/z or z/(a + 1). The value at the start is the library's gammp or its complement
// (gammaUpperTail); z is x/scale as gammp forms it.
class GammaLadder {
public:
    GammaLadder(double x, double a, double scale, bool complement = false);
    double value() const { return value_; }
    void step() { complement_ ? stepUp() : stepDown(); }
    void stepUp();
    void stepDown();
    void refresh();
    double startValue() const;
    // P(a, z) ≤ z^a e^(−z)/Γ(a + 1) / (1 − z/(a + 1)) for z < a + 1 (its series), and
    // Q(a, z) ≤ z^(a−1) e^(−z)/Γ(a) / (1 − (a − 1)/z) for z > a − 1 > 0 (the integrand of
    // Γ(a, z) falls at least that fast beyond z); 1 otherwise.
    double startBound() const { return upperBound(x_, start_, scale_, complement_); }
    static double upperBound(double x, double a, double scale, bool complement = false);

private:
    double x_, scale_, start_, a_, z_, invZ_;
    bool complement_;
    double value_ = 0.0;
    ScaledTerm term_;
};

// The steps are inline: a walk takes millions of them.
inline void BetaLadder::stepUp() {
    value_ += term_.value();
    term_.multiply(x_ * (a_ + b_) / (a_ + 1.0));
    a_ += 1.0;
}

inline void BetaLadder::stepDown() {
    value_ += term_.value();
    a_ -= 1.0;
    // Below a shape of 1 there is no further neighbour to step to.
    if (a_ > 1.0)
        term_.multiply(a_ * invX_ / (a_ + b_ - 1.0));
    else
        term_.setLog(-std::numeric_limits<double>::infinity());
}

inline void GammaLadder::stepUp() {
    value_ += term_.value();
    term_.multiply(z_ / (a_ + 1.0));
    a_ += 1.0;
}

inline void GammaLadder::stepDown() {
    value_ += term_.value();
    a_ -= 1.0;
    if (a_ > 1.0)
        term_.multiply(a_ * invZ_);
    else
        term_.setLog(-std::numeric_limits<double>::infinity());
}

inline void BetaLadder::refresh() {
    if (complement_)
        term_.setLog(logBetaStep(a_, b_, x_, y_));
    else if (a_ > 1.0)
        term_.setLog(logBetaStep(a_ - 1.0, b_, x_, y_));
    else
        term_.setLog(-std::numeric_limits<double>::infinity());
}

inline void GammaLadder::refresh() {
    const double c = complement_ ? a_ : a_ - 1.0;
    term_.setLog((complement_ || a_ > 1.0) && z_ > 0.0 ? logPoissonWeight(c, z_)
                                                       : -std::numeric_limits<double>::infinity());
}

// The values V(y) of a mixture along its lattice: a ladder positioned at any y, and bounds on V
// that cost no continued fraction. V(y) = I_x(y + shift, b), or 1 − I_x(y + shift, b) with
// `complement`; the first falls with y, the second rises.
class BetaValues {
public:
    BetaValues(double shift, double b, double x, double y, bool complement)
        : shift_(shift), b_(b), x_(x), y_(y), complement_(complement) {}
    bool rising() const { return complement_; }
    BetaLadder ladder(double at) const { return BetaLadder(at + shift_, b_, x_, y_, complement_); }
    double upper(double at) const { return BetaLadder::upperBound(at + shift_, b_, x_, y_, complement_); }
    // I_x(a, b) ≥ T(a) and 1 − I_x(a, b) ≥ T(a)·a/b: their hypergeometric series start at 1.
    double lower(double at) const;

private:
    double shift_, b_, x_, y_;
    bool complement_;
};

// V(y) = P(shape + y, x/scale), falling with y, or with `complement` Q(shape + y, x/scale), rising.
class GammaValues {
public:
    GammaValues(double x, double shape, double scale, bool complement = false)
        : x_(x), shape_(shape), scale_(scale), complement_(complement) {}
    bool rising() const { return complement_; }
    GammaLadder ladder(double at) const { return GammaLadder(x_, shape_ + at, scale_, complement_); }
    double upper(double at) const { return GammaLadder::upperBound(x_, shape_ + at, scale_, complement_); }
    // P(a, z) ≥ z^a e^(−z)/Γ(a + 1), the first term of its series; Q(a, z) ≥ z^(a−1) e^(−z)/Γ(a)
    // for a ≥ 1 (the integrand of Γ(a, z) is at least z^(a−1) e^(−t) beyond z).
    double lower(double at) const;

private:
    double x_, shape_, scale_;
    bool complement_;
};

struct MixtureWalk {
    double mean;        // of the Poisson weights π(y; mean) = e^-mean mean^y/Γ(y + 1)
    double offset;      // the weights sit at offset, offset + 1, ... (offset 0 or ½)
    double tolerance;   // the terms left off are at most about this share of the sum ...
    double floor;       // ... plus this much
    double valueBound;  // V never exceeds this
    double maxSteps;    // more terms than this and the walk is given up
};

// The weights' mass around the mean spans about 2·sqrt(2 log(1/tolerance)) standard deviations.
double mixtureSpreads(double tolerance);

// On the lattice offset, offset + 1, ...: with `above`, the lowest y at or above the mean whose
// weights beyond y hold at most `tolerance` of the total; otherwise the highest y at or below the
// mean whose weights below y hold at most that, or offset itself.
double mixtureEdge(double mean, double offset, bool above, double tolerance);

// Where a long walk may start instead of at `start`: the lattice point nearest `far` whose
// values, by their upper bound, make all terms from it back past `start` at most `share` of the
// largest term found by their lower bound (a golden-section search between the two points).
template <class Values>
double mixtureSkip(const MixtureWalk &walk, const Values &values, double start, double far, double share) {
    constexpr int kSearchSteps = 80;
    const auto logTerm = [&](double y) { return logPoissonWeight(y, walk.mean) + std::log(values.lower(y)); };
    const auto lattice = [&](double y) { return walk.offset + std::round(y - walk.offset); };
    const double golden = 0.6180339887498949;
    double a = std::min(start, far), b = std::max(start, far);
    double best = -std::numeric_limits<double>::infinity(), bestAt = start;
    double c = b - golden * (b - a), d = a + golden * (b - a);
    double fc = logTerm(lattice(c)), fd = logTerm(lattice(d));
    for (int k = 0; k < kSearchSteps && b - a > 1.0; ++k) {
        if (fc > best) best = fc, bestAt = lattice(c);
        if (fd > best) best = fd, bestAt = lattice(d);
        if (fc > fd) {
            b = d, d = c, fd = fc;
            c = b - golden * (b - a);
            fc = logTerm(lattice(c));
        } else {
            a = c, c = d, fc = fd;
            d = a + golden * (b - a);
            fd = logTerm(lattice(d));
        }
    }
    const double target = share * std::exp(best);
    if (!(target > 0.0) || !(values.upper(start) <= target)) return start;
    // Bisect between the largest term (bound too large there, or it is the start) and the start.
    double near = bestAt, skip = start;
    while (std::fabs(skip - near) > 1.0) {
        const double mid = lattice(0.5 * (near + skip));
        if (mid == near || mid == skip) break;
        (values.upper(mid) <= target ? skip : near) = mid;
    }
    return skip;
}

// The steps of walkMixture from y on, toward larger values: up the lattice when `Rising`.
template <bool Rising, class Values, class Ladder>
std::optional<double> walkSteps(const MixtureWalk &walk, const Values &values, const Ladder &first, double y) {
    constexpr int kRefreshEvery = 4096;
    const double tolerance = walk.tolerance;
    // A start value that may be negligible is left out of the walk and, once the sum is known,
    // added only if its bound shows that it is not.
    const double startBound = first.startBound();
    const bool deferStart = startBound < tolerance;
    const double start = deferStart ? 0.0 : first.startValue();
    if (std::isnan(start)) return std::nullopt;
    const auto finish = [&](double sum, double weights) -> std::optional<double> {
        if (!deferStart || startBound * weights <= tolerance * sum + walk.floor) return sum;
        const double late = first.startValue();
        if (std::isnan(late)) return std::nullopt;
        return sum + late * weights;
    };
    const double mean = walk.mean, invMean = mean > 0.0 ? 1.0 / mean : 0.0;
    const double quarterFloor = 0.25 * walk.floor, halfTolerance = 0.5 * tolerance;
    double w = std::exp(logPoissonWeight(y, mean));
    // Up the lattice the ratio of the next weight, mean/(y + 1), is the r of the step before.
    double nextRatio = Rising ? mean / (y + 1.0) : 0.0;
    double sum = 0.0, weights = 0.0;
    int untilRefresh = kRefreshEvery;
    // A copy of its own, so that the ladder's state can stay in registers.
    Ladder ladder = first;
    // (A whole count: a double one would take one of the registers the sums need.)
    const long long maxSteps =
        walk.maxSteps < 1e18 ? static_cast<long long>(std::ceil(walk.maxSteps)) : 1000000000000000000LL;
    for (long long steps = 1;; ++steps) {
        // Values below a quarter of floor are left out (at most floor/4 in all): their products
        // would be subnormal.
        const double v = start + ladder.value();
        if (v >= quarterFloor) sum += w * v;
        weights += w;
        if (!Rising && y - 1.0 < walk.offset) return finish(sum, weights);
        if (steps >= maxSteps) return std::nullopt;
        // The weights from y on outward fall at least geometrically, by r per step.
        double r;
        if constexpr (Rising) {
            ladder.stepUp();
            r = mean / (y + 2.0);
            w *= nextRatio;
            nextRatio = r;
            y += 1.0;
        } else {
            ladder.stepDown();
            w *= y * invMean;
            y -= 1.0;
            r = y * invMean;
        }
        const bool refresh = --untilRefresh == 0;
        if (refresh) {
            untilRefresh = kRefreshEvery;
            w = std::exp(logPoissonWeight(y, mean));
            ladder.refresh();
        }
        if (r >= 1.0) continue;
        // valueBound times the weights left, w/(1 − r), against the share of the sum
        if (walk.valueBound * w <= (halfTolerance * sum + walk.floor) * (1.0 - r)) return finish(sum, weights);
        // Now and then: V up to a further point, beyond which the weights hold a quarter of the
        // share, is at most its bound there.
        if (refresh && sum > 0.0) {
            const double further = mixtureEdge(mean, walk.offset, Rising, 0.25 * tolerance * sum / walk.valueBound);
            if ((Rising ? further > y : further < y) && w / (1.0 - r) * values.upper(further) <= 0.25 * tolerance * sum)
                return finish(sum, weights);
        }
    }
}

// Whether the sum below is under floor by the bound on V at the far edge of the weights' mass,
// where the weights left beyond hold floor/2 of valueBound: it is then 0 to floor, and a point so
// far from the mass needs no walk, however many terms the mass spans.
template <class Values>
bool mixtureBelowFloor(const MixtureWalk &walk, const Values &values) {
    if (!(walk.floor > 0.0)) return false;
    const double far = mixtureEdge(walk.mean, walk.offset, values.rising(), 0.5 * walk.floor / walk.valueBound);
    return values.upper(far) <= 0.5 * walk.floor;
}

// Σ π(y; mean)·V(y) over y = offset, offset + 1, ... The walk starts at the edge of the weights'
// mass where V is smallest (the terms beyond it are then at most tolerance/2 of the sum), or
// nearer the mass of the terms when the bounds on V show the terms before to be negligible, or
// further out where that lets the bound on V stand for the full value at the start, goes
// toward larger V with the ladder, and ends once the terms left on the far side are bounded by
// tolerance/2 of the sum plus floor: by the weights left times valueBound, or by the weights left
// up to a further point times the bound on V there plus the weights beyond it times valueBound.
// Before it starts: a sum that the bound at the far edge of the weights (where those left beyond
// hold floor/2) shows to be below floor is 0; a sum whose weights' bulk alone needs more than
// maxSteps terms is empty, and so is one that reaches maxSteps or needs a start value that the
// ladder cannot give.
template <class Values>
std::optional<double> walkMixture(const MixtureWalk &walk, const Values &values) {
    // Walks shorter than this start at the edge: searching for a later start would cost more.
    constexpr double kSkipFrom = 20000.0;
    constexpr int kMaxOutward = 8;
    const bool rising = values.rising();
    const double tolerance = walk.tolerance;
    if (!(mixtureSpreads(tolerance) * std::sqrt(walk.mean) + 2.0 <= walk.maxSteps)) return std::nullopt;
    double y = mixtureEdge(walk.mean, walk.offset, !rising, 0.5 * tolerance);
    if (walk.floor > 0.0) {
        if (mixtureBelowFloor(walk, values)) return 0.0;
        const double far = mixtureEdge(walk.mean, walk.offset, rising, 0.5 * walk.floor / walk.valueBound);
        if (std::fabs(far - y) > kSkipFrom) y = mixtureSkip(walk, values, y, far, 0.25 * tolerance);
    }
    // A start whose value the bound cannot show negligible moves outward, by up to kMaxOutward
    // standard deviations, to where it can: a full evaluation near the middle of a transition is
    // where the continued fractions are slowest and least accurate.
    if (!(values.upper(y) < tolerance)) {
        const double step = std::max(1.0, std::ceil(std::sqrt(walk.mean)));
        for (int k = 1; k <= kMaxOutward; ++k) {
            const double out = rising ? y - k * step : y + k * step;
            if (out < walk.offset) break;
            if (values.upper(out) < tolerance) {
                y = out;
                break;
            }
        }
    }
    return values.rising() ? walkSteps<true>(walk, values, values.ladder(y), y)
                           : walkSteps<false>(walk, values, values.ladder(y), y);
}

}  // namespace ormund
