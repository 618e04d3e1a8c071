// Estimates of the central gamma, beta and F quantiles, and the densities their searches step by.
#include "central_starts.h"

#include <cmath>

#include "quantile_starts.h"

namespace {

// Fixed-point iterations of a tail's leading terms (each settles about a digit and a half).
constexpr int kTailIterations = 3;
// A tail's series is taken while its second term stays below this share of its first; its steps
// stop once the share passes this many times that, where the tail's estimate will not be taken.
constexpr double kTailSeriesShare = 0.3;
constexpr double kBeyondTail = 2.0;
// The gamma's upper tail by its asymptotic terms once Wilson–Hilferty puts the quantile beyond
// this many shapes plus this offset (past the mass, where the cube root of a small shape bends).
constexpr double kUpperTailShapes = 1.5;
constexpr double kUpperTailOffset = 6.0;
// From here on Fisher's expansion of the t quantile in 1/df, to its term in df^−5, is good to
// 2e-3, from 10 on to 1e-5 and from 20 on to 2e-7 (p from 0.001 to 0.999).
constexpr double kTExpansionFrom = 4.0;

double logGamma(double x) {
    int sign = 0;
    return ::lgamma_r(x, &sign);
}

// The standard normal quantile of p, from the rational approximation of its smaller tail.
double normalQuantileGuess(double p) {
    return p < 0.5 ? -ormund::tailQuantileGuess(p) : ormund::tailQuantileGuess(1.0 - p);
}

// The y with P(shape, y) = p below the mass: y^s e^−y/Γ(s + 1)·(1 + y/(s + 1) + y²/((s + 1)(s + 2)))
// solved for y by fixed-point steps from its first term.
double gammaLowerTail(double logP, double shape, double logGammaShape) {
    const double logScale = logP + logGammaShape + std::log(shape);
    double y = std::exp(logScale / shape);
    for (int k = 0; k < kTailIterations && y < kBeyondTail * kTailSeriesShare * (shape + 1.0); ++k) {
        const double series = 1.0 + y / (shape + 1.0) * (1.0 + y / (shape + 2.0));
        y = std::exp((logScale + y - std::log(series)) / shape);
    }
    return y;
}

// The y with Q(shape, y) = q beyond the mass: y^(s − 1) e^−y/Γ(s)·(1 + (s − 1)/y) = q by
// fixed-point steps from y0.
double gammaUpperTail(double logQ, double shape, double logGammaShape, double y0) {
    double y = y0;
    for (int k = 0; k < kTailIterations; ++k) {
        const double next = -logQ - logGammaShape + (shape - 1.0) * std::log(y) + std::log1p((shape - 1.0) / y);
        if (!(next > 0.0)) break;
        y = next;
    }
    return y;
}

// The y (in units of the scale) with P(shape, y) = p: the lower tail's leading terms where they
// hold, Wilson–Hilferty in the mass, the upper tail's beyond it.
double gammaQuantileGuess(double p, double shape, double logGammaShape) {
    const double lower = gammaLowerTail(std::log(p), shape, logGammaShape);
    if (lower < kTailSeriesShare * (shape + 1.0)) return lower;
    const double c = 1.0 / (9.0 * shape);
    const double w = 1.0 - c + normalQuantileGuess(p) * std::sqrt(c);
    const double y = shape * w * w * w;
    if (p > 0.5 && y > kUpperTailShapes * shape + kUpperTailOffset)
        return gammaUpperTail(std::log1p(-p), shape, logGammaShape, y);
    return y > 0.0 ? y : lower;
}

// The x with I_x(a, b) = p near 0: x^a (1 − x)^b/(a·B(a, b))·(1 + (a + b)/(a + 1)·x·(1 + (a + b + 1)/(a + 2)·x))
// solved for x by fixed-point steps from its first term; the second term's share comes back too.
double betaLowerTail(double logP, double a, double b, double logBeta, double &share) {
    const double logScale = logP + std::log(a) + logBeta, ratio = (a + b) / (a + 1.0);
    double x = std::exp(logScale / a);
    for (int k = 0; k < kTailIterations && x < 1.0 && x * ratio < kBeyondTail * kTailSeriesShare; ++k) {
        const double series = 1.0 + ratio * x * (1.0 + (a + b + 1.0) / (a + 2.0) * x);
        x = std::exp((logScale - b * std::log1p(-x) - std::log(series)) / a);
    }
    share = x * ratio;
    return x;
}

}  // namespace

