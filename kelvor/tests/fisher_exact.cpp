#include "kelvor/tests/fisher_exact.h"

#include "stats/hypergeometric.h"
#include "stats/probability_ties.h"

#include <algorithm>
#include <cmath>

namespace kelvor {
namespace {

// A term below this share of the sum so far ends the walk on its side: the terms beyond it fall
// off faster than geometrically and together move no p-value by as much as 1e-12.
constexpr double kNegligibleShare = 1e-17;

struct Margins {
    double r1, r2, c1, c2;
    double lo, hi;  // the support of n11
    double mode;
};

Margins MarginsOf(double n11, double n12, double n21, double n22) {
    Margins m{n11 + n12, n21 + n22, n11 + n21, n12 + n22, 0.0, 0.0, 0.0};
    m.lo = std::max(0.0, m.c1 - m.r2);
    m.hi = std::min(m.c1, m.r1);
    const double total = m.r1 + m.r2;
    m.mode = std::clamp(std::floor((m.r1 + 1.0) * (m.c1 + 1.0) / (total + 2.0)), m.lo, m.hi);
    return m;
}

// P(x + 1) / P(x) for lo <= x < hi, and P(x − 1) / P(x) for lo < x <= hi: no factor is 0 there.
double RatioUp(const Margins &m, double x) { return (m.r1 - x) * (m.c1 - x) / ((x + 1.0) * (m.r2 - m.c1 + x + 1.0)); }
double RatioDown(const Margins &m, double x) { return x * (m.r2 - m.c1 + x) / ((m.r1 - x + 1.0) * (m.c1 - x + 1.0)); }

// Hands keep(x, weight) the terms from the mode upward while it returns true, then from below the
// mode downward while it returns true. The weights are the same on every walk.
template <typename Keep>
void WalkFromMode(const Margins &m, Keep &&keep) {
    const double seed = stats::hyperprob(m.mode, m.r1, m.r2, m.c1, m.c2);
    if (!keep(m.mode, seed)) return;
    double w = seed;
    for (double x = m.mode; x < m.hi; x += 1.0) {
        w *= RatioUp(m, x);
        if (!keep(x + 1.0, w)) break;
    }
    w = seed;
    for (double x = m.mode; x > m.lo; x -= 1.0) {
        w *= RatioDown(m, x);
        if (!keep(x - 1.0, w)) break;
    }
}

}  // namespace

void fisherexact(double n11, double n12, double n21, double n22, double &left, double &right, double &two) {
    const Margins m = MarginsOf(n11, n12, n21, n22);

    // The terms that count, their sum, and the observed table's among them (0 when it is beyond).
    double first = m.mode, last = m.mode, total = 0.0, observed = 0.0;
    WalkFromMode(m, [&](double x, double w) {
        if (w < kNegligibleShare * total) return false;
        first = std::min(first, x);
        last = std::max(last, x);
        total += w;
        if (x == n11) observed = w;
        return true;
    });

    double below = 0.0, above = 0.0, rarer = 0.0;
    WalkFromMode(m, [&](double x, double w) {
        if (x < first || x > last) return false;
        if (x <= n11) below += w;
        if (x >= n11) above += w;
        if (stats::nomoreprobable(w, observed)) rarer += w;
        return true;
    });
    left = below / total;
    right = above / total;
    two = rarer / total;
}

}  // namespace kelvor
