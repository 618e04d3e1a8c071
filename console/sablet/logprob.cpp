#include "console/sablet/logprob.h"

#include "console/sablet/sablet_io.h"

#include <cmath>

namespace sablet {

LncombCounters &lncombcounters()
{
    static LncombCounters counters;
    return counters;
}

float lngamma(float xx)
{
    static const float cof[6] = {76.18009173f, -86.50532033f, 24.01409822f,
                                 -1.231739516f, 0.00120858003f, -5.36382e-06f};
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

float lncomb(float n, float k)
{
    LncombCounters &cnt = lncombcounters();
    short taken = cnt.calls;
    cnt.calls = static_cast<short>(taken + 1);
    if (taken % 35 == 0)
        keytest();
    if (cnt.calls % 25000 == 0) {
        cnt.ticker = static_cast<short>(-cnt.ticker);
        say("running: %d (ticker click is 25000 evaluations)\r", cnt.ticker);
    }
    return lngamma(n + 1.0f) - lngamma(k + 1.0f) - lngamma(n - k + 1.0f);
}

float binprob(float n, float x, float p)
{
    // The logarithm of 0 has no value: at the ends the distribution sits on one point.
    if (p <= 0.0f)
        return x == 0.0f ? 1.0f : 0.0f;
    if (p >= 1.0f)
        return x == n ? 1.0f : 0.0f;
    double lp = x * std::log(static_cast<double>(p)) + lncomb(n, x) + (n - x) * std::log(1.0 - p);
    return static_cast<float>(std::exp(lp));
}

float hypgeom(float x, float r1, float r2, float c1, float c2)
{
    float lp = lncomb(r1, x) + lncomb(r2, c1 - x) - lncomb(c1 + c2, c1);
    return static_cast<float>(std::exp(static_cast<double>(lp)));
}

float lnaddexp(float a, float b)
{
    float m = a > b ? a : b;
    return static_cast<float>(m + std::log(std::exp(static_cast<double>(a - m)) +
                                           std::exp(static_cast<double>(b - m))));
}

}  // namespace sablet
