// P(T <= −u; df, delta) for u, delta > 0 as an integral of positive terms. The series of the
// non-central t gives this tail as Φ(−delta) less one Poisson mixture of F probabilities plus
// another; the two mixtures nearly cancel (by a factor near e^(delta² x/2), x = u²/(u² + df)), so
// the errors of their incomplete beta values (about 1e-10) swamp a tail below about 1e-9.
//
// Here P = E Φ(−delta − u S), S = sqrt(V/df), V chi-square with df degrees of freedom. With
// v = df S²/2 ~ Gamma(df/2) and v = e^r:
//   P = ∫ Φ(−delta − c e^(r/2)) · h π(h; e^r) dr,  h = df/2, c = u sqrt(2/df),
// π the Poisson weight (h π(h; e^r) = e^(h r − e^r)/Γ(h), the density in r, in saddle-point form).
// Both factors are log-concave in r, so the integrand has one peak and falls at least
// exponentially on both sides; no digits cancel, so the value keeps about 1e-13 of itself down to
// the smallest doubles. Departing from the series here is what keeps them. The peak is found
// by Newton's steps on the derivative of the logarithm, and 16-point Gauss–Legendre panels are
// laid outward from it, each a few local standard deviations wide and narrow enough that the
// logarithm falls by about kPanelDrop at most across it,
// until the tail beyond (bounded by the value over the slope there, by concavity) is below
// kTailShare of the sum. Φ's logarithm comes from erfc, or past kMillsFrom from the continued
// fraction of Mills' ratio, so neither factor underflows on the way.
#include "nct_quadrature.h"

#include <array>
#include <cmath>
#include <limits>

#include "internal.h"
#include "poisson_weights.h"

namespace {

constexpr int kNodes = 16;
constexpr double kPanelDrop = 8.0;
constexpr double kPanelDropFewDf = 4.0;
// A panel spans at most this many of the integrand's local standard deviations (1/sqrt of minus
// the curvature of its logarithm where it starts): two from one degree of freedom on, where the
// integrand is near its normal shape around the peak; one below, where its left side falls only
// like e^(df r/2) and its right side like e^(−e^r).
constexpr double kWidthSd = 2.0;
constexpr double kWidthSdFewDf = 1.0;
constexpr double kFewDf = 1.0;
constexpr double kTailShare = 1e-17;
constexpr int kMaxPanels = 2000;
// A panel's width is halved at most this often.
constexpr int kMaxHalvings = 60;
constexpr int kBisections = 200;
// The search for a point left of the peak doubles its distance at most this often.
constexpr int kMaxWidenings = 60;
constexpr int kMaxNewtonSteps = 100;
// The peak's place in r is bisected to this share of its size.
constexpr double kPeakShare = 1e-13;
constexpr double kMillsFrom = 30.0;
constexpr int kMillsDepth = 40;
constexpr double kHalfLog2Pi = 0.91893853320467274178;
constexpr double kPi = 3.14159265358979323846;

struct GaussLegendre {
    std::array<double, kNodes> node{}, weight{};
};

// Nodes and weights on [−1, 1] by Newton's method on the Legendre polynomial.
const GaussLegendre &gaussLegendre() {
    static const GaussLegendre rule = [] {
        GaussLegendre g;
        for (int i = 0; i < kNodes; ++i) {
            double z = std::cos(kPi * (i + 0.75) / (kNodes + 0.5));
            double derivative = 1.0;
            for (int iteration = 0; iteration < kMaxNewtonSteps; ++iteration) {
                double p0 = 1.0, p1 = 0.0;
                for (int k = 1; k <= kNodes; ++k) {
                    const double p2 = p1;
                    p1 = p0;
                    p0 = ((2.0 * k - 1.0) * z * p1 - (k - 1.0) * p2) / k;
                }
                derivative = kNodes * (z * p0 - p1) / (z * z - 1.0);
                const double next = z - p0 / derivative;
                if (next == z) break;
                z = next;
            }
            g.node[i] = z;
            g.weight[i] = 2.0 / ((1.0 - z * z) * derivative * derivative);
        }
        return g;
    }();
    return rule;
}

// Mills' ratio Φ(−w)/φ(w) for w >= 0.
double millsRatio(double w) {
    if (w < kMillsFrom) return ormund::normalLowerTail(-w) / std::exp(-0.5 * w * w - kHalfLog2Pi);
    double fraction = w;
    for (int k = kMillsDepth; k >= 1; --k) fraction = w + k / fraction;
    return 1.0 / fraction;
}

// log Φ(−w) for w >= 0.
double logNormalTail(double w) {
    if (w < kMillsFrom) return std::log(ormund::normalLowerTail(-w));
    return -0.5 * w * w - kHalfLog2Pi + std::log(millsRatio(w));
}

class Integrand {
public:
    Integrand(double u, double df, double delta)
        : h_(0.5 * df), c_(u * std::sqrt(2.0 / df)), delta_(delta),
          logScale_(std::log(h_) - ormund::stirlingError(h_) - 0.5 * std::log(h_) - kHalfLog2Pi) {}

