// The logarithm of the gamma function by its six-term Lanczos series.
#include <cmath>

#include "internal.h"
#include "ormund.h"

double gammln(double x) {
    // Below zero and at zero the series divides by zero and takes logs of negative numbers.
    if (!(x > 0.0)) return ormund::seterror("GAMMLN: non-positive parameter");
    static const double coefficients[6] = {
        76.18009173, -86.50532033, 24.01409822, -1.231739516, 0.00120858003, -5.36382e-06};
    double y = x - 1.0;
    double tmp = y + 5.5;
    tmp -= (y + 0.5) * ormund::safelog(tmp);
    // The terms divide by x, x + 1, ..., x + 5. The first is x itself: (x - 1) + 1 is x from 0.5 up
    // but drops the digits of a smaller x, and is 0 below about 1e-16.
    y = x;
    double ser = 1.0;
    for (double c : coefficients) {
        ser += c / y;
        y += 1.0;
    }
    const double scaled = 2.50662827465 * ser;
    // Below about 1.06e-306 the first term alone passes the largest double; it is then all of the sum.
    if (std::isinf(scaled)) return std::log(2.50662827465 * coefficients[0]) - std::log(x) - tmp;
    return std::log(scaled) - tmp;
}
