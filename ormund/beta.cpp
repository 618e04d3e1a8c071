// The regularized incomplete beta function and its continued fraction.
#include <cmath>

#include "internal.h"
#include "ormund.h"

double betacf(double a, double b, double x) {
    if (!(a > 0.0) || !(b > 0.0) || !(x >= 0.0 && x <= 1.0))
        return ormund::seterror("BETACF: Invalid arguments");
    const double qab = a + b, qap = a + 1.0, qam = a - 1.0;
    double am = 1.0, bm = 1.0, az = 1.0;
    double bz = 1.0 - qab * x / qap;
    for (int m = 1; m <= 100; ++m) {
        const double em = m, tem = 2.0 * em;
        double d = em * (b - em) * x / ((qam + tem) * (a + tem));
        const double ap = az + d * am;
        const double bp = bz + d * bm;
        d = -(a + em) * (qab + em) * x / ((qap + tem) * (a + tem));
        const double app = ap + d * az;
        const double bpp = bp + d * bz;
        // Only an exact cancellation makes the denominator vanish (a = b = x = 1, say).
        if (bpp == 0.0) return ormund::seterror("BETACF: zero divisor");
        const double aold = az;
        am = ap / bpp;
        bm = bp / bpp;
        az = app / bpp;
        bz = 1.0;
        if (std::fabs(az - aold) < 3e-9 * std::fabs(az)) return az;
    }
    return ormund::seterror("BETACF: a or b too big, or ITMAX too small");
}

double betai(double a, double b, double x) {
    if (!(x >= 0.0 && x <= 1.0)) return ormund::seterror("BETAI: Bad x");
    if (x == 0.0) return 0.0;
    if (x == 1.0) return 1.0;
    const double lnbt = gammln(a + b) - gammln(a) - gammln(b) + a * std::log(x) + b * std::log(1.0 - x);
    // The fraction enters through its logarithm: after its failure its 1.0 counts as log 1 = 0.
    if (x < (a + 1.0) / (a + b + 2.0)) return std::exp(std::log(betacf(a, b, x)) + lnbt - std::log(a));
    return 1.0 - std::exp(std::log(betacf(b, a, 1.0 - x)) + lnbt - std::log(b));
}
