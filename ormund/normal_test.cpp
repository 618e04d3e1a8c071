#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "internal.h"
#include "ormund.h"
#include "refdata_test_support.h"

namespace {

using ormund::errorState;
using ormund::testing::loadRef;
using ormund::testing::near;

const char kBlanks[] = "                                      ";

TEST(Probnorm, AgreesWithReferenceWithinTheSinglePrecisionSteps) {
    const auto rows = loadRef("pnorm.csv");
    ASSERT_FALSE(rows.empty());
    for (const auto &r : rows) EXPECT_TRUE(near(probnorm(r["x"]), r["p"], 6e-8, 0)) << r.describe();
}

TEST(Erfx, ComplementIsHeldInSinglePrecision) {
    // 1 − erfx is the single-precision complement c (or 2 − c below zero), so it is a float.
    for (double x : {-3.7, -1.0, -0.2, 0.0, 0.3, 0.7071067811865476, 1.9, 4.4}) {
        const double c = 1.0 - ormund::erfx(x);
        EXPECT_EQ(static_cast<double>(static_cast<float>(c)), c) << x;
    }
    // Far below zero 2 − c rounds to 2 in single precision, so that form's lower tail is exactly 0.
    EXPECT_EQ((ormund::erfx(-6.0 / 1.414213562373095) + 1.0) * 0.5, 0.0);
}

// The single-precision form (erfx(x/√2) + 1)/2, which the distribution function keeps from −3.4 up.
double singlePrecisionForm(double x) { return (ormund::erfx(x / 1.414213562373095) + 1.0) * 0.5; }

// From −3.4 up the distribution function is the single-precision form, bit for bit, so the
// documented examples and the dialogs show what they always showed.
TEST(Probnorm, SinglePrecisionFormStandsFromMinus3Point4Up) {
    for (int i = -3400; i <= 8000; ++i) {
        const double x = i / 1000.0;
        EXPECT_EQ(probnorm(x), singlePrecisionForm(x)) << x;
    }
    EXPECT_EQ(probnorm(-3.4), singlePrecisionForm(-3.4));
    EXPECT_EQ(probnorm(static_cast<double>(INFINITY)), 1.0);
}

// Why −3.4: above it the single-precision form is within a relative 1e-4 of Φ; below it its
// absolute error of about 3e-8 soon is all of Φ (4 % at −5, 100 % from −5.5 down).
TEST(Probnorm, SwitchIsWhereTheSinglePrecisionFormLosesItsRelativeAccuracy) {
    const auto rows = loadRef("pnorm_switch.csv");
    ASSERT_FALSE(rows.empty());
    double worstBelow = 0.0;
    for (const auto &r : rows) {
        const double relative = std::fabs(singlePrecisionForm(r["x"]) - r["p"]) / r["p"];
        if (r["x"] >= -3.4) {
            EXPECT_LE(relative, 1e-4) << r.describe();
        } else {
            worstBelow = std::max(worstBelow, relative);
        }
    }
    EXPECT_GT(worstBelow, 0.99);
}

// Below −3.4 the lower tail comes from double precision: probnorm(−5) was 2.98e-7 for 2.867e-7,
// and everything below −5.5 was 0. The subnormal results below −37.5 keep their absolute accuracy.
TEST(Probnorm, DeepLowerTailIsAccurateInDoublePrecision) {
    const auto rows = loadRef("pnorm_deep_tail.csv");
    ASSERT_FALSE(rows.empty());
    for (const auto &r : rows) {
        EXPECT_TRUE(near(ormund::normalLowerTail(r["x"]), r["p"], 1e-323, 1e-12)) << r.describe();
        if (r["x"] < -3.4) {
            EXPECT_TRUE(near(probnorm(r["x"]), r["p"], 1e-323, 1e-12)) << r.describe();
        }
    }
    EXPECT_GT(probnorm(-38.0), 0.0);
    EXPECT_EQ(probnorm(-40.0), 0.0);  // below the smallest double
}

TEST(NormalLowerTail, AgreesWithReferenceEverywhere) {
    for (const char *file : {"pnorm.csv", "pnorm_switch.csv"}) {
        const auto rows = loadRef(file);
        ASSERT_FALSE(rows.empty()) << file;
        for (const auto &r : rows) EXPECT_TRUE(near(ormund::normalLowerTail(r["x"]), r["p"], 0, 1e-13)) << r.describe();
    }
}

TEST(Probnormi, AgreesWithReferenceWithinTheApproximationError) {
    const auto rows = loadRef("qnorm.csv");
    ASSERT_FALSE(rows.empty());
    for (const auto &r : rows) {
        const double p = r["p"];
        const double expected = p < 1e-6 ? -5.0 : p > 0.999999 ? 5.0 : r["x"];
        EXPECT_TRUE(near(probnormi(p), expected, 4.6e-4, 0)) << r.describe();
    }
}

TEST(Probnormi, FixedValuesOutsideTheSixthDecimal) {
    struct Case {
        double p, expected;
    };
    const Case cases[] = {{1e-7, -5.0}, {0.0, -5.0}, {0.9999995, 5.0}, {1.0, 5.0}};
    for (const Case &c : cases) {
        errorState().errflag = 0.0;
        EXPECT_EQ(probnormi(c.p), c.expected) << c.p;
        EXPECT_EQ(errorState().errflag, 0.0);
    }
    EXPECT_NEAR(probnormi(1e-6), -4.7533, 1e-4);  // the bounds themselves go through the formula
    EXPECT_NEAR(probnormi(0.999999), 4.7533, 1e-4);
    EXPECT_NEAR(probnormi(0.5), 0.0, 2e-7);
}

TEST(Probnormi, OutsideTheUnitIntervalIsARangeError) {
    for (double p : {-0.1, 1.5, static_cast<double>(NAN)}) {
        errorState().errflag = 0.0;
        EXPECT_EQ(probnormi(p), 1.0);
        EXPECT_EQ(errorState().errflag, 1.0);
        EXPECT_STREQ(errorState().errmsg, "PROBNORMI: range");
    }
}

TEST(NormalText, VariantsFormatTheRoundedValue) {
    struct Case {
        bool quantile;
        double arg;
        int rc;
        const char *text;
    };
    const Case cases[] = {
        {false, 0.0, 0, "0.5"},
        {false, 1.96, 0, "0.975"},
        {false, -1.96, 0, "0.025"},
        {false, 8.0, 0, "1"},
        {true, 0.975, 0, "1.96"},
        {true, 0.95, 0, "1.645"},
        {true, 0.5, 0, "0"},
        {true, 1.5, 1, "PROBNORMI: range"},
    };
    for (const Case &c : cases) {
        char buf[40];
        std::strcpy(buf, kBlanks);
        const int rc = c.quantile ? Probnormi(buf, c.arg) : Probnorm(buf, c.arg);
        EXPECT_EQ(rc, c.rc) << c.arg;
        EXPECT_STREQ(buf, c.text) << c.arg;
        EXPECT_EQ(errorState().errflag, 0.0);
    }
}

TEST(NormalText, FailureOnAnEmptyBufferLeavesItEmpty) {
    char buf[40] = "";
    EXPECT_EQ(Probnormi(buf, 2.0), 1);
    EXPECT_STREQ(buf, "");
}

}  // namespace
