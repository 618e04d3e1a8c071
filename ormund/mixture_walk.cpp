// The ladders of incomplete beta and gamma values and the start of a walk over Poisson weights.
#include "mixture_walk.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>

#include "gamma_mixture_beta.h"
#include "internal.h"
#include "ormund.h"

namespace {

constexpr double kLn2 = 0.69314718055994530942;
// Below this binary exponent a scaled term counts as 0: with its mantissa within 2^±4 it would
// be subnormal. Past the highest it would be infinite.
constexpr double kLowestExponent = -1018.0, kHighestExponent = 1018.0;
constexpr int kMantissaBits = 52;
constexpr double kExponentBias = 1023.0;
constexpr std::uint64_t kExponentField = 0x7ffULL << kMantissaBits;
// The largest a + b at which the continued fraction of the incomplete beta is trusted.
constexpr double kMaxFractionShapes = 1e10;
// The start value's shifted fraction stops at this relative change; the shapes it adds one by one
// are at most this many; and a lower tail is taken as 1 − the shifted upper one from this size on.
constexpr double kStartTolerance = 1e-15;
constexpr double kMaxShift = 10000.0;
constexpr double kShiftedLowerFrom = 1e-3;

// 2^e from its bits (a step of a long walk may need it).
double scaleOf(double e) {
    if (e < kLowestExponent) return 0.0;
    const auto biased = static_cast<std::uint64_t>(std::min(e, kHighestExponent) + kExponentBias);
    return std::bit_cast<double>(biased << kMantissaBits);
}

}  // namespace

