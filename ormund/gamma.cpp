// The regularized incomplete gamma function: its series, its continued fraction, and the gamma
// distribution function that chooses between them.
#include <cmath>
#include <optional>

#include "gamma_uniform.h"
#include "internal.h"
#include "ormund.h"

namespace {

constexpr double kTolerance = 3e-7;
// The classic step limit. Every input the series or the fraction settles within it takes exactly
// the classic steps and gives the classic bits.
constexpr int kClassicSteps = 100;
// Up to this shape x^a e^−x/Γ(a), formed from logarithms near a·ln a, keeps a relative 2e-8 (their
// rounding is about 1e-16·a·ln a); beyond it, 1e-6 at 1e9 and 2e-3 at 1e12, the uniform expansion
// takes its place wherever it holds (elsewhere the smaller tail is 0 in double precision).
constexpr double kClassicShapesUpTo = 1e7;
// From twice the shape on the logarithm of the bound on Q(a, x) keeps its digits ...
constexpr double kFarBeyondShape = 2.0;
// ... and a bound below e^−760 (the smallest double is about e^−744.4) is 0 to the last digit.
constexpr double kNegligibleLog = -760.0;
// Beyond this x·x, which the fraction's first step forms, would overflow: the first step is scaled
// by 1/x instead of 1.
constexpr double kSquareSafe = 1e150;

// The uniform expansion's tails, for a beyond kClassicShapesUpTo only.
std::optional<ormund::GammaTails> largeShapeTails(double a, double x) {
    if (!(a > kClassicShapesUpTo)) return std::nullopt;
    return ormund::gammaUniformTails(a, x);
}

// Whether Q(a, x) lies far below the smallest double, by Γ(a, x) <= x^(a−1) e^−x/(1 − (a − 1)/x)
// for a > 1 and x > a − 1 (x^(a−1) e^−x for a <= 1), x at least twice a.
bool upperTailNegligible(double a, double x, double gln) {
    if (std::isinf(x)) return true;
    if (!(x >= kFarBeyondShape * a)) return false;
    double logBound = (a - 1.0) * std::log(x) - x - gln;
    if (a > 1.0) logBound -= std::log1p(-(a - 1.0) / x);
    return logBound < kNegligibleLog;
}

}  // namespace

// P(a, x) by its series e^−x x^a/Γ(a) · Σ x^n/(a (a + 1) ··· (a + n)), meant for x < a + 1.
// Classic within 100 terms: it stops once a term is below 3e-7 of the sum, a relative 3e-7 for
// moderate shapes, and up to about 2e-6 where shapes of some hundreds to thousands and x a little
// below a let it stop just within 100 (the terms then fall by a ratio r = x/(a + n) near 1 and
// leave a remainder near r/(1 − r) times the last one).
// Departures: where 100 terms do not settle it, from a shape of 100 and x from about 0.66·a to
// 1.47·a (near the mean of a shape from about 400 on, which needs of the order of sqrt(a) terms), the
// result comes from the uniform asymptotic expansion (gamma_uniform.h), to a relative 1e-13; so
// does that of shapes beyond 1e7 there, where the prefactor above loses its digits. Elsewhere
// (x well above a + 1, outside gammp's use) the terms go on up to stepLimit(a) instead of 100. A
// failure still records its message.
double gser(double *gamser, double a, double x, double *gln) {
    *gln = gammln(a);
    if (x < 0.0) return ormund::seterror("GSER: x less than 0");
    // The series starts with 1/a.
    if (!(a > 0.0)) return ormund::seterror("GSER: a not positive");
    if (x == 0.0) {
        *gamser = 0.0;
        return 0.0;
    }
    if (const auto tails = largeShapeTails(a, x)) {
        *gamser = tails->lower;
        return 0.0;
    }
    double ap = a;
    double del = 1.0 / a;
    double sum = del;
    const int maxSteps = ormund::stepLimit(a);
    for (int n = 1; n <= maxSteps; ++n) {
        if (n == kClassicSteps + 1) {
            if (const auto tails = ormund::gammaUniformTails(a, x)) {
                *gamser = tails->lower;
                return 0.0;
            }
        }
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
// to a relative change below 3e-7; meant for x >= a + 1, where it keeps a relative 3e-7 (measured
// against R for shapes up to 1e7).
// Departures: a Q that a bound shows far below the smallest double (x at least twice a, or
// infinite) is 0 without the fraction; beyond x = 1e150 the first step is scaled by 1/x so that
// no product overflows (x·x did from 1.34e154 on); where 100 steps do not settle it, and for shapes
// beyond 1e7, it comes from the uniform expansion as in gser, and elsewhere its steps go on up to
// stepLimit(a).
double gcf(double *gammcf, double a, double x, double *gln) {
    *gln = gammln(a);
    if (!(a > 0.0)) return ormund::seterror("GCF: a not positive");
    if (x < 0.0) return ormund::seterror("GCF: x less than 0");
    if (upperTailNegligible(a, x, *gln)) {
        *gammcf = 0.0;
        return 0.0;
    }
    if (const auto tails = largeShapeTails(a, x)) {
        *gammcf = tails->upper;
        return 0.0;
    }
    double gold = 0.0, fac = x > kSquareSafe ? 1.0 / x : 1.0, b1 = 1.0, b0 = 0.0, a0 = 1.0, a1 = x;
    const int maxSteps = ormund::stepLimit(a);
    for (int n = 1; n <= maxSteps; ++n) {
        if (n == kClassicSteps + 1) {
            if (const auto tails = ormund::gammaUniformTails(a, x)) {
                *gammcf = tails->upper;
                return 0.0;
            }
        }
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

// P(shape, x/scale): the series below z = shape + 1, 1 − the fraction above, as classic. Its
// accuracy is that of the building block: a relative 3e-7 of the smaller tail (up to about 1e-6
// where the classic 100 terms just settle the series of a shape of a few hundred near its mean),
// 1e-13 where the uniform expansion gives it.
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