namespace ormund {

CentralGamma::CentralGamma(double shape, double scale)
    : shape_(shape), scale_(scale), logGammaShape_(logGamma(shape)) {}

void CentralGamma::at(double x, double &density, double &logSlope) const {
    const double z = x / scale_;
    density = std::exp((shape_ - 1.0) * std::log(z) - z - logGammaShape_) / scale_;
    logSlope = (shape_ - 1.0) / x - 1.0 / scale_;
}

double CentralGamma::quantileEstimate(double p) const { return scale_ * gammaQuantileGuess(p, shape_, logGammaShape_); }

CentralBeta::CentralBeta(double a, double b) : a_(a), b_(b), logBeta_(logGamma(a) + logGamma(b) - logGamma(a + b)) {}

void CentralBeta::at(double x, double &density, double &logSlope) const {
    density = std::exp((a_ - 1.0) * std::log(x) + (b_ - 1.0) * std::log1p(-x) - logBeta_);
    logSlope = (a_ - 1.0) / x - (b_ - 1.0) / (1.0 - x);
}

// Near either end the tail's leading terms; in the mass Abramowitz and Stegun 26.5.22 for shapes
// above 1, and otherwise the quotient G_a/(G_a + G_b) with the larger shape's gamma at its mean.
UnitPoint CentralBeta::quantileEstimate(double p) const {
    double share = 0.0;
    const double x = betaLowerTail(std::log(p), a_, b_, logBeta_, share);
    if (share < kTailSeriesShare) return {x, 1.0 - x};
    const double y = betaLowerTail(std::log1p(-p), b_, a_, logBeta_, share);
    if (share < kTailSeriesShare) return {1.0 - y, y};
    if (a_ > 1.0 && b_ > 1.0) {
        const double u = -normalQuantileGuess(p);  // the upper tail's normal point
        const double lambda = (u * u - 3.0) / 6.0;
        const double s = 1.0 / (2.0 * a_ - 1.0), t = 1.0 / (2.0 * b_ - 1.0);
        const double h = 2.0 / (s + t);
        const double w = u * std::sqrt(h + lambda) / h - (t - s) * (lambda + 5.0 / 6.0 - 2.0 / (3.0 * h));
        const double e = std::exp(2.0 * w);
        return {a_ / (a_ + b_ * e), b_ * e / (a_ + b_ * e)};
    }
    if (b_ >= a_) {
        const double g = gammaQuantileGuess(p, a_, logGamma(a_));
        return {g / (g + b_), b_ / (g + b_)};
    }
    const double g = gammaQuantileGuess(1.0 - p, b_, logGamma(b_));
    return {a_ / (g + a_), g / (g + a_)};
}

CentralF::CentralF(double df1, double df2)
    : beta_(0.5 * df1, 0.5 * df2), df1_(df1), df2_(df2), a_(0.5 * df1), b_(0.5 * df2),
      logScale_(a_ * std::log(a_ / b_) - beta_.logBeta()) {}

// (a/b)^a f^(a − 1) (1 + a·f/b)^−(a + b)/B(a, b), formed so that a large f keeps its digits.
void CentralF::at(double f, double &density, double &logSlope) const {
    density = std::exp(logScale_ + (a_ - 1.0) * std::log(f) - (a_ + b_) * std::log1p(a_ * f / b_));
    logSlope = (a_ - 1.0) / f - (a_ + b_) * a_ / (a_ * f + b_);
}

// With one numerator degree of freedom the square of the t quantile at (1 + p)/2, by Fisher's
// expansion in 1/df from the normal quantile (for most p and df from 10 on within the F
// quantile's accuracy, so that its search takes two evaluations); otherwise from the beta
// estimate at x = a·f/(a·f + b).
double CentralF::quantileEstimate(double p) const {
    if (df1_ == 1.0 && df2_ >= kTExpansionFrom) {
        // t = z·(1 + Σ_k P_k(z²)/df^k)
        const double z = tailQuantileRefined(0.5 * (1.0 - p)), z2 = z * z, r = 1.0 / df2_;
        const double p1 = (z2 + 1.0) * (1.0 / 4.0);
        const double p2 = ((5.0 * z2 + 16.0) * z2 + 3.0) * (1.0 / 96.0);
        const double p3 = (((3.0 * z2 + 19.0) * z2 + 17.0) * z2 - 15.0) * (1.0 / 384.0);
        const double p4 = ((((79.0 * z2 + 776.0) * z2 + 1482.0) * z2 - 1920.0) * z2 - 945.0) * (1.0 / 92160.0);
        const double p5 =
            (((((27.0 * z2 + 339.0) * z2 + 930.0) * z2 - 1782.0) * z2 - 765.0) * z2 + 17955.0) * (1.0 / 368640.0);
        const double t = z * (1.0 + r * (p1 + r * (p2 + r * (p3 + r * (p4 + r * p5)))));
        return t * t;
    }
    const UnitPoint u = beta_.quantileEstimate(p);
    return b_ / a_ * (u.x / u.y);
}

}  // namespace ormund
