// The normal distribution: the error function with its single-precision steps, and the
// distribution function and quantile built on it.
#include <cmath>

#include "internal.h"
#include "ormund.h"

namespace {

// Above this the single-precision steps keep the lower tail within a relative 1e-4 of Φ
// (measured against mpmath on a 0.001 grid: first past 1e-4 at −3.448). Below it their absolute
// error of up to 3e-8, from rounding 2 − erfc to single precision, takes over: a relative 1e-3
// at −4.04, 4 % at −5, and all of Φ from −5.5 down, where the steps give 0.
constexpr double kSinglePrecisionTailEnd = -3.4;
constexpr double kRootHalf = 0.70710678118654752;

}  // namespace

namespace ormund {

// erf(x) from a Chebyshev-fitted exponential form of erfc(|x|) (fractional error below 1.2e-7),
// with the argument, t = 1/(1 + |x|/2), erfc and 2 − erfc held in single precision as the
// classic steps do: absolute error about 1.2e-7. Unchanged from the classic form.
double erfx(double x) {
    const float a = static_cast<float>(std::fabs(x));
    const double ad = a;
    const float t = static_cast<float>(1.0 / (1.0 + 0.5 * ad));
    const double td = t;
    const double e =
        -ad * ad - 1.26551223 +
        td * (1.00002368 +
              td * (0.37409196 +
                    td * (0.09678418 +
                          td * (-0.18628806 +
                                td * (0.27886807 + td * (-1.13520398 +
                                                         td * (1.48851587 + td * (-0.82215223 + td * 0.17087277))))))));
    float c = static_cast<float>(td * std::exp(e));  // the complementary error function of |x|
    if (x < 0.0) c = static_cast<float>(2.0 - static_cast<double>(c));
    return 1.0 - static_cast<double>(c);
}

// Φ(z) = erfc(−z/√2)/2 by the standard library's double-precision erfc: a relative error of a
// few 1e-16·z² (the rounding of the scaled argument); below about −37.5 the result is subnormal
// and keeps an absolute accuracy of a few 1e-324.
double normalLowerTail(double z) { return 0.5 * std::erfc(-z * kRootHalf); }

}  // namespace ormund

// Φ(x) = (erfx(x/√2) + 1)/2, the classic single-precision form, from kSinglePrecisionTailEnd up
// (absolute error about 6e-8). Departure: below it, where that form's error of 3e-8 swamps the
// lower tail, Φ is taken in double precision.
double probnorm(double x) {
    if (x < kSinglePrecisionTailEnd) return ormund::normalLowerTail(x);
    return (ormund::erfx(x / 1.414213562373095) + 1.0) * 0.5;
}

double probnormi(double p) {
    if (!(p >= 0.0 && p <= 1.0)) return ormund::seterror("PROBNORMI: range");
    if (p < 1e-6) return -5.0;
    if (p > 0.999999) return 5.0;
    const double q = p > 0.5 ? 1.0 - p : p;
    const double t = std::sqrt(-std::log(q * q));
    const double z = ormund::normalTailRational(t);
    return p > 0.5 ? z : -z;
}
