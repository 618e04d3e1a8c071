// The tie rule on binomial terms as the exact test for one proportion meets them: neighbours that
// are equally probable in exact arithmetic, and the mirror counts of a symmetric distribution.
#include "stats/probability_ties.h"
#include "stats/term_logs.h"

#include <gtest/gtest.h>

#include <cmath>

namespace stats {
namespace {

double Term(double x, double n, double p) { return std::exp(lnbinomprob(x, n, p)); }

// P(X = k − 1) = P(X = k) whenever (n + 1)·p is the whole number k.
TEST(ProbabilityTies, NeighboursAtAWholeModeTie) {
    struct Case {
        double n, p, k;
    };
    const Case cases[] = {{4, 0.2, 1}, {9, 0.3, 3}, {99, 0.25, 25}, {1e6 - 1, 0.5, 5e5}, {1e7 - 1, 0.3, 3e6}};
    for (const Case &c : cases) {
        const double below = Term(c.k - 1, c.n, c.p), at = Term(c.k, c.n, c.p);
        EXPECT_TRUE(nomoreprobable(below, at) && nomoreprobable(at, below)) << c.n << " " << at / below - 1;
    }
    // One count further the terms differ by far more than the tolerance.
    EXPECT_FALSE(nomoreprobable(Term(1, 4, 0.2), Term(2, 4, 0.2)) && nomoreprobable(Term(2, 4, 0.2), Term(1, 4, 0.2)));
}

TEST(ProbabilityTies, MirrorCountsOfAFairCoin) {
    for (double n : {10.0, 1001.0, 1e5, 1e7})
        for (double x : {0.0, 1.0, std::floor(0.3 * n), std::floor(0.5 * n) - 1})
            EXPECT_TRUE(nomoreprobable(Term(n - x, n, 0.5), Term(x, n, 0.5))) << n << " " << x;
}

TEST(ProbabilityTies, AnExcessBeyondTheToleranceIsNoTie) {
    EXPECT_TRUE(nomoreprobable(0.25 * (1 + 0.5 * kTieTolerance), 0.25));
    EXPECT_FALSE(nomoreprobable(0.25 * (1 + 2 * kTieTolerance), 0.25));
    EXPECT_FALSE(nomoreprobable(3e-300, 1e-300));
}

}  // namespace
}  // namespace stats
