#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "internal.h"
#include "ormund.h"
#include "refdata_test.h"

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

}  // namespace
