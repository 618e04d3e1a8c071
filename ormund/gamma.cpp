// The regularized incomplete gamma function: its series, its continued fraction, and the gamma
// distribution function that chooses between them.
#include <cmath>

#include "internal.h"
#include "ormund.h"

namespace {
constexpr double kTolerance = 3e-7;
}  // namespace

// P(a, x) by its series e^−x x^a/Γ(a) · Σ x^n/(a (a + 1) ··· (a + n)), summed until a term is
// below 3e-7 of the sum; meant for x < a + 1. Accuracy: a relative 3e-7 for moderate shapes;
// near the mean of a large shape the terms fall slowly and the remainder left at the stop is
// about sqrt(a)/4 times the last term, a relative 1e-7·sqrt(a). Departure: the number of terms
// is bounded by stepLimit(a), which grows with sqrt(a) like the terms needed, instead of a fixed
// 100 (which gave up from a shape of about 400 near the mean); a failure still records its message.
double gser(double *gamser, double a, double x, double *gln) {
    *gln = gammln(a);
    if (x < 0.0) return ormund::seterror("GSER: x less than 0");
    // The series starts with 1/a.
    if (!(a > 0.0)) return ormund::seterror("GSER: a not positive");
    if (x == 0.0) {
        *gamser = 0.0;
        return 0.0;
    }
    double ap = a;
    double del = 1.0 / a;
    double sum = del;
    const int maxSteps = ormund::stepLimit(a);
    for (int n = 1; n <= maxSteps; ++n) {
        ap += 1.0;
        del *= x / ap;
        sum += del;
        if (std::fabs(del) < kTolerance * std::fabs(sum)) {
            *gamser = sum * std::exp(a * ormund::safelog(x) - x - *gln);
            return 0.0;
        }
    }
    return ormund::seterror("GSER: a too large, ITMAX too small");
}

// Q(a, x) by its continued fraction, evaluated by the classic recurrence renormalised every step,
// to a relative change below 3e-7; meant for x >= a + 1, where it keeps a relative 3e-7 or better.
// Departure: its steps are bounded by stepLimit(a), as for the series.
double gcf(double *gammcf, double a, double x, double *gln) {
    *gln = gammln(a);
    if (!(a > 0.0)) return ormund::seterror("GCF: a not positive");
    if (x < 0.0) return ormund::seterror("GCF: x less than 0");
    double gold = 0.0, fac = 1.0, b1 = 1.0, b0 = 0.0, a0 = 1.0, a1 = x;
    const int maxSteps = ormund::stepLimit(a);
    for (int n = 1; n <= maxSteps; ++n) {
        const double an = n;
        const double ana = an - a;
        a0 = (a1 + a0 * ana) * fac;
        b0 = (b1 + b0 * ana) * fac;
        const double anf = an * fac;
        a1 = x * a0 + anf * a1;
        b1 = x * b0 + anf * b1;
        if (a1 != 0.0) {
            fac = 1.0 / a1;
            const double g = b1 * fac;
            if (g != 0.0 && std::fabs((g - gold) / g) < kTolerance) {
                *gammcf = std::exp(a * ormund::safelog(x) - x - *gln) * g;
                return 0.0;
            }
            gold = g;
        }
    }
    return ormund::seterror("GCF: a too large, ITMAX too small");
}

// P(shape, x/scale): the series below z = shape + 1, 1 − the fraction above, as classic.
double gammp(double x, double shape, double scale) {
    if (!(x >= 0.0) || !(shape > 0.0) || !(scale > 0.0)) return ormund::seterror("GAMMP: Invalid arguments");
    const double z = x / scale;
    double gamser = 0.0, gammcf = 0.0, gln = 0.0;
    // A failed building block leaves its result at 0; its message stays recorded.
    if (z < shape + 1.0) {
        gser(&gamser, shape, z, &gln);
        return gamser;
    }
    gcf(&gammcf, shape, z, &gln);
    return 1.0 - gammcf;
}

namespace ormund {

// Q(shape, x/scale): the fraction itself from z = shape + 1 up, where gammp takes 1 − it, and
// 1 − the series below; so a small upper tail keeps the fraction's relative 3e-7. After a failed
// building block (message recorded) it is the complement of what gammp returns: 1 or 0.
double gammaUpperTail(double x, double shape, double scale) {
    const double z = x / scale;
    double gamser = 0.0, gammcf = 0.0, gln = 0.0;
    if (z < shape + 1.0) {
        gser(&gamser, shape, z, &gln);
        return 1.0 - gamser;
    }
    gcf(&gammcf, shape, z, &gln);
    return gammcf;
}

}  // namespace ormund
