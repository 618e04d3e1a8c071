#include "console/sablet/power_designs.h"

#include "console/sablet/exact_test.h"
#include "console/sablet/logprob.h"
#include "console/sablet/power_grid.h"
#include "console/sablet/sablet_io.h"

#include <cmath>
#include <limits>

namespace sablet {

namespace {

inline size_t at(int i) { return static_cast<size_t>(i); }

// ln of C(r1, x) C(r2, c1 - x) psi^x. The terms and their log-sums are kept in double: with counts
// in the millions a term reaches some thousands, where a float keeps only three decimals, and the
// power is the exponential of the difference of two such sums.
double noncentralterm(const fourfold &t, float x, double lnpsi)
{
    return lncombwide(t.r1, x) + lncombwide(t.r2, t.c1 - x) + x * lnpsi;
}

// A log-sum that starts from its first term: a fixed floor would swamp sums whose every term lies
// below it (tiny cross-product ratios), and the power would come out as 1 instead of 0.
struct LogSum {
    double value = -std::numeric_limits<double>::infinity();
    bool empty = true;
    void add(double term)
    {
        value = empty ? term : lnaddexpwide(value, term);
        empty = false;
    }
};

// Sum over the support of the margins in `work` of binprob(rows, x, pa) test binprob(rows2, s - x, pb).
float rejectweight(fourfold &work, float s, float pa, float pb, int tail, float alpha, WorkVectors &wv)
{
    int n = vectorindex(work.n);
    clearvec(wv.test, n);
    clearvec(wv.xs, n);
    clearvec(wv.prob, n);
    int last = 0;
    maketest(work, wv.test, wv.xs, wv.prob, last, tail, alpha);
    keytest();
    float p = 0.0f;
    for (int m = 0; m <= last; ++m) {
        float tv = wv.test[at(m)];
        if (tv == 0.0f)
            continue;
        float x = wv.xs[at(m)];
        p = p + binprob(work.r1, x, pa) * tv * binprob(work.r2, s - x, pb);
    }
    return p;
}

void rowprobs(const fourfold &t, float wi, float &pa, float &pb)
{
    float c = t.r1 / t.n;
    float d = t.c1 / t.n;
    pa = wi * d;
    pb = (1.0f - wi * c) * d / (t.r2 / t.n);
}

// Over every column total s = 0..n for the rows in `work`.
float comparativesum(fourfold &work, float pa, float pb, int tail, float alpha, WorkVectors &wv)
{
    float p = 0.0f;
    for (float s = 0.0f; s <= work.n; s = s + 1.0f) {
        work.c1 = s;
        work.c2 = work.n - s;
        p = p + rejectweight(work, s, pa, pb, tail, alpha, wv);
    }
    return p;
}

}  // namespace

double lnnormconst(const fourfold &t, const fvec &xs, int last, double psi)
{
    double lnpsi = std::log(psi);
    LogSum sum;
    for (int j = 0; j <= last; ++j)
        sum.add(noncentralterm(t, xs[at(j)], lnpsi));
    return sum.value;
}

void powerindep(const fourfold &t, const fvec &xs, const fvec &test, int last, const fvec &cpr,
                int nlambda, fvec &power)
{
    for (int i = 0; i <= nlambda; ++i) {
        double psi = cpr[at(i)];
        double l = lnnormconst(t, xs, last, psi);
        double lnpsi = std::log(psi);
        LogSum a;
        for (int j = 0; j <= last; ++j) {
            keytest();
            float tv = test[at(j)];
            if (tv > 0.0f)
                a.add(noncentralterm(t, xs[at(j)], lnpsi) + std::log(static_cast<double>(tv)));
        }
        power[at(i)] = a.empty ? 0.0f : static_cast<float>(std::exp(a.value - l));
    }
}

void powercomp(const fourfold &t, fourfold &work, const fvec &w, int nlambda, int tail, float alpha,
               WorkVectors &wv, fvec &power)
{
    for (int i = 0; i <= nlambda; ++i) {
        float pa, pb;
        rowprobs(t, w[at(i)], pa, pb);
        power[at(i)] = comparativesum(work, pa, pb, tail, alpha, wv);
    }
}

void powerdouble(const fourfold &t, fourfold &work, const fvec &w, int nlambda, int tail, float alpha,
                 WorkVectors &wv, fvec &power)
{
    float c = t.r1 / t.n;
    for (int i = 0; i <= nlambda; ++i) {
        float pa, pb;
        rowprobs(t, w[at(i)], pa, pb);
        float p = 0.0f;
        for (float r = 0.0f; r <= t.n; r = r + 1.0f) {
            work.r1 = r;
            work.r2 = t.n - r;
            float weight = binprob(t.n, r, c);
            p = p + weight * comparativesum(work, pa, pb, tail, alpha, wv);
        }
        power[at(i)] = p;
    }
}

}  // namespace sablet
