// The regularized incomplete beta function, both of its tails, and its continued fraction.
#include <algorithm>
#include <cmath>
#include <optional>

#include "internal.h"
#include "ormund.h"

namespace {

constexpr double kMaxShapeSum = 1e10;
// The fraction stops at this relative change.
constexpr double kFractionTolerance = 3e-9;
// Past this the subtraction 1 − T cancels two digits or more of T's accuracy (about 1e-10, that
// of the log-gammas); below it the classic 1 − T stands.
constexpr double kComplementFrom = 0.99;
// From here up Stirling's series to its fifth term is good to about 2e-16.
constexpr double kStirlingFrom = 15.0;
constexpr double kEulerGamma = 0.57721566490153286;
constexpr double kPiSquaredOver12 = 0.82246703342411322;
constexpr double kZeta3Over3 = 0.40068563438653143;
// Below this the three-term series of lnΓ(1 + a) is exact to rounding.
constexpr double kSeriesBelow = 1e-5;
// The power series of a tail near 1 stops once a term is this small against the sum, or gives up
// after kMaxSeriesTerms (it converges like x^n, and x stays below about 1/2 where it is used).
constexpr double kSeriesTolerance = 1e-17;
constexpr int kMaxSeriesTerms = 2000;

// The continued fraction to a relative change below `tolerance` within `maxSteps` steps, or why
// it failed.
struct Fraction {
    double value;
    const char *failure;
};

Fraction fraction(double a, double b, double x, double tolerance, int maxSteps) {
    const double qab = a + b, qap = a + 1.0, qam = a - 1.0;
    double am = 1.0, bm = 1.0, az = 1.0;
    double bz = 1.0 - qab * x / qap;
    for (int m = 1; m <= maxSteps; ++m) {
        const double em = m, tem = 2.0 * em;
        double d = em * (b - em) * x / ((qam + tem) * (a + tem));
        const double ap = az + d * am;
        const double bp = bz + d * bm;
        d = -(a + em) * (qab + em) * x / ((qap + tem) * (a + tem));
        const double app = ap + d * az;
        const double bpp = bp + d * bz;
        // Only an exact cancellation makes the denominator vanish (a = b = x = 1, say).
        if (bpp == 0.0) return {1.0, "BETACF: zero divisor"};
        const double aold = az;
        am = ap / bpp;
        bm = bp / bpp;
        az = app / bpp;
        bz = 1.0;
        if (std::fabs(az - aold) < tolerance * std::fabs(az)) return {az, nullptr};
    }
    return {1.0, "BETACF: a or b too big, or ITMAX too small"};
}

// R(z + s) − R(z) for Stirling's remainder R(w) = lnΓ(w) − ((w − ½) ln w − w + ½ ln 2π), w from
// kStirlingFrom up, R(w) = Σ c_k w^−m: each power's difference is w^−m·expm1(−m·log1p(s/z)), so
// a tiny s is not lost against R itself.
double stirlingRestShift(double z, double s) {
    static const double coefficients[] = {1.0 / 12.0, -1.0 / 360.0, 1.0 / 1260.0, -1.0 / 1680.0, 1.0 / 1188.0};
    const double logRatio = std::log1p(s / z);
    double sum = 0.0, power = 1.0 / z, m = 1.0;
    for (double c : coefficients) {
        sum += c * power * std::expm1(-m * logRatio);
        power /= z * z;
        m += 2.0;
    }
    return sum;
}

// lnΓ(z + s) − lnΓ(z) for z, s > 0, without the cancellation of two large log-gammas when
// s ≪ z: z is raised past kStirlingFrom by lnΓ(w + 1) = lnΓ(w) + ln w, then Stirling's
// series gives the difference term by term.
double logGammaShift(double z, double s) {
    double sum = 0.0;
    for (; z < kStirlingFrom; z += 1.0) sum -= std::log1p(s / z);
    return sum + (z - 0.5) * std::log1p(s / z) + s * std::log(z + s) - s + stirlingRestShift(z, s);
}

// lnΓ(1 + a) for a ≥ 0, to full relative accuracy for a small a (where 1 + a drops its digits).
double logGamma1p(double a) {
    if (a < kSeriesBelow) return a * (-kEulerGamma + a * (kPiSquaredOver12 - a * kZeta3Over3));
    int sign = 0;
    return ::lgamma_r(1.0 + a, &sign);
}

// 1 − T for a tail T = I_x(a, b) near 1 with x below (a + 1)/(a + b + 2). T is
// x^a Γ(a + b)/(Γ(1 + a) Γ(b)) · (1 + a Σ_{n≥1} (1 − b)_n x^n/(n! (a + n))), each factor 1 + O(a)
// and formed without large log-gammas, so −expm1(log T) keeps the digits of 1 − T where 1 − T
// (of the order of a) is far below the log-gammas' error. The classic 1 − t stands if the series
// does not settle, and for shapes that are not positive (their log-gammas have recorded the
// failure; the shift of log-gammas would count up from −∞ for ever).
double complementNearOne(double a, double b, double x, double t) {
    if (!(a > 0.0) || !(b > 0.0)) return 1.0 - t;
    double sum = 0.0, term = 1.0;
    for (int n = 1;; ++n) {
        term *= (n - b) * x / n;  // (1 − b)_n x^n/n!
        const double add = term / (a + n);
        sum += add;
        if (std::fabs(add) <= kSeriesTolerance * std::fabs(sum)) break;
        if (n == kMaxSeriesTerms) return 1.0 - t;
    }
    const double logT = a * std::log(x) + logGammaShift(b, a) - logGamma1p(a) + std::log1p(a * sum);
    return std::isfinite(logT) ? -std::expm1(logT) : 1.0 - t;
}

ormund::BetaTails clamped(double lower, double upper) {
    return {std::clamp(lower, 0.0, 1.0), std::clamp(upper, 0.0, 1.0)};
}

}  // namespace