    // log of Φ(−delta − c e^(r/2)) · h π(h; e^r)
    double log(double r) const { return logNormalTail(w(r)) + logScale_ - ormund::poissonDevianceAtLog(h_, r); }
    // Its first and second derivatives in r.
    double slope(double r) const { return h_ - std::exp(r) - q(r); }
    double curvature(double r) const {
        const double wr = w(r), qr = q(r);
        return -std::exp(r) - 0.5 * qr - qr * qr * (1.0 - wr * millsRatio(wr));
    }

private:
    double w(double r) const { return delta_ + c_ * std::exp(0.5 * r); }
    // (d/dr)(−log Φ(−w)) = w'/R(w), w' = (c/2) e^(r/2)
    double q(double r) const { return 0.5 * c_ * std::exp(0.5 * r) / millsRatio(w(r)); }
    double h_, c_, delta_, logScale_;
};

}  // namespace

namespace ormund {

std::optional<double> nctOppositeTail(double u, double df, double delta) {
    const Integrand f(u, df, delta);
    // The peak: the slope falls from h (far left) to below 0 at r = log h.
    double high = std::log(0.5 * df);
    double low = high - 1.0;
    for (int k = 0; f.slope(low) <= 0.0; ++k) {
        if (k > kMaxWidenings) return std::nullopt;
        low -= std::ldexp(1.0, k);
    }
    // Newton's steps on the slope, kept inside the bracket by halving it where a step leaves it.
    double peak = 0.5 * (low + high);
    for (int k = 0; k < kBisections; ++k) {
        const double slope = f.slope(peak);
        (slope > 0.0 ? low : high) = peak;
        double next = peak - slope / f.curvature(peak);
        if (!(next > low && next < high)) next = 0.5 * (low + high);
        const bool settled = std::fabs(next - peak) <= kPeakShare * (1.0 + std::fabs(peak));
        peak = next;
        if (settled || high - low <= kPeakShare * (1.0 + std::fabs(low))) break;
    }
    const double logPeak = f.log(peak);
    if (!(logPeak > -std::numeric_limits<double>::infinity())) return 0.0;
    const double sd = 1.0 / std::sqrt(-f.curvature(peak));
    if (!std::isfinite(sd)) return std::nullopt;

    const GaussLegendre &rule = gaussLegendre();
    const bool fewDf = df < kFewDf;
    const double widthSd = fewDf ? kWidthSdFewDf : kWidthSd;
    const double drop = fewDf ? kPanelDropFewDf : kPanelDrop;
    double sum = 0.0;  // in units of e^logPeak
    for (double direction : {1.0, -1.0}) {
        double from = peak;
        for (int panel = 0;; ++panel) {
            if (panel >= kMaxPanels) return std::nullopt;
            // widthSd local standard deviations, narrowed so that the logarithm falls by about
            // `drop` at most (the curvature vanishes far out on the left, the slope does not).
            double width = 1.0 / (std::sqrt(-f.curvature(from)) / widthSd + std::fabs(f.slope(from)) / drop);
            // The slope where the panel starts can understate the fall across it (right of the
            // peak the logarithm falls like e^r): halved until the fall is within twice `drop`.
            const double logFrom = f.log(from);
            for (int k = 0; k < kMaxHalvings && !(logFrom - f.log(from + direction * width) <= 2.0 * drop); ++k)
                width *= 0.5;
            const double to = from + direction * width;
            double part = 0.0;
            for (int i = 0; i < kNodes; ++i) {
                const double r = 0.5 * (from + to) + 0.5 * (to - from) * rule.node[i];
                part += rule.weight[i] * std::exp(f.log(r) - logPeak);
            }
            sum += 0.5 * width * part;
            from = to;
            const double tail = std::exp(f.log(from) - logPeak) / std::fabs(f.slope(from));
            if (!(tail > kTailShare * sum)) break;
        }
    }
    return sum * std::exp(logPeak);
}

}  // namespace ormund
