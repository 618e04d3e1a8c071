// Power and sample size of the one- and two-sample z and t tests.
#include <cmath>

#include "internal.h"
#include "ormund.h"

using ormund::seterror;

namespace {

constexpr double kMaxSampleSize = 5000.0;

bool validLevel(double x) { return x > 0.0 && x < 1.0; }
bool validSamples(double k) { return k == 1.0 || k == 2.0; }
bool validTail(double tail) { return tail == 1.0 || tail == 2.0 || tail == 3.0; }

// Power from the distribution function of the statistic under the alternative, at -c and c.
template <class Cdf>
double tailPower(double tail, double c, Cdf cdf) {
    if (tail == 1.0) return cdf(-c);
    if (tail == 2.0) return 1.0 - cdf(c);
    return (1.0 - cdf(c)) + cdf(-c);
}

// z test: z = probnormi(1 - alpha), effect per group d = es/sqrt(k).
double zPower(double d, double z, double n, double tail) {
    const double shift = std::sqrt(n) * d;
    return tailPower(tail, z, [shift](double c) { return probnorm(c - shift); });
}

double tPower(double d, double alpha, double n, double k, double tail) {
    const double df = k == 2.0 ? 2.0 * n - 2.0 : n - 1.0;
    const double q = probti(1.0 - alpha, df);
    const double delta = std::sqrt(n) * d;
    return tailPower(tail, q, [df, delta](double c) { return nct(c, df, delta); });
}

// The search of both sample sizes: from n + 1 on, stop past the wanted power, below alpha
// (an effect against a one-sided test) or at the cap.
template <class Power>
double searchSampleSize(double n, double alpha, double power, Power power_at) {
    double pw;
    do {
        n += 1.0;
        pw = power_at(n);
    } while (alpha <= pw && pw <= power && n < kMaxSampleSize);
    return n;
}

}  // namespace

double power_z(double es, double alpha, double n, double k, double tail) {
    if (!validLevel(alpha) || !(n >= 1.0) || !validSamples(k) || !validTail(tail))
        return seterror("POWER_Z: range error");
    return zPower(es / std::sqrt(k), probnormi(1.0 - alpha), n, tail);
}

double power_t(double es, double alpha, double n, double k, double tail) {
    if (!validLevel(alpha) || !(n > 1.0) || !validSamples(k) || !validTail(tail))
        return seterror("POWER_T: range error");
    return tPower(es / std::sqrt(k), alpha, n, k, tail);
}

double nsamps_z(double es, double alpha, double power, double k, double tail) {
    // (An effect size that is no number gave no power and ended the search at once, at 2.)
    if (std::isnan(es) || !validLevel(alpha) || !validLevel(power) || !validSamples(k) || !validTail(tail))
        return seterror("NSAMPS_z: range error");
    const double d = es / std::sqrt(k);
    const double z = probnormi(1.0 - alpha);
    // With no effect a one-sided test has power alpha at every n; the approximate quantile
    // would put it just below alpha and end the search at once.
    const bool no_effect_one_sided = d == 0.0 && tail != 3.0;
    return searchSampleSize(
        1.0, alpha, power, [&](double n) { return no_effect_one_sided ? alpha : zPower(d, z, n, tail); });
}

double nsamps_t(double es, double alpha, double power, double k, double tail) {
    if (!validLevel(alpha) || !validLevel(power) || !validSamples(k) || !validTail(tail))
        return seterror("NSAMPS_T: range error");
    // The t test needs at least the z test's sample size: start just below it.
    const double m = std::floor(nsamps_z(es, alpha, power, k, tail) - 1.0);
    const double d = es / std::sqrt(k);
    return searchSampleSize(m > 1.0 ? m : 1.0, alpha, power, [&](double n) { return tPower(d, alpha, n, k, tail); });
}
