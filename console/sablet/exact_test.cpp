#include "console/sablet/exact_test.h"

#include "console/sablet/logprob.h"
#include "console/sablet/sablet_io.h"
#include "stats/probability_ties.h"

namespace sablet {

using stats::nomoreprobable;

namespace {
inline size_t at(int i) { return static_cast<size_t>(i); }

// The number of support points lo, lo + 1, ..., hi. Walks count their steps rather than add 1 to a
// float x, which stands still above 2^24; the tables taken keep the support below that.
long long supportpoints(float lo, float hi) {
    float width = hi - lo;
    if (!(width >= 0.0f && width <= static_cast<float>(kLargestTotal))) stoperror(tabletoolarge());
    return static_cast<long long>(width) + 1;
}
}  // namespace

bool xsupport(float r1, float r2, float c1, float /*c2*/, float &lo, float &hi) {
    lo = maxval(0.0f, c1 - r2);
    hi = minval(c1, r1);
    return lo != hi;
}

// The one-sided walks and the UMPU solve form their sums in double: a boundary value divides the
// rest of alpha by one small probability, and the unbiasedness condition subtracts moments that
// grow with the counts (x near a million on a support of a few points) to get one of the support's
// width. Their results are rounded to floats.
void lefttest(float alpha, int last, const fvec &prob, fvec &test) {
    double s = 0.0;
    for (int i = 0; i <= last; ++i) {
        s = s + prob[at(i)];
        if (s <= alpha) {
            test[at(i)] = 1.0f;
        } else {
            test[at(i)] = static_cast<float>((alpha - (s - prob[at(i)])) / prob[at(i)]);
            return;
        }
    }
}

void righttest(float alpha, int last, const fvec &prob, fvec &test) {
    double s = 0.0;
    for (int i = last; i >= 0; --i) {
        s = s + prob[at(i)];
        if (s <= alpha) {
            test[at(i)] = 1.0f;
        } else {
            test[at(i)] = static_cast<float>((alpha - (s - prob[at(i)])) / prob[at(i)]);
            return;
        }
    }
}

bool twosidedtest(
    const fourfold &t, float a1, float a2, int last, const fvec &prob, fvec &test, const fvec &xs, int &j, int &k) {
    if (last == 0) {
        test[0] = a1 + a2;
        return true;
    }
    clearvec(test, last);
    lefttest(a1, last, prob, test);
    righttest(a2, last, prob, test);

    auto fractional = [&](int i) { return test[at(i)] > 0.0f && test[at(i)] < 1.0f; };
    int lo = 0;
    while (lo <= last && !fractional(lo)) ++lo;
    int hi = last;
    while (hi >= 0 && !fractional(hi)) --hi;
    // A tail whose boundary value came out exactly 0 leaves nothing to solve for. Two tails that
    // meet at one point (one point holding nearly all the probability) leave one value for two
    // conditions: the second walk has overwritten the first one's boundary and the size is no longer
    // a1 + a2.
    if (lo > last || hi < 0 || lo == hi) return false;
    j = lo;
    k = hi;

    const double pj = prob[at(j)], pk = prob[at(k)], xj = xs[at(j)], xk = xs[at(k)];
    double e = static_cast<double>(t.r1) * t.c1 / t.n;
    double s = 0.0, m = 0.0;
    for (int i = 0; i <= last; ++i) {
        if (i == j || i == k) continue;
        double tp = static_cast<double>(test[at(i)]) * prob[at(i)];
        s = s + tp;
        m = m + tp * xs[at(i)];
    }
    double a = static_cast<double>(a1 + a2);
    double sp = a - s;
    double mp = a * e - m;
    double d = pj * pk * (xk - xj);
    if (d != 0.0) {
        test[at(j)] = static_cast<float>((xk * pk * sp - pk * mp) / d);
        test[at(k)] = static_cast<float>((pj * mp - xj * pj * sp) / d);
    }
    return true;
}

bool outsideunit(float a, float b) { return a < 0.0f || a > 1.0f || b < 0.0f || b > 1.0f; }

void umpusplit(const fourfold &t, float alpha, int last, const fvec &prob, fvec &test, const fvec &xs) {
    int j = 0, k = 0;
    auto acceptable = [&](float a1, float a2) {
        return twosidedtest(t, a1, a2, last, prob, test, xs, j, k) && !outsideunit(test[at(j)], test[at(k)]);
    };
    if (acceptable(alpha / 2.0f, alpha / 2.0f)) return;
    float step = alpha / 20.0f;
    for (float a1 = step; a1 < alpha; a1 = a1 + step)
        if (acceptable(a1, alpha - a1)) return;
    twosidedtest(t, alpha / 2.0f, alpha / 2.0f, last, prob, test, xs, j, k);
    say("no acceptable test found\n");
}

void maketest(const fourfold &t, fvec &test, fvec &xs, fvec &prob, int &last, int tail, float alpha) {
    float lo, hi;
    xsupport(t.r1, t.r2, t.c1, t.c2, lo, hi);
    if (hi - lo > static_cast<float>(kVectorCount)) stoperror("too many floats for a vector: n > 1000");
    last = static_cast<int>(supportpoints(lo, hi)) - 1;
    for (int i = 0; i <= last; ++i) {
        float x = lo + static_cast<float>(i);
        xs[at(i)] = x;
        prob[at(i)] = hypgeom(x, t.r1, t.r2, t.c1, t.c2);
    }
    if (tail == 0)
        lefttest(alpha, last, prob, test);
    else if (tail == 1)
        righttest(alpha, last, prob, test);
    else
        umpusplit(t, alpha, last, prob, test, xs);
}

float observedtest(const fourfold &t, const fvec &xs, const fvec &test, int last) {
    int i = 0;
    while (i < last && xs[at(i)] != t.n11) ++i;
    return test[at(i)];
}

float pvalue(const fourfold &t, int tail) {
    // The sums and the comparison use the unrounded probabilities: two that are equal in exact
    // arithmetic can round to neighbouring floats, which differ by more than the tie tolerance.
    double h0 = hypgeomwide(t.n11, t.r1, t.r2, t.c1, t.c2);
    float lo, hi;
    xsupport(t.r1, t.r2, t.c1, t.c2, lo, hi);
    double left = 0.0, right = 0.0, two = 0.0;
    for (long long i = 0, points = supportpoints(lo, hi); i < points; ++i) {
        float x = lo + static_cast<float>(i);
        double h = hypgeomwide(x, t.r1, t.r2, t.c1, t.c2);
        if (x <= t.n11) left = left + h;
        if (x >= t.n11) right = right + h;
        if (stats::nomoreprobable(h, h0)) two = two + h;
    }
    if (tail == 0) return static_cast<float>(left);
    if (tail == 1) return static_cast<float>(right);
    return static_cast<float>(two);
}

}  // namespace sablet
