#include <gtest/gtest.h>

#include <cmath>

#include "internal.h"
#include "ormund.h"
#include "refdata_test.h"

namespace {

using ormund::errorState;
using ormund::testing::callClean;
using ormund::testing::loadRef;
using ormund::testing::kGammaTolerance;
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
    struct Case { double x, shape, scale; };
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
    struct Case { bool series; double a, x; const char *message; };
    const Case cases[] = {
        {true, 0.0, 1.0, "GSER: a not positive"},        // the series starts with 1/a
        {true, -1.0, 0.5, "GSER: a not positive"},       // a + 1 = 0 divides the second term
        {true, static_cast<double>(NAN), 0.5, "GSER: a not positive"},
        {false, 0.0, 2.0, "GCF: a not positive"},
        {false, -2.0, 2.0, "GCF: a not positive"},
        {false, 2.0, -3.0, "GCF: x less than 0"},
        {true, 500.0, 499.0, "GSER: a too large, ITMAX too small"},
        {false, 1.0, 0.0, "GCF: a too large, ITMAX too small"},
    };
    for (const Case &c : cases) {
        double result = -7.0, gln = 0.0;
        bool failed = false;
        const double status = callClean([&] { return c.series ? gser(&result, c.a, c.x, &gln)
                                                              : gcf(&result, c.a, c.x, &gln); }, &failed);
        EXPECT_EQ(status, 1.0) << c.message;
        EXPECT_TRUE(failed);
        EXPECT_STREQ(errorState().errmsg, c.message);
        EXPECT_EQ(result, -7.0);
    }
}

}  // namespace
