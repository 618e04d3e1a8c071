// The ladders of incomplete beta and gamma values and the start of a walk over Poisson weights.
#include "mixture_walk.h"

#include <algorithm>
#include <limits>

#include "ormund.h"

namespace {

constexpr double kLn2 = 0.69314718055994530942;
// Below this binary exponent a scaled term counts as 0: with its mantissa within 2^±4 it would
// be subnormal. Past the highest it would be infinite.
constexpr double kLowestExponent = -1018.0, kHighestExponent = 1018.0;
// The largest a + b at which the continued fraction of the incomplete beta is trusted.
constexpr double kMaxFractionShapes = 1e10;

double scaleOf(double e) {
    if (e < kLowestExponent) return 0.0;
    return std::ldexp(1.0, static_cast<int>(std::min(e, kHighestExponent)));
}

}  // namespace

namespace ormund {

void ScaledTerm::setLog(double logValue) {
    if (!(logValue > -std::numeric_limits<double>::infinity())) {
        m_ = scale_ = e_ = 0.0;
        return;
    }
    e_ = std::floor(logValue / kLn2);
    m_ = std::exp(logValue - e_ * kLn2);
    scale_ = scaleOf(e_);
}

void ScaledTerm::normalize() {
    if (m_ == 0.0 || !std::isfinite(m_)) return;
    int k = 0;
    m_ = std::frexp(m_, &k);
    e_ += k;
    scale_ = scaleOf(e_);
}

BetaLadder::BetaLadder(double a, double b, double x, double y, bool complement)
    : start_(a), a_(a), b_(b), x_(x), y_(y), invX_(x > 0.0 ? 1.0 / x : 0.0), complement_(complement) {
    refresh();
}

double BetaLadder::startValue() const {
    const double a = start_, b = b_;
    if (!(a + b <= kMaxFractionShapes)) return std::numeric_limits<double>::quiet_NaN();
    const double logStep = logBetaStep(a, b, x_, y_);
    if (x_ < (a + 1.0) / (a + b + 2.0)) {
        const double prefactor = std::exp(logStep);
        const double lower = prefactor > 0.0 ? prefactor * betacf(a, b, x_) : 0.0;
        return complement_ ? 1.0 - lower : lower;
    }
    const double prefactor = std::exp(logStep + std::log(a) - std::log(b));
    const double upper = prefactor > 0.0 ? prefactor * betacf(b, a, y_) : 0.0;
    return complement_ ? upper : 1.0 - upper;
}

double BetaLadder::upperBound(double a, double b, double x, double y, bool complement) {
    const double logStep = logBetaStep(a, b, x, y);
    if (complement) {
        const double fall = y * std::max(1.0, (a + b) / (b + 1.0));
        return fall < 1.0 ? std::min(1.0, std::exp(logStep + std::log(a) - std::log(b)) / (1.0 - fall)) : 1.0;
    }
    const double fall = x * std::max(1.0, (a + b) / (a + 1.0));
    return fall < 1.0 ? std::min(1.0, std::exp(logStep) / (1.0 - fall)) : 1.0;
}

void BetaLadder::step() {
    value_ += term_.value();
    if (complement_) {
        term_.multiply(x_ * (a_ + b_) / (a_ + 1.0));
        a_ += 1.0;
        return;
    }
    a_ -= 1.0;
    // Below a shape of 1 there is no further neighbour to step to.
    if (a_ > 1.0)
        term_.multiply(a_ * invX_ / (a_ + b_ - 1.0));
    else
        term_.setLog(-std::numeric_limits<double>::infinity());
}

void BetaLadder::refresh() {
    if (complement_)
        term_.setLog(logBetaStep(a_, b_, x_, y_));
    else if (a_ > 1.0)
        term_.setLog(logBetaStep(a_ - 1.0, b_, x_, y_));
    else
        term_.setLog(-std::numeric_limits<double>::infinity());
}

GammaLadder::GammaLadder(double x, double a, double scale)
    : x_(x), scale_(scale), start_(a), a_(a), z_(x / scale), invZ_(x > 0.0 ? scale / x : 0.0) {
    refresh();
}

double GammaLadder::startValue() const { return gammp(x_, start_, scale_); }

double GammaLadder::upperBound(double x, double a, double scale) {
    const double z = x / scale;
    if (!(z < a + 1.0)) return 1.0;
    return std::min(1.0, std::exp(logPoissonWeight(a, z)) / (1.0 - z / (a + 1.0)));
}

void GammaLadder::step() {
    value_ += term_.value();
    a_ -= 1.0;
    if (a_ > 1.0)
        term_.multiply(a_ * invZ_);
    else
        term_.setLog(-std::numeric_limits<double>::infinity());
}

// z^(a−1) e^(−z)/Γ(a) is the Poisson weight of a − 1 with mean z.
void GammaLadder::refresh() {
    term_.setLog(a_ > 1.0 && z_ > 0.0 ? logPoissonWeight(a_ - 1.0, z_) : -std::numeric_limits<double>::infinity());
}

double BetaValues::lower(double at) const {
    const double a = at + shift_;
    const double logStep = logBetaStep(a, b_, x_, y_);
    return std::exp(complement_ ? logStep + std::log(a) - std::log(b_) : logStep);
}

double GammaValues::lower(double at) const {
    const double z = x_ / scale_;
    return z > 0.0 ? std::exp(logPoissonWeight(shape_ + at, z)) : 0.0;
}

double mixtureSpreads(double tolerance) { return 2.0 * std::sqrt(2.0 * std::log(1.0 / tolerance)); }

// The tails are bounded by the geometric series of the weights' ratio at their first point:
// Σ from y up ≤ π(y)/(1 − mean/(y + 1)), Σ from y down ≤ π(y)/(1 − y/mean). A normal guess at
// the distance is widened by a standard deviation until the bound holds (Poisson tails are a
// little heavier above the mean).
double mixtureEdge(double mean, double offset, bool above, double tolerance) {
    const double sd = std::sqrt(mean);
    const double widen = std::max(1.0, std::ceil(sd));
    const double spread = 0.5 * mixtureSpreads(tolerance);
    const double logTolerance = std::log(tolerance);
    if (above) {
        double y = offset + std::ceil(mean + spread * sd - offset);
        while (logPoissonWeight(y + 1.0, mean) - std::log1p(-mean / (y + 2.0)) > logTolerance) y += widen;
        return y;
    }
    double y = offset + std::floor(mean - spread * sd - offset);
    if (y < offset || !(mean > 0.0)) return offset;
    while (y - 1.0 >= offset && logPoissonWeight(y - 1.0, mean) - std::log1p(-(y - 1.0) / mean) > logTolerance)
        y = std::max(offset, y - widen);
    return y;
}

}  // namespace ormund