namespace ormund {

ScaledTerm ScaledTerm::fromLog(double logValue) {
    ScaledTerm t;
    if (!(logValue > -std::numeric_limits<double>::infinity())) return t;
    t.e_ = std::floor(logValue / kLn2);
    t.m_ = std::exp(logValue - t.e_ * kLn2);
    t.scale_ = scaleOf(t.e_);
    return t;
}

ScaledTerm ScaledTerm::normalized(ScaledTerm t) {
    if (t.m_ == 0.0 || !std::isfinite(t.m_)) return t;
    // frexp from the bits of a normal double: m = f·2^k, f in [1/2, 1).
    const auto bits = std::bit_cast<std::uint64_t>(t.m_);
    const auto field = bits & kExponentField;
    int k = 0;
    if (field != 0) {
        k = static_cast<int>(field >> kMantissaBits) - (static_cast<int>(kExponentBias) - 1);
        const auto half = static_cast<std::uint64_t>(kExponentBias - 1.0) << kMantissaBits;  // the field of 1/2
        t.m_ = std::bit_cast<double>((bits & ~kExponentField) | half);
    } else {
        t.m_ = std::frexp(t.m_, &k);
    }
    t.e_ += k;
    t.scale_ = scaleOf(t.e_);
    return t;
}

double ScaledTerm::timesBelowRange(double factor) const {
    // (Past this every product is 0: the cast stays within an int.)
    constexpr double kLowestProduct = -2200.0;
    return std::ldexp(factor * m_, static_cast<int>(std::max(e_, kLowestProduct)));
}

BetaLadder::BetaLadder(double a, double b, double x, double y, bool complement)
    : BetaLadder(a, b, x, y, complement, -std::numeric_limits<double>::infinity()) {
    refresh();
}

BetaLadder::BetaLadder(double a, double b, double x, double y, bool complement, double logDifference)
    : start_(a), a_(a), b_(b), x_(x), y_(y), invX_(x > 0.0 ? 1.0 / x : 0.0), complement_(complement) {
    term_.setLog(logDifference);
}

// 1 − I_x(a, b) for x below (a + 1)/(a + b + 2), where the fraction at x is the classic choice:
// for a ≫ b it converges there only over some million steps at a shape of 5e9 and stops at 3e-9
// long before (4e-8 off near the middle of the transition). With 1 − I_x(a, b) = 1 − I_x(a, b + 1)
// + x^a y^b/(b B(a, b)), raising b by n moves y to the other side of its classic switch, where the
// fraction at y with the shapes exchanged settles within a few dozen steps; the n differences are
// added to it, all positive. Empty where n would pass kMaxShift.
static std::optional<double> upperByShift(double a, double b, double x, double y) {
    const double n = std::ceil(std::max(0.0, (y * (a + b) - b - 1.0) / x));
    if (!(n <= kMaxShift)) return std::nullopt;
    const std::optional<double> fraction = betaFraction(b + n, a, y, kStartTolerance, stepLimit(std::max(a, b + n)));
    if (!fraction) return std::nullopt;
    double sum = std::exp(logBetaStep(b + n, a, y, x)) * *fraction;
    for (double k = n - 1.0; k >= 0.0; k -= 1.0) sum += std::exp(logBetaStep(b + k, a, y, x));
    return std::min(sum, 1.0);
}

// For a shape a far above (a ≥ 4e4·(u0 + b + 1)², u0 = a·y/x) the expectation over a gamma variable of
// gamma_mixture_beta.h, good to about 1e-14. Otherwise I_x(a, b) = T·F(a, b, x) and
// 1 − I_x(a, b) = T·(a/b)·F(b, a, y), T = e^logBetaStep and F the continued fraction, on the side
// of the mean where it converges, as betai takes it; on the side of x, the upper tail comes from
// upperByShift instead where it is wanted, or where its complement, the lower tail, is not so
// small that 1 − it would lose its digits.
double BetaLadder::startValue() const {
    const double a = start_, b = b_;
    if (!(a + b <= kMaxFractionShapes)) return std::numeric_limits<double>::quiet_NaN();
    if (const std::optional<BetaTails> t = betaTailsByGammaMixture(a, b, x_, y_))
        return complement_ ? t->upper : t->lower;
    const double logStep = logBetaStep(a, b, x_, y_);
    if (x_ < (a + 1.0) / (a + b + 2.0)) {
        const std::optional<double> shifted = upperByShift(a, b, x_, y_);
        if (shifted && (complement_ || *shifted <= 1.0 - kShiftedLowerFrom))
            return complement_ ? *shifted : 1.0 - *shifted;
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

GammaLadder::GammaLadder(double x, double a, double scale, bool complement)
    : x_(x), scale_(scale), start_(a), a_(a), z_(x / scale), invZ_(x > 0.0 ? scale / x : 0.0), complement_(complement) {
    refresh();
}

double GammaLadder::startValue() const {
    return complement_ ? gammaUpperTail(x_, start_, scale_) : gammp(x_, start_, scale_);
}

double GammaLadder::upperBound(double x, double a, double scale, bool complement) {
    const double z = x / scale;
    if (complement) {
        if (!(a > 1.0) || !(z > a - 1.0)) return 1.0;
        return std::min(1.0, std::exp(logPoissonWeight(a - 1.0, z)) / (1.0 - (a - 1.0) / z));
    }
    if (!(z < a + 1.0)) return 1.0;
    return std::min(1.0, std::exp(logPoissonWeight(a, z)) / (1.0 - z / (a + 1.0)));
}

double BetaValues::lower(double at) const {
    const double a = at + shift_;
    const double logStep = logBetaStep(a, b_, x_, y_);
    return std::exp(complement_ ? logStep + std::log(a) - std::log(b_) : logStep);
}

double GammaValues::lower(double at) const {
    const double z = x_ / scale_, a = shape_ + at;
    if (complement_) return a >= 1.0 && z > 0.0 ? std::exp(logPoissonWeight(a - 1.0, z)) : 0.0;
    return z > 0.0 ? std::exp(logPoissonWeight(a, z)) : 0.0;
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
        // (Beyond a mean of about 1e32 a standard deviation no longer moves y: it stays.)
        while (logPoissonWeight(y + 1.0, mean) - std::log1p(-mean / (y + 2.0)) > logTolerance && y + widen != y)
            y += widen;
        return y;
    }
    double y = offset + std::floor(mean - spread * sd - offset);
    if (y < offset || !(mean > 0.0)) return offset;
    while (y - 1.0 >= offset && logPoissonWeight(y - 1.0, mean) - std::log1p(-(y - 1.0) / mean) > logTolerance &&
           y - widen != y)
        y = std::max(offset, y - widen);
    return y;
}

}  // namespace ormund
