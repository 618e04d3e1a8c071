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
class ScaledTerm {
public:
    void setLog(double logValue);
    void multiply(double ratio) {
        m_ *= ratio;
        if (!(m_ >= kLow && m_ <= kHigh)) normalize();
    }
    double value() const { return m_ * scale_; }

private:
    static constexpr double kLow = 0x1p-4, kHigh = 0x1p4;
    void normalize();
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
    double value() const { return value_; }
    void step();
    // Recomputes the next difference in full: bounds the drift of a long run of ratios.
    void refresh();
    // The value at the start: the library's continued fraction (on the side of the mean where it
    // converges, as betai takes it) times T in saddle-point form. Not a number beyond a shape sum
    // of 1e10, where the fraction's stopping test is met long before it has converged (at a of
    // 1e11 near the mean it is off by 1e-6 or stops at its step limit).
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

// P(a, z), the regularized lower incomplete gamma function, for a falling by 1 per step: each step
// adds z^(a−1) e^(−z)/Γ(a), which follows from its neighbour by the ratio a/z. The value at the
// start is the library's gammp; z is x/scale as gammp forms it.
class GammaLadder {
public:
    GammaLadder(double x, double a, double scale);
    double value() const { return value_; }
    void step();
    void refresh();
    double startValue() const;
    // P(a, z) ≤ z^a e^(−z)/Γ(a + 1) / (1 − z/(a + 1)) for z < a + 1 (its series); 1 otherwise.
    double startBound() const { return upperBound(x_, start_, scale_); }
    static double upperBound(double x, double a, double scale);

private:
    double x_, scale_, start_, a_, z_, invZ_;
    double value_ = 0.0;
    ScaledTerm term_;
};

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

// V(y) = P(shape + y, x/scale), falling with y.
class GammaValues {
public:
    GammaValues(double x, double shape, double scale) : x_(x), shape_(shape), scale_(scale) {}
    bool rising() const { return false; }
    GammaLadder ladder(double at) const { return GammaLadder(x_, shape_ + at, scale_); }
    double upper(double at) const { return GammaLadder::upperBound(x_, shape_ + at, scale_); }
    // P(a, z) ≥ z^a e^(−z)/Γ(a + 1), the first term of its series.
    double lower(double at) const;

private:
    double x_, shape_, scale_;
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
    constexpr int kRefreshEvery = 4096;
    // Walks shorter than this start at the edge: searching for a later start would cost more.
    constexpr double kSkipFrom = 20000.0;
    constexpr int kMaxOutward = 8;
    const bool rising = values.rising();
    const double tolerance = walk.tolerance;
    if (!(mixtureSpreads(tolerance) * std::sqrt(walk.mean) + 2.0 <= walk.maxSteps)) return std::nullopt;
    double y = mixtureEdge(walk.mean, walk.offset, !rising, 0.5 * tolerance);
    if (walk.floor > 0.0) {
        const double far = mixtureEdge(walk.mean, walk.offset, rising, 0.5 * walk.floor / walk.valueBound);
        if (values.upper(far) <= 0.5 * walk.floor) return 0.0;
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
    auto ladder = values.ladder(y);
    // A start value that may be negligible is left out of the walk and, once the sum is known,
    // added only if its bound shows that it is not.
    const double startBound = ladder.startBound();
    const bool deferStart = startBound < tolerance;
    const double start = deferStart ? 0.0 : ladder.startValue();
    if (std::isnan(start)) return std::nullopt;
    double weights = 0.0;
    const auto finish = [&](double sum) -> std::optional<double> {
        if (!deferStart || startBound * weights <= tolerance * sum + walk.floor) return sum;
        const double late = ladder.startValue();
        if (std::isnan(late)) return std::nullopt;
        return sum + late * weights;
    };
    double w = std::exp(logPoissonWeight(y, walk.mean));
    const double invMean = walk.mean > 0.0 ? 1.0 / walk.mean : 0.0;
    double sum = 0.0;
    int untilRefresh = kRefreshEvery;
    for (double steps = 1.0;; steps += 1.0) {
        // Values below a quarter of floor are left out (at most floor/4 in all): their products
        // would be subnormal.
        const double v = start + ladder.value();
        if (v >= 0.25 * walk.floor) sum += w * v;
        weights += w;
        if (!rising && y - 1.0 < walk.offset) return finish(sum);
        if (steps >= walk.maxSteps) return std::nullopt;
        ladder.step();
        // The weights from y on outward fall at least geometrically, by r per step.
        double r;
        if (rising) {
            r = walk.mean / (y + 2.0);
            w *= walk.mean / (y + 1.0);
            y += 1.0;
        } else {
            w *= y * invMean;
            y -= 1.0;
            r = y * invMean;
        }
        const bool refresh = --untilRefresh == 0;
        if (refresh) {
            untilRefresh = kRefreshEvery;
            w = std::exp(logPoissonWeight(y, walk.mean));
            ladder.refresh();
        }
        if (r >= 1.0) continue;
        // valueBound times the weights left, w/(1 − r), against the share of the sum
        if (walk.valueBound * w <= (0.5 * tolerance * sum + walk.floor) * (1.0 - r)) return finish(sum);
        // Now and then: V up to a further point, beyond which the weights hold a quarter of the
        // share, is at most its bound there.
        if (refresh && sum > 0.0) {
            const double further =
                mixtureEdge(walk.mean, walk.offset, rising, 0.25 * tolerance * sum / walk.valueBound);
            if ((rising ? further > y : further < y) && w / (1.0 - r) * values.upper(further) <= 0.25 * tolerance * sum)
                return finish(sum);
        }
    }
}

}  // namespace ormund
