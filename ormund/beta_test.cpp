#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "internal.h"
#include "ormund.h"
#include "refdata_test_support.h"

namespace {

using ormund::errorState;
using ormund::testing::callClean;
using ormund::testing::kGammaTolerance;
using ormund::testing::kTenDecimals;
using ormund::testing::loadRef;
using ormund::testing::near;

TEST(Gammln, AgreesWithReference) {
    const auto rows = loadRef("lgamma.csv");
    ASSERT_FALSE(rows.empty());
    for (const auto &r : rows) {
        bool failed = true;
        const double y = callClean([&] { return gammln(r["x"]); }, &failed);
        EXPECT_FALSE(failed) << r.describe();
        EXPECT_TRUE(near(y, r["lgamma"], 3e-10, 3e-10)) << r.describe();
    }
}

TEST(Gammln, SeriesValuesAtOneAndTen) {
    EXPECT_NEAR(gammln(1.0), -3.4e-11, 0.1e-11);
    EXPECT_NEAR(gammln(10.0), 12.8018274799, 1e-10);
}

// Below 0.5 the series must divide by x itself: (x - 1) + 1 drops the digits of a small x and
// is 0 below about 1e-16. Below about 1.06e-306 the first term alone overflows.
TEST(Gammln, SmallArgumentsAgreeWithReference) {
    const auto rows = loadRef("lgamma_small.csv");
    ASSERT_FALSE(rows.empty());
    for (const auto &r : rows) {
        bool failed = true;
        const double y = callClean([&] { return gammln(r["x"]); }, &failed);
        EXPECT_FALSE(failed) << r.describe();
        EXPECT_TRUE(near(y, r["lgamma"], 3e-10, 0)) << r.describe();
    }
}

// Shapes this small reach the log-gamma function through the prefactor of the incomplete beta
// and gamma functions (probf(0.5, 1e-12, 10) came out as 1.00009).
TEST(SmallShapes, DistributionFunctionsAgreeWithReference) {
    const auto rows = loadRef("small_shapes.csv");
    ASSERT_FALSE(rows.empty());
    // fn: 0 betai(a1, a2, a3), 1 probchi(a1, a2), 2 probf(a1, a2, a3); probchi carries the
    // series' 3e-7 stop.
    for (const auto &r : rows) {
        bool failed = true;
        const int fn = static_cast<int>(r["fn"]);
        const double y = callClean(
            [&] {
                return fn == 0   ? betai(r["a1"], r["a2"], r["a3"])
                       : fn == 1 ? probchi(r["a1"], r["a2"])
                                 : probf(r["a1"], r["a2"], r["a3"]);
            },
            &failed);
        EXPECT_FALSE(failed) << r.describe();
        EXPECT_TRUE(near(y, r["p"], fn == 1 ? kGammaTolerance : kTenDecimals, 0)) << r.describe();
    }
}

TEST(Gammln, NonPositiveArgumentIsAFailure) {
    // Zero and the negative integers are poles; below zero the series takes logs of negatives.
    for (double x : {0.0, -1.0, -2.5, -5.0, static_cast<double>(NAN)}) {
        bool failed = false;
        EXPECT_EQ(callClean([&] { return gammln(x); }, &failed), 1.0) << x;
        EXPECT_TRUE(failed) << x;
        EXPECT_STREQ(errorState().errmsg, "GAMMLN: non-positive parameter");
    }
}

TEST(Betai, AgreesWithReference) {
    const auto rows = loadRef("pbeta.csv");
    ASSERT_FALSE(rows.empty());
    for (const auto &r : rows) {
        bool failed = true;
        const double y = callClean([&] { return betai(r["a"], r["b"], r["x"]); }, &failed);
        EXPECT_FALSE(failed) << r.describe();
        EXPECT_TRUE(near(y, r["p"], kTenDecimals, 0)) << r.describe();
    }
}

TEST(Betai, EdgeValues) {
    EXPECT_NEAR(betai(2, 3, 0.5), 0.6875, 2e-11);
    for (double a : {0.3, 1.0, 7.0}) {
        EXPECT_EQ(betai(a, 2.5, 0.0), 0.0);
        EXPECT_EQ(betai(a, 2.5, 1.0), 1.0);
    }
}

// Past a + b = 1e10 the prefactor's log-gamma terms cancel to fewer digits than a result shows
// (probt(1, 1e15) came out as 2.28): a reported failure instead. The ends stay exact.
TEST(Betai, ShapesTooLargeForThePrefactorAreReported) {
    struct Case {
        double a, b, x;
    };
    const Case cases[] = {{0.5, 1e12, 1e-10}, {1e11, 3, 0.5}, {6e9, 6e9, 0.5}};
    for (const Case &c : cases) {
        bool failed = false;
        EXPECT_EQ(callClean([&] { return betai(c.a, c.b, c.x); }, &failed), 1.0) << c.a << " " << c.b;
        EXPECT_TRUE(failed);
        EXPECT_STREQ(errorState().errmsg, "BETAI: a or b too big");
    }
    bool failed = false;
    EXPECT_EQ(callClean([] { return probt(1, 1e15); }, &failed), 1.0);
    EXPECT_TRUE(failed);
    EXPECT_EQ(callClean([] { return betai(2, 1e16, 0.0); }, &failed), 0.0);
    EXPECT_EQ(callClean([] { return betai(2, 1e16, 1.0); }, &failed), 1.0);
    EXPECT_FALSE(failed);
}

TEST(Betai, XOutsideTheUnitIntervalIsBadX) {
    for (double x : {1.5, -0.01, static_cast<double>(NAN)}) {
        bool failed = false;
        EXPECT_EQ(callClean([&] { return betai(1, 1, x); }, &failed), 1.0);
        EXPECT_TRUE(failed);
        EXPECT_STREQ(errorState().errmsg, "BETAI: Bad x");
    }
}

TEST(Betacf, FailuresAreReportedNeverDividedThrough) {
    struct Case {
        double a, b, x;
        const char *message;
    };
    const Case cases[] = {
        {0.0, 2.0, 0.5, "BETACF: Invalid arguments"},   // qap − 2 vanishes at the first step
        {-1.0, 2.0, 0.5, "BETACF: Invalid arguments"},  // a + 1 = 0 divides the start
        {2.0, -3.0, 0.5, "BETACF: Invalid arguments"},
        {2.0, 3.0, 1.5, "BETACF: Invalid arguments"},
        {2.0, 3.0, static_cast<double>(NAN), "BETACF: Invalid arguments"},
        {1.0, 1.0, 1.0, "BETACF: zero divisor"},
        {0.5, 0.5, 0.999, "BETACF: a or b too big, or ITMAX too small"},  // far past the switch point
    };
    for (const Case &c : cases) {
        bool failed = false;
        EXPECT_EQ(callClean([&] { return betacf(c.a, c.b, c.x); }, &failed), 1.0) << c.a << " " << c.b << " " << c.x;
        EXPECT_TRUE(failed);
        EXPECT_STREQ(errorState().errmsg, c.message);
    }
}

TEST(Betacf, FractionTimesPrefactorIsTheIncompleteBeta) {
    // I_x(a, b) = x^a (1 − x)^b / (a B(a, b)) · betacf(a, b, x) below the switch point.
    const double a = 2.0, b = 3.0, x = 0.25;
    const double prefactor = std::pow(x, a) * std::pow(1 - x, b) / (a * std::beta(a, b));
    EXPECT_NEAR(prefactor * betacf(a, b, x), 0.26171875, 1e-10);  // I_0.25(2, 3) = 67/256
}

// The incomplete beta keeps about 5e-10 (its log-gammas), and for large shapes the rounding of
// those log-gammas, 1e-16·(a + b)·ln(a + b): relative for a tail below 0.01, absolute for one
// above (which may be formed as 1 − the other).
double betaTolerance(double a, double b, double tail) {
    const double digits = 5e-10 + 1e-15 * (a + b) * std::log1p(a + b);
    return digits * (tail < 0.01 ? tail : 1.0);
}

// a = b = 1e5 at x = 0.5 needs about 150 steps of the fraction; the fixed 100 gave up.
TEST(Betai, LargeShapesAgreeWithReference) {
    const auto rows = loadRef("pbeta_large_shapes.csv");
    ASSERT_FALSE(rows.empty());
    for (const auto &r : rows) {
        bool failed = true;
        const double y = callClean([&] { return betai(r["a"], r["b"], r["x"]); }, &failed);
        EXPECT_FALSE(failed) << r.describe();
        EXPECT_TRUE(near(y, r["p"], betaTolerance(r["a"], r["b"], r["p"]), 0)) << r.describe();
    }
}

// With a tiny b near x = 1 the fraction's tail I_(1−x)(b, a) is 1 to within the error of the
// log-gammas, and 1 − it was no probability: betai(1e8, 1e-8, 0.9999999999) gave −1.4e-8 for
// 4.04e-8 and betai(1e9, 1e-8, 0.9999999999) 11 times the truth. Both tails, swapping the shapes.
TEST(Betai, SmallTailOfATinyShapeKeepsItsDigits) {
    const auto rows = loadRef("pbeta_small_b_tails.csv");
    ASSERT_FALSE(rows.empty());
    for (const auto &r : rows) {
        bool failed = true;
        const double y = callClean([&] { return betai(r["a"], r["b"], r["x"]); }, &failed);
        EXPECT_FALSE(failed) << r.describe();
        EXPECT_GE(y, 0.0) << r.describe();
        EXPECT_LE(y, 1.0) << r.describe();
        EXPECT_TRUE(near(y, r["p"], betaTolerance(r["a"], r["b"], r["p"]), 0)) << r.describe();
        // I_x(a, b) = 1 − I_(1−x)(b, a): the same tails from the other side of the switch point.
        const ormund::BetaTails swapped = ormund::betaTails(r["b"], r["a"], 1.0 - r["x"], r["x"]);
        EXPECT_TRUE(near(swapped.upper, r["p"], betaTolerance(r["a"], r["b"], r["p"]), 0)) << r.describe();
        EXPECT_TRUE(near(swapped.lower, r["q"], betaTolerance(r["a"], r["b"], r["q"]), 0)) << r.describe();
    }
}

}  // namespace
