#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "internal.h"
#include "ormund.h"
#include "refdata_test_support.h"

namespace {

using ormund::testing::callClean;
using ormund::testing::loadRef;
using ormund::testing::near;

// For a large f, a·f/(a·f + b) is 1 or close to it in double precision: with 1 − x taken from
// it, probf(1e10, 1e8, 0.1) was 1 for 0.72035 and probf(1e50, 5, 0.1) 1 for 0.9972. Each tail
// keeps a relative 5e-10 (its log-gammas), and for large shapes 1e-16·(a + b)·ln(a + b).
TEST(Probf, LargeFKeepsBothTails) {
    const auto rows = loadRef("pf_large_f.csv");
    ASSERT_FALSE(rows.empty());
    for (const auto &r : rows) {
        const double a = r["df1"] / 2.0, b = r["df2"] / 2.0;
        const double digits = 5e-10 + 1e-15 * (a + b) * std::log1p(a + b);
        bool failed = true;
        const double y = callClean([&] { return probf(r["f"], r["df1"], r["df2"]); }, &failed);
        EXPECT_FALSE(failed) << r.describe();
        EXPECT_TRUE(near(y, r["p"], digits * std::min(r["p"], r["q"]) + 1.2e-16, 0)) << r.describe();
        const ormund::BetaTails tails = ormund::fTails(r["f"], r["df1"], r["df2"]);
        EXPECT_EQ(tails.lower, y);
        EXPECT_TRUE(near(tails.upper, r["q"], 1e-320, digits)) << r.describe();
    }
}

// An infinite F is 1, and one whose a·f overflows is no failure: the non-central t asks for
// t²/j with t near the largest double. A tiny df2 leaves most of the mass beyond even that F.
TEST(Probf, InfiniteOrOverflowingF) {
    bool failed = true;
    EXPECT_EQ(callClean([] { return probf(HUGE_VAL, 3.0, 1e-5); }, &failed), 1.0);
    EXPECT_FALSE(failed);
    EXPECT_EQ(ormund::fTails(HUGE_VAL, 3.0, 1e-5).upper, 0.0);
    const double largest = std::numeric_limits<double>::max();
    const double atLargest = callClean([&] { return probf(largest, 3.0, 1e-5); }, &failed);
    EXPECT_FALSE(failed);
    // P(F > f) falls like f^(-df2/2): from 1e308 to the largest double by a factor 1 - 2.9e-6.
    EXPECT_TRUE(near(atLargest, probf(1e308, 3.0, 1e-5), 3e-6, 0.0));
    EXPECT_GT(atLargest, probf(1e308, 3.0, 1e-5));
}

}  // namespace
