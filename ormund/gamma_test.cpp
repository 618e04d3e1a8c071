#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "gamma_uniform.h"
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

// Where the classic 100 terms settle the series of a large shape near its mean, the 3e-7 stop
// leaves a remainder of up to about sqrt(shape)/4 times the last term: a relative 1e-7·sqrt(shape)
// of the smaller tail bounds it, and every other input of these tables too.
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

// Near the mean of a large shape the series and the fraction need of the order of sqrt(shape)
// steps, where the classic stop left a relative 1e-7·sqrt(shape) behind (gammp(1e9, 1e9 + 1, 1)
// was 0.4985428 for 0.4999916, gammp(1e12, 1e12 + 1, 1) failed), and past a shape of 1e7 the
// prefactor x^a e^-x/Γ(a) lost its digits in either form. Both tails now keep a relative 3e-7 of
// the smaller one; below a shape of 1e4 inputs the classic 100 terms settle keep their bits and
// with them the classic's 1e-7·sqrt(shape).
TEST(Gammp, NearTheMeanOfShapesUpTo1e12BothTailsAgreeWithReference) {
    const auto rows = loadRef("pgamma_near_mean.csv");
    ASSERT_FALSE(rows.empty());
    for (const auto &r : rows) {
        const double shape = r["shape"];
        const double tolerance = (shape < 1e4 ? 1e-7 * std::sqrt(shape) : 3e-7) * std::min(r["p"], r["q"]);
        bool failed = true;
        const double p = callClean([&] { return gammp(r["x"], shape, r["scale"]); }, &failed);
        EXPECT_FALSE(failed) << r.describe();
        EXPECT_TRUE(near(p, r["p"], tolerance, 0)) << r.describe();
        const double q = callClean([&] { return ormund::gammaUpperTail(r["x"], shape, r["scale"]); }, &failed);
        EXPECT_FALSE(failed) << r.describe();
        EXPECT_TRUE(near(q, r["q"], tolerance, 0)) << r.describe();
    }
}

// The Poisson dialog and fit take P(X <= x) = 1 − gammp(lambda, x + 1, 1): from a mean of about
// 1e4 its fifth decimal was wrong.
TEST(Gammp, PoissonTailsNearTheMeanAgreeWithReference) {
    const auto rows = loadRef("ppois_near_mean.csv");
    ASSERT_FALSE(rows.empty());
    for (const auto &r : rows) {
        const double tolerance = 3e-7 * std::min(r["p"], r["q"]);
        bool failed = true;
        const double above = callClean([&] { return gammp(r["lambda"], r["x"] + 1.0, 1.0); }, &failed);
        EXPECT_FALSE(failed) << r.describe();
        EXPECT_TRUE(near(above, r["q"], tolerance, 0)) << r.describe();
        const double below = callClean([&] { return ormund::gammaUpperTail(r["lambda"], r["x"] + 1.0, 1.0); }, &failed);
        EXPECT_FALSE(failed) << r.describe();
        EXPECT_TRUE(near(below, r["p"], tolerance, 0)) << r.describe();
    }
}

// The uniform expansion itself, wherever it answers, to twelve digits of either tail.
TEST(GammaUniformTails, AgreeWithReferenceToTwelveDigits) {
    int answered = 0;
    for (const char *file : {"pgamma_near_mean.csv", "pgamma_large_shapes.csv"}) {
        for (const auto &r : loadRef(file)) {
            const auto tails = ormund::gammaUniformTails(r["shape"], r["x"] / r["scale"]);
            if (!tails) continue;
            ++answered;
            EXPECT_TRUE(near(tails->lower, r["p"], 1e-12 * r["p"], 0)) << r.describe();
            EXPECT_TRUE(near(tails->upper, r["q"], 1e-12 * r["q"], 0)) << r.describe();
        }
    }
    EXPECT_GT(answered, 300);
}

TEST(GammaUniformTails, AnswerOnlyWithinTheirDomain) {
    const double inf = INFINITY, nan = NAN;
    const double outside[][2] = {
        {99.0, 99.0}, {1e4, 6e3}, {1e4, 1.5e4}, {inf, inf}, {nan, 1e3}, {1e3, nan}, {1e3, inf}};
    for (const auto &c : outside) EXPECT_FALSE(ormund::gammaUniformTails(c[0], c[1])) << c[0] << " " << c[1];
    EXPECT_TRUE(ormund::gammaUniformTails(100.0, 100.0));
    EXPECT_TRUE(ormund::gammaUniformTails(1e300, 1e300));
}

// Far beyond the shape the upper tail is below the smallest double: P is 1 without the fraction,
// whose first step formed x·x and overflowed from x of about 1.34e154 (the Poisson dialog with x 3
// and mean 1e200 showed "Overflow"). Beyond 1e150 that step is scaled, so a fraction that does run
// there (x under twice the shape) no longer overflows either.
TEST(Gammp, FarBeyondTheShapeIsOneWithoutOverflow) {
    const double cases[][2] = {
        {1e200, 4}, {1.4e154, 4}, {1e308, 0.5}, {1.8e151, 1e151}, {1.9e300, 1e300}, {INFINITY, 2}, {1e5, 10}};
    for (const auto &c : cases) {
        bool failed = true;
        EXPECT_EQ(callClean([&] { return gammp(c[0], c[1], 1.0); }, &failed), 1.0) << c[0] << " " << c[1];
        EXPECT_FALSE(failed) << c[0] << " " << c[1];
        EXPECT_EQ(callClean([&] { return ormund::gammaUpperTail(c[0], c[1], 1.0); }, &failed), 0.0);
        EXPECT_FALSE(failed);
    }
    double q = -7.0, gln = 0.0;
    EXPECT_EQ(gcf(&q, 4.0, 1e200, &gln), 0.0);
    EXPECT_EQ(q, 0.0);
    EXPECT_DOUBLE_EQ(gln, gammln(4.0));
    char buf[40] = "                                      ";
    EXPECT_EQ(Probchi(buf, 2e200, 8), 0);
    EXPECT_STREQ(buf, "1");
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
