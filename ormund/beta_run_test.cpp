#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <utility>

#include "beta_run.h"
#include "refdata_test_support.h"

namespace {

using ormund::testing::callClean;
using ormund::testing::loadRef;
using ormund::testing::near;

// What the reference's own rounding may leave besides the run's bound.
constexpr double kReferenceShare = 4e-16;
// A caller that has every value evaluated in full where its bound passes this share of it ...
constexpr double kAskedShare = 1e-13;
// ... gets values to this share.
constexpr double kReachedShare = 1e-12;

struct Walk {
    double from;
    bool rising;
    int steps;
};

// Runs up from 1/2 and 1 to 40 and down from 40 and 12.5, both tails, against R's pbeta at every
// shape of the table they pass: within the run's own error bound throughout (where the values fall
// and the differences are subtracted, the bound grows against them), and to kReachedShare where
// the caller evaluates in full whenever the bound passes kAskedShare. At x = 0.001 I_x(40, b) is
// near 1e-120 while the first value is near 0.02.
TEST(BetaRun, ValuesAlongTheRunAgreeWithReference) {
    std::map<std::pair<double, double>, std::map<double, double>> table;  // (b, x) -> a -> I_x(a, b)
    for (const auto &r : loadRef("pbeta.csv")) table[{r["b"], r["x"]}][r["a"]] = r["p"];
    ASSERT_FALSE(table.empty());
    int compared = 0;
    for (const auto &[point, values] : table) {
        const auto [b, x] = point;
        for (const Walk walk : {Walk{0.5, true, 39}, Walk{1.0, true, 39}, Walk{40.0, false, 39}, Walk{12.5, false, 12}})
            for (const bool upper : {false, true})
                for (const bool refining : {false, true}) {
                    ormund::BetaRun run(walk.from, b, x, 1.0 - x, upper, walk.rising);
                    for (int k = 0; k <= walk.steps; ++k) {
                        if (k > 0) run.step();
                        if (refining && run.error() > kAskedShare * std::fabs(run.value())) run.refine();
                        const double a = walk.rising ? walk.from + k : walk.from - k;
                        const auto found = values.find(a);
                        if (found == values.end()) continue;
                        const double expected = upper ? 1.0 - found->second : found->second;
                        const double slack = kReferenceShare * (upper ? 1.0 : expected);
                        EXPECT_TRUE(near(run.value(), expected, run.error() + slack, 0))
                            << "a " << a << " b " << b << " x " << x << " upper " << upper;
                        // (1 − p of the table keeps only the digits of p near 1.)
                        if (refining && (!upper || found->second < 0.5)) {
                            EXPECT_TRUE(near(run.value(), expected, 0, kReachedShare))
                                << "a " << a << " b " << b << " x " << x << " upper " << upper;
                        }
                        ++compared;
                    }
                }
    }
    EXPECT_GT(compared, 1000);
}

// Where the incomplete beta has no value the run gives its failure value and message.
TEST(BetaRun, PointOutsideTheRangeFailsAsTheIncompleteBeta) {
    bool failed = false;
    const double v = callClean(
        [] {
            ormund::BetaRun run(1.0, 2.0, 1.5, -0.5, false, true);
            run.step();
            return run.failed() ? run.value() : 0.0;
        },
        &failed);
    EXPECT_TRUE(failed);
    EXPECT_EQ(v, 1.0);
    EXPECT_STREQ(ormund::errorState().errmsg, "BETAI: Bad x");
    const double huge = callClean([] { return ormund::BetaRun(0.5, 2e10, 0.3, 0.7, true, true).value(); }, &failed);
    EXPECT_TRUE(failed);
    EXPECT_EQ(huge, 1.0);
    EXPECT_STREQ(ormund::errorState().errmsg, "BETAI: a or b too big");
}

}  // namespace
