#pragma once
// Internal to ormund: the error state and the helpers every function shares.

#include <optional>

namespace ormund {

// The library's one error state. Per thread: every single caller sees it as the library's one state.
struct ErrorState {
    char errmsg[100];
    double errflag;
    double lastn;
};

ErrorState &errorState();

// Records a failure and returns 1.0, the value every failing numeric function returns.
double seterror(const char *message);

// Calls f() and says in `failed` whether it recorded a failure; the error state is left with
// that failure, or as it was before the call.
template <typename F>
auto noteFailure(F &&f, bool &failed) {
    ErrorState &state = errorState();
    const double before = state.errflag;
    state.errflag = 0.0;
    auto result = f();
    failed = state.errflag == 1.0;
    if (!failed) state.errflag = before;
    return result;
}

// log x for x > 0, else minus the largest double.
double safelog(double x);

// The error function with the single-precision steps of the normal distribution.
double erfx(double x);

// The most steps the incomplete gamma series and fraction and the incomplete beta fraction take
// for a shape: 100, growing with its square root (the steps they need grow so).
int stepLimit(double shape);

// Φ(z) in double precision, to full relative accuracy deep in the lower tail (to z = -37.5).
double normalLowerTail(double z);
// The rational part of probnormi's approximation (Abramowitz and Stegun 26.2.23): the w >= 0 with
// Φ(−w) about q, given t = sqrt(−2 ln q). Inline: probnormi is called in loops.
inline double normalTailRational(double t) {
    return t - (2.515517 + 0.802853 * t + 0.010328 * t * t) /
                   (1.0 + 1.432788 * t + 0.189269 * t * t + 0.001308 * t * t * t);
}

// P(X <= x) and P(X > x); a tail below 0.01 is never formed as 1 − the other.
struct BetaTails {
    double lower;
    double upper;
};

// I_x(a, b) and 1 − I_x(a, b) from x and y = 1 − x given apart; as betai for its failures.
BetaTails betaTails(double a, double b, double x, double y);

// The continued fraction of betacf to a relative change below `tolerance` within `maxSteps`
// steps, for a, b > 0 and 0 <= x <= 1 (unchecked); empty where it does not get there. It records
// nothing.
std::optional<double> betaFraction(double a, double b, double x, double tolerance, int maxSteps);

// Q(shape, x/scale) = 1 − P(shape, x/scale), x >= 0, shape, scale > 0 (unchecked): the upper
// tail of the gamma distribution, to gammp's relative accuracy where it is small.
double gammaUpperTail(double x, double shape, double scale);

// P(X <= x) for the non-central beta distribution with Poisson mean lam > 0, from x and
// y = 1 − x given apart, a, b > 0 and x >= 0 (unchecked); a value near 1 is formed as 1 − its
// upper tail, summed apart, so that the small complement keeps its digits.
double nonCentralBeta(double a, double b, double x, double y, double lam);

// P(F <= f) and P(F > f) for the central F distribution, df1, df2 > 0, f >= 0 (unchecked).
BetaTails fTails(double f, double df1, double df2);

// For df1, df2 > 0 and nc >= 0: whether the F distribution has a limit with one of its degrees of
// freedom infinite, that is the other and nc finite (f_limits.cpp).
bool fLimitDefined(double df1, double df2, double nc);

// P(F <= f) for f > 0 where fLimitDefined holds: a chi-square distribution, central or not.
double fLimit(double f, double df1, double df2, double nc);

// The f with fLimit(f, df1, df2, nc) = p, 0 < p < 1, where fLimitDefined holds.
double fLimitQuantile(double p, double df1, double df2, double nc);

}  // namespace ormund
