#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "internal.h"
#include "ormund.h"
#include "refdata_test.h"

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
    // Far below zero 2 − c rounds to 2 in single precision, so the lower tail is exactly 0.
    EXPECT_EQ(probnorm(-6.0), 0.0);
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
    struct Case { double p, expected; };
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
    struct Case { bool quantile; double arg; int rc; const char *text; };
    const Case cases[] = {
        {false, 0.0, 0, "0.5"},   {false, 1.96, 0, "0.975"}, {false, -1.96, 0, "0.025"},
        {false, 8.0, 0, "1"},     {true, 0.975, 0, "1.96"},  {true, 0.95, 0, "1.645"},
        {true, 0.5, 0, "0"},      {true, 1.5, 1, "PROBNORMI: range"},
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
