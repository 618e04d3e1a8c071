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
double noncentralterm(const fourfold &t, float x, double lnpsi) {
    return lncombwide(t.r1, x) + lncombwide(t.r2, t.c1 - x) + x * lnpsi;
}

// A log-sum that starts from its first term: a fixed floor would swamp sums whose every term lies
// below it (tiny cross-product ratios), and the power would come out as 1 instead of 0.
struct LogSum {
    double value = -std::numeric_limits<double>::infinity();
    bool empty = true;
    void add(double term) {
        value = empty ? term : lnaddexpwide(value, term);
        empty = false;
    }
};

// The column-1 probabilities of the two rows under every alternative 0..nlambda.
struct RowProbs {
    fvec pa, pb;
};

RowProbs rowprobs(const fourfold &t, const fvec &w, int nlambda) {
    float c = t.r1 / t.n;
    float d = t.c1 / t.n;
    RowProbs rp{fvec(at(nlambda) + 1), fvec(at(nlambda) + 1)};
    for (int i = 0; i <= nlambda; ++i) {
        float wi = w[at(i)];
        rp.pa[at(i)] = wi * d;
        rp.pb[at(i)] = (1.0f - wi * c) * d / (t.r2 / t.n);
    }
    return rp;
}

// binprob(rows, k, p) for k = 0..rows under every alternative: the same for every column total.
struct BinomialTable {
    int rows = 0;
    fvec values;  // (rows + 1) entries per alternative
    BinomialTable(float count, const fvec &p, int nlambda)
        : rows(vectorindex(count)), values(at(rows + 1) * at(nlambda + 1)) {
        for (int i = 0; i <= nlambda; ++i)
            for (int k = 0; k <= rows; ++k)
                values[at(i * (rows + 1) + k)] = binprob(count, static_cast<float>(k), p[at(i)]);
    }
    const float *of(int i) const { return &values[at(i * (rows + 1))]; }
};

// For the rows in `work` and every column total s = 0..n, builds the test of those margins once and
// adds to q[i], for every alternative i, the sum over its support of
// binprob(r1, x, pa) test binprob(r2, s - x, pb). The binomial terms depend on the rows alone and are
// formed once for them; each q[i] sees the same float operations in the same order as a walk over
// the column totals for that alternative alone.
void comparativesums(fourfold &work, const RowProbs &rp, int nlambda, int tail, float alpha, WorkVectors &wv, fvec &q) {
    int n = vectorindex(work.n);
    const BinomialTable first(work.r1, rp.pa, nlambda), second(work.r2, rp.pb, nlambda);
    for (int i = 0; i <= nlambda; ++i) q[at(i)] = 0.0f;
    float s = 0.0f;
    for (int si = 0; si <= n; ++si, s = s + 1.0f) {
        work.c1 = s;
        work.c2 = work.n - s;
        clearvec(wv.test, n);
        clearvec(wv.xs, n);
        clearvec(wv.prob, n);
        int last = 0;
        maketest(work, wv.test, wv.xs, wv.prob, last, tail, alpha);
        keytest();
        const int lo = vectorindex(wv.xs[0]);  // xs[m] = lo + m
        for (int i = 0; i <= nlambda; ++i) {
            const float *a = first.of(i), *b = second.of(i);
            float p = 0.0f;
            for (int m = 0; m <= last; ++m) {
                float tv = wv.test[at(m)];
                if (tv == 0.0f) continue;
                p = p + a[lo + m] * tv * b[si - lo - m];
            }
            q[at(i)] = q[at(i)] + p;
        }
    }
}

}  // namespace

double lnnormconst(const fourfold &t, const fvec &xs, int last, double psi) {
    double lnpsi = std::log(psi);
    LogSum sum;
    for (int j = 0; j <= last; ++j) sum.add(noncentralterm(t, xs[at(j)], lnpsi));
    return sum.value;
}

void powerindep(
    const fourfold &t, const fvec &xs, const fvec &test, int last, const fvec &cpr, int nlambda, fvec &power) {
    for (int i = 0; i <= nlambda; ++i) {
        double psi = cpr[at(i)];
        double l = lnnormconst(t, xs, last, psi);
        double lnpsi = std::log(psi);
        LogSum a;
        for (int j = 0; j <= last; ++j) {
            keytest();
            float tv = test[at(j)];
            if (tv > 0.0f) a.add(noncentralterm(t, xs[at(j)], lnpsi) + std::log(static_cast<double>(tv)));
        }
        power[at(i)] = a.empty ? 0.0f : static_cast<float>(std::exp(a.value - l));
    }
}

// Both binomial designs build each margin's test once per run, not once per alternative.
void powercomp(const fourfold &t,
               fourfold &work,
               const fvec &w,
               int nlambda,
               int tail,
               float alpha,
               WorkVectors &wv,
               fvec &power) {
    RowProbs rp = rowprobs(t, w, nlambda);
    comparativesums(work, rp, nlambda, tail, alpha, wv, power);
}

void powerdouble(const fourfold &t,
                 fourfold &work,
                 const fvec &w,
                 int nlambda,
                 int tail,
                 float alpha,
                 WorkVectors &wv,
                 fvec &power) {
    float c = t.r1 / t.n;
    RowProbs rp = rowprobs(t, w, nlambda);
    fvec q(at(nlambda) + 1);
    for (int i = 0; i <= nlambda; ++i) power[at(i)] = 0.0f;
    for (float r = 0.0f; r <= t.n; r = r + 1.0f) {
        work.r1 = r;
        work.r2 = t.n - r;
        float weight = binprob(t.n, r, c);
        comparativesums(work, rp, nlambda, tail, alpha, wv, q);
        for (int i = 0; i <= nlambda; ++i) power[at(i)] = power[at(i)] + weight * q[at(i)];
    }
}

}  // namespace sablet