// The continued fraction of I_x(a, b) by the classic three-term recurrence, renormalised every
// step, to a relative change below 3e-9. It converges for x below about (a + 1)/(a + b + 2).
// Its steps grow like the square root of the larger shape, so the step limit does too (see
// stepLimit): the classic fixed 100 steps gave up at a = b = 1e5. A failure returns 1.0 with
// its message recorded.
double betacf(double a, double b, double x) {
    if (!(a > 0.0) || !(b > 0.0) || !(x >= 0.0 && x <= 1.0)) return ormund::seterror("BETACF: Invalid arguments");
    const Fraction cf = fraction(a, b, x, kFractionTolerance, ormund::stepLimit(a > b ? a : b));
    return cf.failure ? ormund::seterror(cf.failure) : cf.value;
}

namespace ormund {

std::optional<double> betaFraction(double a, double b, double x, double tolerance, int maxSteps) {
    const Fraction cf = fraction(a, b, x, tolerance, maxSteps);
    if (cf.failure) return std::nullopt;
    return cf.value;
}

namespace {

// ln Γ(a + b) − ln Γ(a) − ln Γ(b), summed in that order. A quantile search evaluates one pair of
// shapes at many points, so the last pair's value is kept (per thread, as the error state is).
double logGammaQuotient(double a, double b) {
    struct Kept {
        double a = 0.0, b = 0.0, value = 0.0;
    };
    thread_local Kept kept;
    if (a == kept.a && b == kept.b) return kept.value;
    const double value = gammln(a + b) - gammln(a) - gammln(b);
    // Only shapes whose log-gammas did not fail are kept, so a failure is recorded on every call.
    if (a > 0.0 && b > 0.0) kept = {a, b, value};
    return value;
}

}  // namespace

// Both tails of I_x(a, b) from x and y = 1 − x given apart. The classic form: the prefactor
// x^a y^b/B(a, b) by log-gammas, times the fraction at x below (a + 1)/(a + b + 2) and at y with
// the shapes swapped above; the other tail is 1 − that. Accuracy: about 1e-10 absolute (the
// log-gammas), falling to about 1e-16·(a + b)·ln(a + b) for large shapes (the rounding of those
// log-gammas); past a + b = 1e10 a failure.
// Departure: once the fraction's tail T passes 0.99 its complement is formed as −expm1(log T),
// log T from a power series free of large log-gammas (see complementNearOne), so the small tail
// of a tiny shape, where T is 1 to within the log-gammas' error, keeps its digits instead of
// coming out negative (betai(1e8, 1e-8, 0.9999999999) was −1.4e-8 for 4.04e-8). Both tails are
// kept in [0, 1].
BetaTails betaTails(double a, double b, double x, double y) {
    if (!(x >= 0.0 && x <= 1.0)) {
        const double failed = seterror("BETAI: Bad x");
        return {failed, failed};
    }
    if (x == 0.0) return {0.0, 1.0};
    if (y == 0.0) return {1.0, 0.0};
    // Beyond this the log-gamma terms of the prefactor cancel to fewer digits than a result shows.
    if (a + b > kMaxShapeSum) {
        const double failed = seterror("BETAI: a or b too big");
        return {failed, failed};
    }
    const double lnbt = logGammaQuotient(a, b) + a * std::log(x) + b * std::log(y);
    // The fraction enters through its logarithm: after its failure its 1.0 counts as log 1 = 0.
    if (x < (a + 1.0) / (a + b + 2.0)) {
        const double t = std::exp(std::log(betacf(a, b, x)) + lnbt - std::log(a));
        return clamped(t, t > kComplementFrom ? complementNearOne(a, b, x, t) : 1.0 - t);
    }
    const double t = std::exp(std::log(betacf(b, a, y)) + lnbt - std::log(b));
    return clamped(t > kComplementFrom ? complementNearOne(b, a, y, t) : 1.0 - t, t);
}

}  // namespace ormund

// I_x(a, b): the lower of the two tails above, with 1 − x formed here.
double betai(double a, double b, double x) { return ormund::betaTails(a, b, x, 1.0 - x).lower; }
