#include <gtest/gtest.h>

#include <cmath>

#include "internal.h"
#include "ormund.h"
#include "refdata_test_support.h"

namespace {

using ormund::errorState;
using ormund::testing::callClean;
using ormund::testing::kGammaTolerance;
using ormund::testing::loadRef;
using ormund::testing::near;

TEST(Probchi, AgreesWithReference) {
    const auto rows = loadRef("pchisq.csv");
    ASSERT_FALSE(rows.empty());
    for (const auto &r : rows) {
        bool failed = true;
        const double y = callClean([&] { return probchi(r["x"], r["df"]); }, &failed);
        EXPECT_FALSE(failed) << r.describe();
        EXPECT_TRUE(near(y, r["p"], kGammaTolerance, 0)) << r.describe();
    }
}

TEST(Ncchi, AgreesWithReference) {
    const auto rows = loadRef("pchisq_nc.csv");
    ASSERT_FALSE(rows.empty());
    for (const auto &r : rows) {
        bool failed = true;
        const double y = callClean([&] { return ncchi(r["x"], r["df"], r["nc"]); }, &failed);
        EXPECT_FALSE(failed) << r.describe();
        EXPECT_TRUE(near(y, r["p"], kGammaTolerance, 0)) << r.describe();
    }
}

// Poisson means beyond about 700 overflow weights kept as plain numbers; the series must end and
// give the reference value. Near the mean, where gammp at shapes in the hundreds fails in its
// step limit, these once reported that failure: the walk needs no full gammp there.
TEST(Ncchi, LargeNonCentralityEndsAndIsNeverSilentlyWrong) {
    const auto rows = loadRef("pchisq_nc_large.csv");
    ASSERT_FALSE(rows.empty());
    for (const auto &r : rows) {
        bool failed = true;
        const double y = callClean([&] { return ncchi(r["x"], r["df"], r["nc"]); }, &failed);
        EXPECT_FALSE(failed) << r.describe();
        EXPECT_TRUE(near(y, r["p"], kGammaTolerance, 0)) << r.describe();
    }
    bool failed = true;
    EXPECT_TRUE(near(callClean([] { return ncchi(9.49, 4, 4000); }, &failed), 0.0, 1e-300, 0));
    EXPECT_FALSE(failed);
    // Far in the upper tail every gamma term is 1 and only the weights decide where the series ends.
    EXPECT_TRUE(near(callClean([] { return ncgamma(1e9, 2, 1, 5e4); }, &failed), 1.0, 1e-9, 0));
    EXPECT_FALSE(failed);
}

// Deep in the lower tail every term is below 1e-8 from the start; stopping at the first such term
// lost the leading digits (ncchi(11.886, 50, 10) gave 7.0e-11 for 1.0e-10, and the quantile at
// 1e-10 showed 12.1 for 11.89).
TEST(Ncchi, DeepLowerTailKeepsItsLeadingDigits) {
    const auto rows = loadRef("pchisq_nc_lower_tail.csv");
    ASSERT_FALSE(rows.empty());
    for (const auto &r : rows) {
        bool failed = true;
        const double y = callClean([&] { return ncchi(r["x"], r["df"], r["nc"]); }, &failed);
        EXPECT_FALSE(failed) << r.describe();
        EXPECT_TRUE(near(y, r["p"], 0, 1e-6)) << r.describe();
    }
}

// Non-centralities from 1e4 to 1e9, at the mean, 3, 8 and 30 standard deviations below it and 3
// and 8 above, down to 1e-296: each call once walked 1e5 terms from the first and failed. The
// terms follow from one another by the incomplete gamma recurrence, and where a bound shows it
// negligible no gammp enters but the first, so the values keep far more than gammp's 3e-7.
TEST(Ncchi, HugeNonCentralityAgreesWithIntegral) {
    const auto rows = loadRef("pchisq_nc_huge_mp.csv");
    ASSERT_FALSE(rows.empty());
    for (const auto &r : rows) {
        bool failed = true;
        const double y = callClean([&] { return ncchi(r["x"], r["df"], r["nc"]); }, &failed);
        EXPECT_FALSE(failed) << r.describe();
        // Sums below 1e-290 are left off.
        EXPECT_TRUE(near(y, r["p"], 1e-290, 1e-8)) << r.describe();
    }
}

// Near 1 the value is 1 − its upper tail, summed apart: the complement keeps gammp's relative
// 3e-7 beside the rounding of 1 − the tail to a double. From the lower sum it kept that error of
// the whole value: 1 − ncchi(11150, 1, 1e4) was 2.2e-6 for 1.1e-8, and values passed 1 beyond.
TEST(Ncchi, ComplementNearOneKeepsItsDigits) {
    const auto rows = loadRef("pchisq_nc_upper_mp.csv");
    ASSERT_FALSE(rows.empty());
    for (const auto &r : rows) {
        bool failed = true;
        const double y = callClean([&] { return ncchi(r["x"], r["df"], r["nc"]); }, &failed);
        EXPECT_FALSE(failed) << r.describe();
        EXPECT_TRUE(near(1.0 - y, r["q"], 0x1p-53, 1e-6)) << r.describe();
    }
}

TEST(Ncchi, EdgeValues) {
    for (double x : {0.5, 3.841459, 18.307}) {
        bool failed = true;
        const double y = callClean([&] { return ncchi(x, 10, 0); }, &failed);
        EXPECT_FALSE(failed);
        EXPECT_NEAR(y, probchi(x, 10), 1e-15);
    }
    EXPECT_NEAR(probchi(3.841459, 1), 0.95, 5e-9);
    EXPECT_NEAR(probchi(18.307, 10), 0.949999, 1e-6);
    EXPECT_NEAR(ncchi(3.841459, 1, 5), 0.391221, 1e-6);
    EXPECT_NEAR(ncchi(18.307, 10, 10), 0.457579, 1e-6);
    EXPECT_EQ(ncchi(0, 3, 7), 0.0);
}

TEST(GammaFamily, BadArgumentsAreReported) {
    const double nan = NAN, inf = INFINITY;
    struct Case {
        int function;
        double x, p1, p2, nc;
        const char *message;
    };
    // function: 0 ncgamma(x, p1, p2, nc), 1 probchi(x, p1), 2 ncchi(x, p1, nc)
    const Case cases[] = {
        {0, -1, 1, 1, 1, "NCGAMMA: Invalid arguments"},
        {0, 1, 0, 1, 1, "NCGAMMA: Invalid arguments"},
        {0, 1, 1, 0, 1, "NCGAMMA: Invalid arguments"},
        {0, 1, 1, 1, -1, "NCGAMMA: Invalid arguments"},
        {0, 1, 1, 1, nan, "NCGAMMA: Invalid arguments"},
        {0, 1, 1, 1, inf, "NCGAMMA: Invalid arguments"},
        {1, -1, 1, 0, 0, "PROBCHI: Invalid arguments"},
        {1, 1, 0, 0, 0, "PROBCHI: Invalid arguments"},
        {2, -1, 1, 0, 1, "NCCHI: Invalid arguments"},
        {2, 1, 0, 0, 1, "NCCHI: Invalid arguments"},
        {2, 1, 1, 0, -1, "NCCHI: Invalid arguments"},
        {2, 1, 1, 0, nan, "NCCHI: Invalid arguments"},
        {2, 1, 1, 0, inf, "NCCHI: Invalid arguments"},
    };
    for (const Case &c : cases) {
        bool failed = false;
        const double y = callClean(
            [&] {
                return c.function == 0   ? ncgamma(c.x, c.p1, c.p2, c.nc)
                       : c.function == 1 ? probchi(c.x, c.p1)
                                         : ncchi(c.x, c.p1, c.nc);
            },
            &failed);
        EXPECT_EQ(y, 1.0) << c.message;
        EXPECT_TRUE(failed);
        EXPECT_STREQ(errorState().errmsg, c.message);
    }
}

TEST(Ncgamma, PoissonMeanBeyondTheTermBoundIsAReportedFailure) {
    // The mass of a Poisson mean of 1e12 spreads over more terms than the walk may take (5e6):
    // a point within it is not answered.
    bool failed = false;
    for (double nc : {1e12, 1e305}) {
        EXPECT_EQ(callClean([nc] { return ncgamma(nc, 2, 1, nc); }, &failed), 1.0) << nc;
        EXPECT_TRUE(failed);
        EXPECT_STREQ(errorState().errmsg, "NCGAMMA: series did not converge");
    }
    EXPECT_EQ(callClean([] { return ncgamma(1, 2, 1e-320, 1); }, &failed), 1.0);  // lam overflows
    EXPECT_STREQ(errorState().errmsg, "NCGAMMA: series did not converge");
}

// A point so far below or above such a mass that the bound on the sum at its edge lies below the
// floor (1e-290 for the value, 1e-20 for its complement) is 0 or 1 without a walk: the
// non-central chi-square's mean is df + nc and its spread sqrt(2 (df + 2 nc)), 2e6 for nc = 1e12,
// so these points lie thousands of spreads away and their tails are far below the smallest double.
TEST(Ncgamma, PointFarFromAMassBeyondTheTermBoundIsZeroOrOne) {
    struct Case {
        double x, df, nc, expected;
    };
    const Case cases[] = {
        {1e11, 1, 1e12, 0.0},  {0.99e12, 1, 1e12, 0.0}, {1.01e12, 1, 1e12, 1.0},
        {1e13, 1, 1e12, 1.0},  {1, 1, 1e300, 0.0},      {1e308, 1, 1e307, 1.0},
    };
    for (const Case &c : cases) {
        bool failed = true;
        EXPECT_EQ(callClean([&] { return ncchi(c.x, c.df, c.nc); }, &failed), c.expected) << c.x << " " << c.nc;
        EXPECT_FALSE(failed) << c.x << " " << c.nc << ": " << errorState().errmsg;
    }
    bool failed = true;
    EXPECT_EQ(callClean([] { return ncgamma(1e9, 2, 1, 1e12); }, &failed), 0.0);
    EXPECT_FALSE(failed);
}

}  // namespace
