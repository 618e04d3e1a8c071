#include "console/sablet/logprob.h"

#include "console/sablet/hypergeometric.h"
#include "console/sablet/sablet_io.h"

#include <cmath>

namespace sablet {

LncombCounters &lncombcounters() {
    static LncombCounters counters;
    return counters;
}

float lngamma(float xx) {
    static const float cof[6] = {
        76.18009173f, -86.50532033f, 24.01409822f, -1.231739516f, 0.00120858003f, -5.36382e-06f};
    float x = xx - 1.0f;
    float tmp = x + 5.5f;
    tmp = static_cast<float>(tmp - (x + 0.5f) * std::log(static_cast<double>(tmp)));
    float ser = 1.0f;
    for (float c : cof) {
        x = x + 1.0f;
        ser = ser + c / x;
    }
    return static_cast<float>(std::log(2.50662827465 * ser)) - tmp;
}

namespace {

// The bookkeeping of one evaluation of the log-binomial: every 35th lets the console run, every
// 25000th flips the ticker.
void countlncomb() {
    LncombCounters &cnt = lncombcounters();
    short taken = cnt.calls;
    cnt.calls = static_cast<short>(taken + 1);
    if (taken % 35 == 0) keytest();
    if (cnt.calls % 25000 == 0) {
        cnt.ticker = static_cast<short>(-cnt.ticker);
        say("running: %d (ticker click is 25000 evaluations)\r", cnt.ticker);
    }
}

}  // namespace

// The float log-gamma values of n + 1 and n - k + 1 lie near n ln n, so a difference formed from
// them loses everything above a few thousand; the coefficient is formed in double and rounded.
double lncombwide(double n, double k) {
    countlncomb();
    return lnchoose(n, k);
}

float lncomb(float n, float k) { return static_cast<float>(lncombwide(n, k)); }

float binprob(float n, float x, float p) {
    // The logarithm of 0 has no value: at the ends the distribution sits on one point.
    if (p <= 0.0f) return x == 0.0f ? 1.0f : 0.0f;
    if (p >= 1.0f) return x == n ? 1.0f : 0.0f;
    double lp =
        x * std::log(static_cast<double>(p)) + lncombwide(n, x) + (n - x) * std::log(1.0 - static_cast<double>(p));
    return static_cast<float>(std::exp(lp));
}

// The three log-binomials of the probability, each counted; c1 + c2 is the same total as r1 + r2.
double hypgeomwide(float x, float r1, float r2, float c1, float /*c2*/) {
    for (int i = 0; i < 3; ++i) countlncomb();
    return hyperprob(x, r1, r2, c1);
}

float hypgeom(float x, float r1, float r2, float c1, float c2) {
    return static_cast<float>(hypgeomwide(x, r1, r2, c1, c2));
}

double lnaddexpwide(double a, double b) {
    double m = a > b ? a : b;
    return m + std::log(std::exp(a - m) + std::exp(b - m));
}

float lnaddexp(float a, float b) { return static_cast<float>(lnaddexpwide(a, b)); }

}  // namespace sablet
