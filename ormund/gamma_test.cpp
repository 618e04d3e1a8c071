#include <gtest/gtest.h>

#include <algorithm>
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

TEST(Gammp, AgreesWithReference) {
    const auto rows = loadRef("pgamma.csv");
    ASSERT_FALSE(rows.empty());
    for (const auto &r : rows) {
        bool failed = true;
        const double y = callClean([&] { return gammp(r["x"], r["shape"], r["scale"]); }, &failed);
        EXPECT_FALSE(failed) << r.describe();
        EXPECT_TRUE(near(y, r["p"], kGammaTolerance, 0)) << r.describe();
    }
}

TEST(Gammp, EdgeValues) {
    EXPECT_NEAR(gammp(1, 1, 1), 0.63212054880, 1e-11);  // the series' tolerance shows in the 8th digit
    EXPECT_NEAR(gammp(10, 3, 1), 0.99723, 1e-5);        // from the fraction
    EXPECT_EQ(gammp(0, 2.5, 3), 0.0);
}

TEST(Gammp, BadArgumentsAreReported) {
    struct Case {
        double x, shape, scale;
    };
    const Case cases[] = {{1, 1, 0}, {1, 1, -2}, {1, 0, 1}, {-1, 1, 1}, {static_cast<double>(NAN), 1, 1}};
    for (const Case &c : cases) {
        bool failed = false;
        EXPECT_EQ(callClean([&] { return gammp(c.x, c.shape, c.scale); }, &failed), 1.0);
        EXPECT_TRUE(failed);
        EXPECT_STREQ(errorState().errmsg, "GAMMP: Invalid arguments");
    }
}

TEST(Gser, NegativeXLeavesTheResultButWritesTheLogGamma) {
    double gamser = -7.0, gln = 0.0;
    bool failed = false;
    EXPECT_EQ(callClean([&] { return gser(&gamser, 2.5, -1.0, &gln); }, &failed), 1.0);
    EXPECT_TRUE(failed);
    EXPECT_STREQ(errorState().errmsg, "GSER: x less than 0");
    EXPECT_EQ(gamser, -7.0);
    EXPECT_DOUBLE_EQ(gln, gammln(2.5));
}

TEST(BuildingBlocks, SucceedWithBothForms) {
    double gamser = 0, gammcf = 0, gln = 0;
    EXPECT_EQ(gser(&gamser, 3.0, 2.0, &gln), 0.0);
    EXPECT_NEAR(gamser, 0.32332358381693654, 1e-7);  // P(3, 2) = 1 − 5e^-2
    EXPECT_EQ(gcf(&gammcf, 3.0, 10.0, &gln), 0.0);
    EXPECT_NEAR(gammcf, 61.0 * std::exp(-10.0), 1e-9);  // Q(3, 10) = 61 e^-10
    EXPECT_NEAR(gln, std::log(2.0), 3e-10);
}

TEST(BuildingBlocks, OutsideTheirDomainReportInsteadOfDividingByZero) {
    struct Case {
        bool series;
        double a, x;
        const char *message;
    };
    const Case cases[] = {
        {true, 0.0, 1.0, "GSER: a not positive"},   // the series starts with 1/a
        {true, -1.0, 0.5, "GSER: a not positive"},  // a + 1 = 0 divides the second term
        {true, static_cast<double>(NAN), 0.5, "GSER: a not positive"},
        {false, 0.0, 2.0, "GCF: a not positive"},
        {false, -2.0, 2.0, "GCF: a not positive"},
        {false, 2.0, -3.0, "GCF: x less than 0"},
        {true, 1.0, 1000.0, "GSER: a too large, ITMAX too small"},  // far past the series' range
        {false, 1.0, 0.0, "GCF: a too large, ITMAX too small"},
    };
    for (const Case &c : cases) {
        double result = -7.0, gln = 0.0;
        bool failed = false;
        const double status =
            callClean([&] { return c.series ? gser(&result, c.a, c.x, &gln) : gcf(&result, c.a, c.x, &gln); }, &failed);
        EXPECT_EQ(status, 1.0) << c.message;
        EXPECT_TRUE(failed);
        EXPECT_STREQ(errorState().errmsg, c.message);
        EXPECT_EQ(result, -7.0);
    }
}

// Near the mean of a large shape the 3e-7 stop leaves a remainder of about sqrt(shape)/4 times
// the last term: the smaller tail keeps a relative 1e-7·sqrt(shape) (7e-5 at a shape of 1e6).
double largeShapeTolerance(double shape, double p, double q) {
    return 1e-7 * std::sqrt(shape) * std::min(p, q) + 3e-16;
}

// The series and the fraction need steps growing like sqrt(shape); a fixed 100 gave up from a
// shape of about 400 near the mean (gammp(499, 500, 1), probchi(1000, 1000) reported failures).
TEST(Gammp, LargeShapesAgreeWithReference) {
    const auto rows = loadRef("pgamma_large_shapes.csv");
    ASSERT_FALSE(rows.empty());
    for (const auto &r : rows) {
        bool failed = true;
        const double y = callClean([&] { return gammp(r["x"], r["shape"], r["scale"]); }, &failed);
        EXPECT_FALSE(failed) << r.describe();
        EXPECT_TRUE(near(y, r["p"], largeShapeTolerance(r["shape"], r["p"], r["q"]), 0)) << r.describe();
        if (r["scale"] == 2.0) {
            EXPECT_EQ(callClean([&] { return probchi(r["x"], 2.0 * r["shape"]); }, &failed), y);
            EXPECT_FALSE(failed);
        }
    }
}

// Every input that converged within the classic 100 steps takes the same steps and gives the same
// bits: the limit is never below 100. Above, it covers the steps measured near the mean.
TEST(StepLimit, NeverBelowTheClassicHundredAndGrowsWithTheShape) {
    for (double shape :
         {0.0, 1e-300, 0.5, 1.0, 40.0, 100.0, 1e4, 1e12, static_cast<double>(INFINITY), static_cast<double>(NAN), -3.0})
        EXPECT_GE(ormund::stepLimit(shape), 100) << shape;
    struct Need {
        double shape;
        int steps;
    };
    const Need needs[] = {{1e3, 155}, {1e4, 455}, {1e5, 1346}, {1e6, 3967}};
    for (const Need &n : needs) EXPECT_GE(ormund::stepLimit(n.shape), n.steps) << n.shape;
}

// The non-central chi-square sums gamma terms of shapes near (df + nc)/2: with 850 or 1420 those
// passed the fixed step limit, and the dialog showed "Overflow".
TEST(Ncchi, LargeShapesOfThePoissonTermsAgreeWithReference) {
    const auto rows = loadRef("pchisq_nc_large_shapes.csv");
    ASSERT_FALSE(rows.empty());
    for (const auto &r : rows) {
        bool failed = true;
        const double y = callClean([&] { return ncchi(r["x"], r["df"], r["nc"]); }, &failed);
        EXPECT_FALSE(failed) << r.describe();
        const double shape = (r["df"] + r["nc"]) / 2.0;
        EXPECT_TRUE(near(y, r["p"], largeShapeTolerance(shape, r["p"], 1.0 - r["p"]), 0)) << r.describe();
    }
    char buf[40] = "                                      ";
    EXPECT_EQ(Ncchi(buf, 900, 6, 850), 0);
    EXPECT_STREQ(buf, "0.777");
}

}  // namespace
