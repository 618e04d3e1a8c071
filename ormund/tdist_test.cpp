#include <gtest/gtest.h>

#include <cmath>

#include "internal.h"
#include "ormund.h"
#include "refdata_test_support.h"

namespace {

using ormund::errorState;
using ormund::testing::callClean;
using ormund::testing::kTenDecimals;
using ormund::testing::loadRef;
using ormund::testing::near;

TEST(Probt, AgreesWithReference) {
    const auto rows = loadRef("pt.csv");
    ASSERT_FALSE(rows.empty());
    for (const auto &r : rows) {
        bool failed = true;
        const double y = callClean([&] { return probt(r["t"], r["df"]); }, &failed);
        EXPECT_FALSE(failed) << r.describe();
        EXPECT_TRUE(near(y, r["p"], kTenDecimals, 0)) << r.describe();
    }
}

// Up to the largest degrees of freedom the incomplete beta takes; its log-gamma terms then cost
// digits, but fewer than the results show.
TEST(Probt, LargeDegreesOfFreedomAgreeWithReference) {
    const auto rows = loadRef("pt_large_df.csv");
    ASSERT_FALSE(rows.empty());
    for (const auto &r : rows) {
        bool failed = true;
        const double y = callClean([&] { return probt(r["t"], r["df"]); }, &failed);
        EXPECT_FALSE(failed) << r.describe();
        EXPECT_TRUE(near(y, r["p"], 5e-5, 0)) << r.describe();
    }
}

// Φ(−delta) comes from the single-precision error function (about 6e-8), and the series ends
// once a term is a ten-millionth of the sum, which leaves a tail of about |delta|/2 such terms.
double nctTolerance(double delta) { return 8e-8 + 4e-8 * std::fabs(delta); }

void checkNct(const char *file) {
    const auto rows = loadRef(file);
    ASSERT_FALSE(rows.empty()) << file;
    for (const auto &r : rows) {
        bool failed = true;
        const double y = callClean([&] { return nct(r["t"], r["df"], r["delta"]); }, &failed);
        EXPECT_FALSE(failed) << r.describe();
        EXPECT_TRUE(near(y, r["p"], nctTolerance(r["delta"]), 0)) << r.describe();
    }
}

TEST(Nct, AgreesWithReference) { checkNct("pt_nc.csv"); }

// Negative delta of −5.5 and below once stopped at the first term near 1; delta of 38.6 and
// above once underflowed in every term and gave 0.
TEST(Nct, AgreesWithQuadratureForLargeAndNegativeDelta) { checkNct("pt_nc_mp.csv"); }

TEST(Nct, MendedCases) {
    struct Case {
        double t, df, delta, expected;
    };
    const Case cases[] = {
        {-6, 10, -6, 0.54342691392928904},
        {50, 10, 40, 0.77969110716005083},
        {-30, 1, 6, 4.1583854591258834e-12},  // the sum falls to 0 or below; it must still end
    };
    for (const Case &c : cases) {
        bool failed = true;
        const double y = callClean([&] { return nct(c.t, c.df, c.delta); }, &failed);
        EXPECT_FALSE(failed);
        EXPECT_TRUE(near(y, c.expected, nctTolerance(c.delta), 0)) << c.t << " " << c.df << " " << c.delta;
        EXPECT_GE(y, 0.0);
    }
}

TEST(Nct, EdgeValues) {
    EXPECT_NEAR(probt(2.228, 10), 0.974994, 1e-6);
    EXPECT_NEAR(probt(-2.228, 10), 0.025006, 1e-6);
    for (double df : {0.5, 3.0, 25.0}) {
        EXPECT_EQ(probt(0, df), 0.5);
        for (double t : {-2.0, 0.7, 4.0}) EXPECT_EQ(nct(t, df, 0), probt(t, df));
        for (double delta : {-3.0, -0.4, 1.5}) EXPECT_EQ(nct(0, df, delta), probnorm(-delta));
    }
    EXPECT_NEAR(nct(2, 10, 1), 0.8076116, 1e-7);
    EXPECT_NEAR(nct(1, 5, 2), 0.1581356, 1e-7);
    EXPECT_NEAR(nct(-1, 8, 0.5), 0.0767230, 1e-7);
    EXPECT_NEAR(nct(3, 4, 3), 0.4401525, 1e-7);
}

TEST(Nct, BadArgumentsAreReported) {
    struct Case {
        bool central;
        double t, df, delta;
        const char *message;
    };
    const Case cases[] = {
        {false, 1, 0, 1, "NCT: non-positive parameter in nct"},
        {false, 1, -3, 1, "NCT: non-positive parameter in nct"},
        {false, 1, static_cast<double>(NAN), 1, "NCT: non-positive parameter in nct"},
        {false, 1, 5, static_cast<double>(NAN), "NCT: series did not converge"},
        {false, 1, 5, static_cast<double>(INFINITY), "NCT: series did not converge"},
        {true, 1, 0, 0, "PROBT: non-positive parameter"},
    };
    for (const Case &c : cases) {
        bool failed = false;
        const double y = callClean([&] { return c.central ? probt(c.t, c.df) : nct(c.t, c.df, c.delta); }, &failed);
        EXPECT_EQ(y, 1.0) << c.message;
        EXPECT_TRUE(failed);
        EXPECT_STREQ(errorState().errmsg, c.message);
    }
}

TEST(Nct, HugeDeltaEndsWithAReportedFailure) {
    // The terms that carry the mass, near j = delta², spread over more than the walk's 8e6 terms.
    for (double delta : {1e6, -1e6, 1e305}) {
        bool failed = false;
        EXPECT_EQ(callClean([delta] { return nct(delta, 10, delta); }, &failed), 1.0) << delta;
        EXPECT_TRUE(failed);
        EXPECT_STREQ(errorState().errmsg, "NCT: series did not converge");
    }
}

// The lower tail of a negative t is half the upper F tail, taken directly: as (1 − F)/2 it was 0
// once F rounded to 1 (probt(−1000, 10) for 1.23e-26, probt(−1e10, 0.1) for 0.0417).
TEST(Probt, FarLowerTailKeepsItsDigits) {
    const auto rows = loadRef("pt_far_tail.csv");
    ASSERT_FALSE(rows.empty());
    for (const auto &r : rows) {
        bool failed = true;
        const double y = callClean([&] { return probt(r["t"], r["df"]); }, &failed);
        EXPECT_FALSE(failed) << r.describe();
        EXPECT_TRUE(near(y, r["p"], 0, 1e-10)) << r.describe();
        // symmetry, a sanity check: the upper tail of −t is the same value's complement
        EXPECT_NEAR(callClean([&] { return probt(-r["t"], r["df"]); }, &failed), 1.0 - y, 2.3e-16);
    }
}

}  // namespace
