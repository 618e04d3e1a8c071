// The non-central t in its deep tails and for huge non-centralities.
#include <gtest/gtest.h>

#include <cmath>

#include "internal.h"
#include "ormund.h"
#include "refdata_test_support.h"

namespace {

using ormund::testing::callClean;
using ormund::testing::loadRef;
using ormund::testing::near;

// Below this a value is compared absolutely: sums of smaller terms are left off.
constexpr double kTinyValue = 1e-290;
// While the first term counts (|delta| below 39) the series stops once a term is 1e-7 of the sum,
// which leaves about 3e-8·|delta| of it, and a value of the single-precision normal steps stands
// where it is within 1e-6 of the double-precision one.
double seriesShare(double delta) { return 1e-6 + 3e-8 * std::fabs(delta); }
// Around the peak of the weights the one full incomplete beta bounds the accuracy.
constexpr double kPeakShare = 5e-8;

// Tails down to 1e-290 on both sides, reached directly and through the reflection, with t and
// delta of either sign, and deltas up to 1e5. Among them nct(−26, 1e5, −20), once 5.2e-7 for
// 1.05e-9 (the reflection 1 − P and the single-precision normal), nct(−30, 1, 10), where the
// series' two halves cancel to 1.7e-11 for 2e-26, and deltas above 1414, once not summed at all.
TEST(Nct, DeepTailsAndHugeDeltaAgreeWithQuadrature) {
    const auto rows = loadRef("pt_nc_tails_mp.csv");
    ASSERT_FALSE(rows.empty());
    for (const auto &r : rows) {
        bool failed = true;
        const double y = callClean([&] { return nct(r["t"], r["df"], r["delta"]); }, &failed);
        EXPECT_FALSE(failed) << r.describe();
        const double share = std::fabs(r["delta"]) < 39.0 ? seriesShare(r["delta"]) : kPeakShare;
        EXPECT_TRUE(near(y, r["p"], kTinyValue, share)) << r.describe();
    }
}

// For t < 0 < delta, below where the single-precision normal steps can stand, the value is the
// whole series where its bounds show it within 1e-10 of itself and the quadrature elsewhere.
TEST(Nct, OppositeSignsKeepTheirDigitsInTheTail) {
    constexpr double kTailShare = 2e-10;
    int compared = 0;
    for (const auto &r : loadRef("pt_nc_tails_mp.csv")) {
        if (!(r["t"] < 0.0 && r["delta"] > 0.0 && r["delta"] < 39.0 && r["p"] < 1e-4)) continue;
        EXPECT_TRUE(near(nct(r["t"], r["df"], r["delta"]), r["p"], kTinyValue, kTailShare)) << r.describe();
        ++compared;
    }
    EXPECT_GT(compared, 50);
}

// Fractional degrees of freedom, where the integrand of the quadrature is far from its normal
// shape: its left side falls only like e^(df r/2), its right side like e^(−e^r), and a panel as
// wide as the peak's spread passed most of the right side (nct(−0.3, 1e-5, 30) was 0 for 4.9e-198,
// others were 1e-4 off).
TEST(Nct, FractionalDegreesOfFreedomKeepTheTailsDigits) {
    // The accuracy promised in the deep tails.
    constexpr double kShare = 1e-6;
    const auto rows = loadRef("nct_few_df_mp.csv");
    ASSERT_FALSE(rows.empty());
    for (const auto &r : rows) {
        bool failed = true;
        const double y = callClean([&] { return nct(r["t"], r["df"], r["delta"]); }, &failed);
        EXPECT_FALSE(failed) << r.describe();
        EXPECT_TRUE(near(y, r["p"], kTinyValue, kShare)) << r.describe();
    }
}

TEST(Nct, PowerIsOneWhereTheNonCentralityIsHuge) {
    // delta = sqrt(5000)·30/sqrt(2), about 1500: once past the bound of the series.
    bool failed = true;
    EXPECT_EQ(callClean([] { return power_t(30, 0.025, 5000, 2, 3); }, &failed), 1.0);
    EXPECT_FALSE(failed);
    EXPECT_EQ(callClean([] { return nct(1.96, 9998, 1500); }, &failed), 0.0);
    EXPECT_FALSE(failed);
}

}  // namespace
