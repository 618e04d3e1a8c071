// The normal distribution: the error function with its single-precision steps, and the
// distribution function and quantile built on it.
#include <cmath>

#include "internal.h"
#include "ormund.h"

namespace ormund {

double erfx(double x) {
    const float a = static_cast<float>(std::fabs(x));
    const double ad = a;
    const float t = static_cast<float>(1.0 / (1.0 + 0.5 * ad));
    const double td = t;
    const double e = -ad * ad - 1.26551223 +
        td * (1.00002368 + td * (0.37409196 + td * (0.09678418 + td * (-0.18628806 +
        td * (0.27886807 + td * (-1.13520398 + td * (1.48851587 + td * (-0.82215223 +
        td * 0.17087277))))))));
    float c = static_cast<float>(td * std::exp(e));  // the complementary error function of |x|
    if (x < 0.0) c = static_cast<float>(2.0 - static_cast<double>(c));
    return 1.0 - static_cast<double>(c);
}

}  // namespace ormund

double probnorm(double x) { return (ormund::erfx(x / 1.414213562373095) + 1.0) * 0.5; }

double probnormi(double p) {
    if (!(p >= 0.0 && p <= 1.0)) return ormund::seterror("PROBNORMI: range");
    if (p < 1e-6) return -5.0;
    if (p > 0.999999) return 5.0;
    const double q = p > 0.5 ? 1.0 - p : p;
    const double t = std::sqrt(-std::log(q * q));
    const double z = t - (2.515517 + 0.802853 * t + 0.010328 * t * t) /
                             (1.0 + 1.432788 * t + 0.189269 * t * t + 0.001308 * t * t * t);
    return p > 0.5 ? z : -z;
}
