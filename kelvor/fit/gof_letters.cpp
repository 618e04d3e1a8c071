/*
 * Turns binned counts into the counts a distribution would give, with one setdf and expect pair
 * per distribution. Except in the raw fit, expect has MomentsOfBins check the bin values and give
 * the mean and sd, derives its parameters and passes a distribution function to FillExpected. A
 * failure counted earlier, for instance in setdf, makes expect return with nothing stored.
 */
#include "kelvor/fit/gof_letters.h"

#include "kelvor/fit/fit_library.h"

#include <cmath>

namespace kelvor {
namespace {

// Parameters the distribution functions divide by, or take logs of: positive finite numbers.
bool Positive(double x) { return x > 0.0 && std::isfinite(x); }

}  // namespace

void RAWgof::setdf() { SetDfFor(0); }

void RAWgof::expect() {
    // Twenty-one bins count as a failure, and counts has room for 20, so this must precede the
    // loop.
    if (Failed()) return;
    Counts counts = {};
    for (int i = 0; i < Bins(); ++i) counts[i] = SampleSize() / nbins();
    StoreFitted(counts);
}

void NORMALgof::setdf() { SetDfFor(2); }

// With every bin value alike the standard deviation is 0 and the fit has no distribution.
void NORMALgof::expect() {
    if (!MomentsOfBins(BinRule::Any, moments_)) return;
    const double m = moments_.mean, s = moments_.sd;
    if (!Check(Positive(s) && std::isfinite(m))) return;
    FillExpected([m, s](double x) { return fit_library::NormalBelow((x - m) / s); });
}

void CONT_UNIFORMgof::setdf() { SetDfFor(2); }

void CONT_UNIFORMgof::expect() {
    if (!MomentsOfBins(BinRule::Any, moments_)) return;
    const double m = moments_.mean, s = moments_.sd;
    if (!Check(Positive(s) && std::isfinite(m))) return;
    // A uniform's sd is its width / sqrt(12), so each end lies sqrt(3) sd from the mean.
    a_ = m - std::sqrt(3.0) * s;
    b_ = m + std::sqrt(3.0) * s;
    const double a = a_, b = b_;
    // Two finite ends can still be an infinite distance apart.
    if (!Check(std::isfinite(b - a))) return;
    FillExpected([a, b](double x) { return std::optional<double>((x - a) / (b - a)); });
}

void EXPONgof::setdf() { SetDfFor(1); }

void EXPONgof::expect() {
    if (!MomentsOfBins(BinRule::NonNegative, moments_)) return;
    theta_ = moments_.mean;
    const double theta = theta_;
    if (!Check(Positive(theta))) return;
    FillExpected([theta](double x) { return std::optional<double>(1.0 - std::exp(-x / theta)); });
}

void GAMMAgof::setdf() { SetDfFor(2); }

void GAMMAgof::expect() {
    if (!MomentsOfBins(BinRule::NonNegative, moments_)) return;
    const double m = moments_.mean, s = moments_.sd;
    shape_ = m * m / (s * s);
    scale_ = s * s / m;
    const double shape = shape_, scale = scale_;
    // A zero sd or mean has already been divided by; the infinity or NaN it leaves is refused
    // here.
    if (!Check(Positive(shape) && Positive(scale))) return;
    FillExpected([shape, scale](double x) { return fit_library::GammaBelow(x, shape, scale); });
}

// Only p counts as estimated; n is read off the bins.
void BINOMIALgof::setdf() { SetDfFor(1); }

void BINOMIALgof::expect() {
    if (!MomentsOfBins(BinRule::WholeNonNegative, moments_)) return;
    n_ = bins()[Bins() - 1];
    // Bins 0 to 3 with counts 10, 20, 15, 5 have mean 45 / 50 = 0.9, so p = 0.3.
    p_ = moments_.mean / n_;
    const double n = n_, p = p_;
    if (!Check(p > 0.0 && p < 1.0)) return;
    FillExpected([n, p](double x) { return fit_library::BinomialBelow(x, n, p); });
}

void DISC_UNIFORMgof::setdf() { SetDfFor(2); }

void DISC_UNIFORMgof::expect() {
    if (!MomentsOfBins(BinRule::Whole, moments_)) return;
    const double lo = bins()[0], hi = bins()[Bins() - 1];
    // The 1 counts lo itself: bins 1 to 4 give 1/4, 2/4, 3/4, 1, equal shares of N.
    FillExpected([lo, hi](double x) { return std::optional<double>((x - lo + 1.0) / (hi - lo + 1.0)); });
}

void POISSONgof::setdf() { SetDfFor(1); }

void POISSONgof::expect() {
    if (!MomentsOfBins(BinRule::WholeNonNegative, moments_)) return;
    rate_ = moments_.mean;
    const double rate = rate_;
    if (!Check(Positive(rate))) return;
    FillExpected([rate](double x) { return fit_library::PoissonBelow(x, rate); });
}

void NEG_BINgof::setdf() { SetDfFor(2); }

void NEG_BINgof::expect() {
    if (!MomentsOfBins(BinRule::WholeNonNegative, moments_)) return;
    const double m = moments_.mean, s = moments_.sd;
    // Mean 2 and variance 6 give e = 2, r = 1, p = 1/3.
    e_ = (s * s - m) / m;
    r_ = m / e_;
    p_ = 1.0 / (e_ + 1.0);
    const double r = r_, p = p_;
    // Variance equal to the mean makes e 0 and r infinite; a smaller one makes both negative.
    if (!Check(Positive(r) && Positive(e_) && p > 0.0 && p < 1.0)) return;
    FillExpected([r, p](double x) { return fit_library::NegBinomialBelow(x, r, p); });
}

}  // namespace kelvor
