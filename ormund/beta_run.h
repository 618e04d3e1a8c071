#pragma once
// Internal to ormund: one tail of the incomplete beta function along a run of shapes one apart,
// for the Poisson series that take its values term after term.

#include <cmath>

#include "internal.h"
#include "mixture_walk.h"

namespace ormund {

// I_x(a, b), or with `upper` 1 − I_x(a, b), at a, a + 1, a + 2, ... (`rising`) or a, a − 1, ...:
// one full evaluation, then per step the difference of neighbours T(a) = x^a (1 − x)^b/(a B(a, b))
// that a BetaLadder carries, added where the tail grows along the run and subtracted where it
// falls. A subtraction keeps the absolute error of the last full value, which grows against a
// falling value: error() bounds it, and refine() evaluates in full again where that lowers the
// bound. A full value is T in saddle-point form times the continued fraction to about 1e-15, on
// the side where it converges (at a = 1 the closed form 1 − (1 − x)^b), to about 1e-14 of the
// tail it gives; where that fraction does not settle (or x is no point of [0, 1], or is so near 0
// or 1 that the saddle-point form overflows, or a + b is past the incomplete beta's range) every
// value of the run from there on is the classic incomplete beta, with its messages.
class BetaRun {
public:
    BetaRun(double a, double b, double x, double y, bool upper, bool rising);
    // The same run from its current value in the other direction, and the other tail along the
    // same shapes: from a run at its full value (else evaluated in full again first).
    BetaRun reversed() const;
    BetaRun complement() const;
    double value() const {
        if (classic_) return classicValue_;
        return subtract_ ? start_ - ladder_.value() : start_ + ladder_.value();
    }
    // A bound on the absolute error of value(): that of the last full value, and the roundings of
    // the differences added since; 0 for a classic value.
    double error() const {
        if (classic_) return 0.0;
        return startError_ + (driftFrom_ + kRoundingsPerStep * steps_ * kUnitRoundoff) * ladder_.value() +
               kUnitRoundoff * std::fabs(value()) + (steps_ + 1.0) * kSmallestDifference;
    }
    void step();
    // A full evaluation at the current shape, where that would lower error() several times.
    void refine();
    // Whether a classic value recorded a failure.
    bool failed() const { return failed_; }

private:
    static constexpr double kUnitRoundoff = 0x1p-53;
    // The rounding errors of one step (its ratio and product, and the addition to the run's sum)
    // in units of the unit roundoff.
    static constexpr double kRoundingsPerStep = 8.0;
    // A ladder's difference below this counts as 0 (see ScaledTerm), and so may a full value.
    static constexpr double kSmallestDifference = 0x1p-1014;
    void evaluate();
    void evaluateClassic();
    double firstLogDifference(bool rising) const;
    double a_, b_, x_, y_;
    bool upper_, rising_, subtract_;
    bool classic_ = false, failed_ = false;
    double classicValue_ = 0.0;
    double start_ = 0.0, startShare_ = 0.0, startError_ = 0.0;
    double other_ = 0.0, otherError_ = 0.0;  // the other tail at the last full evaluation
    double logStep_ = 0.0;    // log T(a) at the last full evaluation
    double driftFrom_ = 0.0;  // the relative error of the ladder's first difference
    double steps_ = 0.0;      // since then
    BetaLadder ladder_;
};

inline void BetaRun::step() {
    a_ += rising_ ? 1.0 : -1.0;
    if (classic_) return evaluateClassic();
    rising_ ? ladder_.stepUp() : ladder_.stepDown();
    steps_ += 1.0;
}

}  // namespace ormund
