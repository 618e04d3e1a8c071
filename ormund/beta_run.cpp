// One tail of the incomplete beta function along a run of shapes, by the neighbour recurrence.
#include "beta_run.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "poisson_weights.h"

namespace {

// The continued fraction of a full value stops at this relative change, which leaves it within
// kFractionShare of its limit; past kMaxShapeSum the incomplete beta reports a failure.
constexpr double kFractionTolerance = 1e-15;
constexpr double kFractionShare = 1e-14;
constexpr double kMaxShapeSum = 1e10;
// The rounding errors of log T in saddle-point form, in units of the unit roundoff per unit of its terms.
constexpr double kRoundingsPerLogTerm = 8.0;
constexpr double kLogTermsBesides = 16.0;
// A full evaluation is taken where it lowers the error bound at least this many times.
constexpr double kRefineGain = 4.0;

}  // namespace

namespace ormund {

BetaRun::BetaRun(double a, double b, double x, double y, bool upper, bool rising)
    : a_(a), b_(b), x_(x), y_(y), upper_(upper), rising_(rising), subtract_(upper != rising),
      ladder_(a, b, x, y, rising, -std::numeric_limits<double>::infinity()) {
    evaluate();
}

BetaRun BetaRun::reversed() const {
    BetaRun run = *this;
    run.rising_ = !rising_;
    run.subtract_ = upper_ != run.rising_;
    if (classic_) return run;
    if (steps_ > 0.0)
        run.evaluate();
    else
        run.ladder_ = BetaLadder(a_, b_, x_, y_, run.rising_, run.firstLogDifference(run.rising_));
    return run;
}

BetaRun BetaRun::complement() const {
    BetaRun run = *this;
    run.upper_ = !upper_;
    run.subtract_ = run.upper_ != rising_;
    if (classic_) {
        run.evaluateClassic();
        return run;
    }
    if (steps_ > 0.0) {
        run.evaluate();
        return run;
    }
    std::swap(run.start_, run.other_);
    std::swap(run.startError_, run.otherError_);
    return run;
}

// A full value now would be within startShare_ (that of the last) of the tail the fraction gives.
void BetaRun::refine() {
    if (classic_) return;
    const double v = value();
    const bool direct = a_ == 1.0 || upper_ != (x_ < (a_ + 1.0) / (a_ + b_ + 2.0));
    const double fresh = direct ? startShare_ * std::fabs(v) : startShare_ * std::fabs(1.0 - v) + kUnitRoundoff;
    if (error() > kRefineGain * fresh) evaluate();
}

// The tail the fraction gives directly is within kFractionShare plus the error of T of itself;
// the other is 1 − it.
void BetaRun::evaluate() {
    const double a = a_, b = b_, x = x_, y = y_;
    if (!(x >= 0.0 && x <= 1.0) || !(a + b <= kMaxShapeSum)) return evaluateClassic();
    double lower = 0.0, upper = 0.0, share = 0.0;
    const bool lowerDirect = x < (a + 1.0) / (a + b + 2.0);
    double logStep = -std::numeric_limits<double>::infinity();
    driftFrom_ = 0.0;
    if (x == 0.0 || y == 0.0) {
        lower = x == 0.0 ? 0.0 : 1.0;
        upper = 1.0 - lower;
    } else {
        if (a == 1.0) {
            // I_x(1, b) = 1 − y^b and T(1) = b x y^b, log y from the smaller of x and y.
            const double logPower = b * (x < 0.5 ? std::log1p(-x) : std::log(y));
            logStep = std::log(b) + std::log(x) + logPower;
            upper = std::exp(logPower);
            lower = -std::expm1(logPower);
        } else {
            logStep = logBetaStep(a, b, x, y);
            // (Its deviances divide by x and y: a subnormal one leaves it infinite.)
            if (!std::isfinite(logStep)) return evaluateClassic();
            const std::optional<double> fraction =
                lowerDirect ? betaFraction(a, b, x, kFractionTolerance, stepLimit(std::max(a, b)))
                            : betaFraction(b, a, y, kFractionTolerance, stepLimit(std::max(a, b)));
            if (!fraction) return evaluateClassic();
            if (lowerDirect) {
                lower = std::exp(logStep) * *fraction;
                upper = 1.0 - lower;
            } else {
                upper = std::exp(logStep) * (a / b) * *fraction;
                lower = 1.0 - upper;
            }
        }
        driftFrom_ = kRoundingsPerLogTerm * (std::fabs(logStep) + 2.0 * (a + b) + kLogTermsBesides) * kUnitRoundoff;
        share = kFractionShare + driftFrom_;
    }
    // The tail formed as 1 − the other carries the other's error.
    const double lowerError = a == 1.0 || lowerDirect ? share * lower : share * upper + kUnitRoundoff;
    const double upperError = a == 1.0 || !lowerDirect ? share * upper : share * lower + kUnitRoundoff;
    start_ = upper_ ? upper : lower;
    startError_ = upper_ ? upperError : lowerError;
    other_ = upper_ ? lower : upper;
    otherError_ = upper_ ? lowerError : upperError;
    startShare_ = share;
    logStep_ = logStep;
    steps_ = 0.0;
    ladder_ = BetaLadder(a, b, x, y, rising_, firstLogDifference(rising_));
}

// T(a) up the shapes, T(a − 1) = T(a)·a/(x (a + b − 1)) down (none below a shape of 1).
double BetaRun::firstLogDifference(bool rising) const {
    if (rising) return logStep_;
    if (!(a_ > 1.0) || !(x_ > 0.0) || !(y_ > 0.0)) return -std::numeric_limits<double>::infinity();
    return logStep_ + std::log(a_ / (x_ * (a_ + b_ - 1.0)));
}

void BetaRun::evaluateClassic() {
    classic_ = true;
    bool failed = false;
    const BetaTails tails = noteFailure([&] { return betaTails(a_, b_, x_, y_); }, failed);
    failed_ = failed_ || failed;
    classicValue_ = upper_ ? tails.upper : tails.lower;
}

}  // namespace ormund
