#include <gtest/gtest.h>

#include <cmath>

#include "internal.h"
#include "ormund.h"
#include "refdata_test_support.h"

namespace {

using ormund::errorState;
using ormund::testing::callClean;
using ormund::testing::loadRef;
using ormund::testing::near;

// The spacing of doubles just below 1: what 1 − a value near 1 keeps of its complement.
constexpr double kBelowOne = 0x1p-53;

TEST(Ncbeta, AgreesWithReference) {
    const auto rows = loadRef("pbeta_nc.csv");
    ASSERT_FALSE(rows.empty());
    for (const auto &r : rows) {
        bool failed = true;
        const double y = callClean([&] { return ncbeta(r["x"], r["a"], r["b"], r["lam"]); }, &failed);
        EXPECT_FALSE(failed) << r.describe();
        // The reference is good to about 1e-9 itself.
        EXPECT_TRUE(near(y, r["p"], 2e-9, 0)) << r.describe();
    }
}

TEST(Probf, AgreesWithReference) {
    const auto rows = loadRef("pf.csv");
    ASSERT_FALSE(rows.empty());
    for (const auto &r : rows) {
        bool failed = true;
        const double y = callClean([&] { return probf(r["f"], r["df1"], r["df2"]); }, &failed);
        EXPECT_FALSE(failed) << r.describe();
        // Three log-gamma terms of about 2e-10 each bound the accuracy.
        EXPECT_TRUE(near(y, r["p"], 1e-10, 5e-10)) << r.describe();
    }
}

// Includes ncf(270, 5, 20, 1200), where a sum from the first Poisson term stops at its cap
// long before the mode and gives about 1.2e-5 instead of 0.597.
TEST(Ncf, AgreesWithReference) {
    const auto rows = loadRef("pf_nc.csv");
    ASSERT_FALSE(rows.empty());
    for (const auto &r : rows) {
        bool failed = true;
        const double y = callClean([&] { return ncf(r["f"], r["df1"], r["df2"], r["nc"]); }, &failed);
        EXPECT_FALSE(failed) << r.describe();
        EXPECT_TRUE(near(y, r["p"], 2e-9, 0)) << r.describe();
    }
}

// Poisson means (nc/2) from 1500 up, whose mass spreads over more than 500 terms; among them
// ncf(2, 2, 3, 10000), which is about 0 and was reported as not converging.
TEST(Ncf, WidePoissonMassAgreesWithReference) {
    const auto rows = loadRef("pf_nc_wide.csv");
    ASSERT_FALSE(rows.empty());
    for (const auto &r : rows) {
        bool failed = true;
        const double y = callClean([&] { return ncf(r["f"], r["df1"], r["df2"], r["nc"]); }, &failed);
        EXPECT_FALSE(failed) << r.describe();
        EXPECT_TRUE(near(y, r["p"], 1e-8, 0)) << r.describe();
    }
}

// Near 1 the value is 1 − its upper tail, summed apart: the complement keeps 1e-8 of itself (the
// continued fraction stops at 3e-9; at shapes near a large lam its log-gammas round to about
// 1e-16·lam·ln lam) beside the rounding of 1 − the tail to a double. From the lower sum it kept
// its absolute error, about 1e-10: 12 % of the 1.0e-9 of ncf(1.001e12, 1, 2, 1000), and all of
// it where 1 − x lost its digits.
double complementShare(double lam) { return 1e-8 + 1e-16 * lam * std::log1p(lam); }

TEST(Ncf, ComplementNearOneKeepsItsDigits) {
    const auto rows = loadRef("pf_nc_upper_mp.csv");
    ASSERT_FALSE(rows.empty());
    for (const auto &r : rows) {
        bool failed = true;
        const double y = callClean([&] { return ncf(r["f"], r["df1"], r["df2"], r["nc"]); }, &failed);
        EXPECT_FALSE(failed) << r.describe();
        EXPECT_TRUE(near(1.0 - y, r["q"], kBelowOne, complementShare(0.5 * r["nc"]))) << r.describe();
    }
}

TEST(Ncbeta, ComplementNearOneKeepsItsDigits) {
    const auto rows = loadRef("pbeta_nc_upper_mp.csv");
    ASSERT_FALSE(rows.empty());
    for (const auto &r : rows) {
        bool failed = true;
        const double y = callClean([&] { return ncbeta(r["x"], r["a"], r["b"], r["lam"]); }, &failed);
        EXPECT_FALSE(failed) << r.describe();
        EXPECT_TRUE(near(1.0 - y, r["q"], kBelowOne, complementShare(r["lam"]))) << r.describe();
    }
}

TEST(Ncf, EdgeValues) {
    EXPECT_NEAR(probf(3, 2, 10), 1 - std::pow(1.6, -5), 1e-11);
    EXPECT_NEAR(ncf(3, 2, 10, 0), probf(3, 2, 10), 1e-15);
    EXPECT_NEAR(ncf(3, 2, 10, 5), 0.47223, 1e-5);
    for (double df : {0.5, 3.0, 40.0}) {
        EXPECT_EQ(probf(0, df, 7), 0.0);
        EXPECT_EQ(ncf(0, df, 7, 12), 0.0);
    }
}

TEST(Ncbeta, EdgeValues) {
    // A vanishing lam gives betai by way of its logarithm, so betai's 0 stays 0.
    EXPECT_NEAR(ncbeta(0.3, 2, 5, 1e-320), betai(2, 5, 0.3), 1e-15);
    EXPECT_EQ(ncbeta(0.0, 2, 5, 1e-320), 0.0);
    for (double lam : {0.5, 7.0, 90.0, 700.0, 1e9, 1e300}) {
        EXPECT_EQ(ncbeta(0.0, 1.5, 3, lam), 0.0) << lam;
        EXPECT_NEAR(ncbeta(1.0, 1.5, 3, lam), 1.0, 1e-9) << lam;
    }
}

// A shape below 1e-16 (ncf with df1 = 1e-300): the terms below the mode once took their shape as
// (a + k) − 1, which rounds to 0, and the sum came out infinite. With df1 near 0 the Poisson term
// 0 sits at the origin, so P(F <= f) is e^(−nc/2) while f·df1 stays far below df2.
TEST(Ncf, TinyNumeratorDegreesOfFreedom) {
    bool failed = true;
    // betai itself is good to about 1e-11 at such shapes
    EXPECT_TRUE(near(callClean([] { return ncf(1e150, 1e-300, 1, 3); }, &failed), std::exp(-1.5), 0, 1e-10));
    EXPECT_FALSE(failed);
}

TEST(Ncbeta, BadArgumentsAreReported) {
    struct Case {
        double x, a, b, lam;
        const char *message;
    };
    const Case cases[] = {
        {0.5, 0.0, 2, 1, "NCBETA: non-positive parameter"},
        {0.5, 2, -1, 1, "NCBETA: non-positive parameter"},
        {-0.1, 2, 2, 1, "NCBETA: non-positive parameter"},
        {0.5, 2, 2, -1, "NCBETA: non-positive parameter"},
        {0.5, 2, 2, static_cast<double>(NAN), "NCBETA: non-positive parameter"},
        {1.5, 2, 2, 1, "BETAI: Bad x"},
    };
    for (const Case &c : cases) {
        bool failed = false;
        const double y = callClean([&] { return ncbeta(c.x, c.a, c.b, c.lam); }, &failed);
        EXPECT_TRUE(failed) << c.message;
        EXPECT_STREQ(errorState().errmsg, c.message);
        if (c.x <= 1.0) {
            EXPECT_EQ(y, 1.0);
        }
    }
}

TEST(Ncbeta, MassBeyondTheTermCapIsAReportedFailure) {
    // The Poisson mass of these lam spreads over more terms than one evaluation walks (5e6).
    for (double lam : {1e12, 1e300, static_cast<double>(INFINITY)}) {
        bool failed = false;
        EXPECT_EQ(callClean([&] { return ncbeta(0.5, 2, 3, lam); }, &failed), 1.0) << lam;
        EXPECT_TRUE(failed);
        EXPECT_STREQ(errorState().errmsg, "NCBETA: series did not converge");
    }
}

// Poisson means from 3e7 up, past the bound of the series from the mode, with the value from
// near 1 down to 1e-12. Up to a mean of 1e10 they are answered, to the accuracy of the one
// continued fraction at shapes near lam (its stopping test leaves about 1e-16·lam); beyond, a
// value is either answered as well or reported as not converging.
TEST(Ncbeta, HugePoissonMeanAgreesWithIntegral) {
    const auto rows = loadRef("pbeta_nc_huge_mp.csv");
    ASSERT_FALSE(rows.empty());
    for (const auto &r : rows) {
        bool failed = true;
        const double y = callClean([&] { return ncbeta(r["x"], r["a"], r["b"], r["lam"]); }, &failed);
        if (r["lam"] <= 1e10) {
            EXPECT_FALSE(failed) << r.describe();
        } else if (failed) {
            EXPECT_STREQ(errorState().errmsg, "NCBETA: series did not converge") << r.describe();
            continue;
        }
        EXPECT_TRUE(near(y, r["p"], 0, 1e-8 + 1e-16 * r["lam"])) << r.describe();
    }
}

// Three groups 0, 1, 2 with error variance 1e-8: the type II error at two units per group is the
// non-central F below its central 95% point, qf(0.95, 2, 3) from R, with nc = 4e8. It is 0 to
// many digits; every such call once reported that its series did not converge.
TEST(Ncf, HugeNonCentralityWithAPlainAnswer) {
    bool failed = true;
    EXPECT_EQ(callClean([] { return ncf(9.5520944959211533, 2, 3, 4e8); }, &failed), 0.0);
    EXPECT_FALSE(failed);
}

TEST(FDistribution, BadArgumentsAreReported) {
    struct Case {
        bool nonCentral;
        double f, df1, df2, nc;
        const char *message;
    };
    const Case cases[] = {
        {false, -1, 1, 1, 0, "PROBF: non-positive parameter"},
        {false, 1, 0, 1, 0, "PROBF: non-positive parameter"},
        {false, 1, 1, -2, 0, "PROBF: non-positive parameter"},
        {true, -1, 1, 1, 1, "NCF: non-positive parameter"},
        {true, 1, 0, 1, 1, "NCF: non-positive parameter"},
        {true, 1, 1, 0, 1, "NCF: non-positive parameter"},
        {true, 1, 1, 1, -0.5, "NCF: non-positive parameter"},
    };
    for (const Case &c : cases) {
        bool failed = false;
        const double y =
            callClean([&] { return c.nonCentral ? ncf(c.f, c.df1, c.df2, c.nc) : probf(c.f, c.df1, c.df2); }, &failed);
        EXPECT_EQ(y, 1.0);
        EXPECT_TRUE(failed);
        EXPECT_STREQ(errorState().errmsg, c.message);
    }
}

}  // namespace
