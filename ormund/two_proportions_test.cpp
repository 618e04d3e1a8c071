// Sample size and power for two proportions: documented values, the remembered last size,
// the degenerate proportions and reference grids.
#include "two_proportions.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <thread>

#include "internal.h"
#include "ormund.h"
#include "refdata_test_support.h"

namespace ormund {
namespace {

using testing::callClean;
using testing::loadRef;
using testing::near;

TEST(TwoProportions, DocumentedValues) {
    bool failed = true;
    EXPECT_EQ(callClean([] { return getN(0.05, 0.8, 0.95, 0.9); }, &failed), 474);
    EXPECT_FALSE(failed);
    EXPECT_EQ(callClean([] { return getPower(0.05, 474, 0.95, 0.9); }, &failed), 0.7995);
    EXPECT_FALSE(failed);
    // equal proportions: no effect, power alpha (after rounding to 4 decimals)
    EXPECT_EQ(getPower(0.05, 100, 0.3, 0.3), 0.05);
    EXPECT_EQ(getPower(0.012345, 100, 0.3, 0.3), 0.0123);
    // n - 2/d <= 0: too few for the continuity correction
    EXPECT_EQ(getPower(0.05, 10, 0.5, 0.7), 0.05);
}

TEST(TwoProportions, EqualProportionsReturnTheLastSize) {
    const double n = getN(0.05, 0.9, 0.2, 0.4);
    EXPECT_EQ(errorState().lastn, n);
    EXPECT_EQ(getN(0.01, 0.5, 0.3, 0.3), n);
    EXPECT_EQ(errorState().lastn, n);
    // A fresh state (a new thread here, a newly loaded library elsewhere) has none yet.
    double fresh = -1.0;
    std::thread([&] { fresh = getN(0.05, 0.8, 0.5, 0.5); }).join();
    EXPECT_EQ(fresh, 0.0);
}

// {p1, p2} = {0, 1} has no spread: the power is the limit of the formula, not a division by 0.
TEST(TwoProportions, PowerWithoutSpread) {
    struct Case {
        double alpha, n, p1, p2, power;
    };
    const Case cases[] = {
        {0.05, 10, 0, 1, 1.0},  // sqrt(n - 2) beyond z sqrt(1/2): certain rejection
        {0.05, 10, 1, 0, 1.0},
        {0.05, 3, 0, 1, 0.0},   // sqrt(1) below 1.96 sqrt(1/2): never
        {0.05, 2, 0, 1, 0.05},  // n - 2/d = 0: alpha
    };
    for (const Case &c : cases) {
        bool failed = true;
        std::feclearexcept(FE_ALL_EXCEPT);
        const double pw = callClean([&] { return getPower(c.alpha, c.n, c.p1, c.p2); }, &failed);
        EXPECT_FALSE(std::fetestexcept(FE_DIVBYZERO)) << c.n << " " << c.p1 << " " << c.p2;
        EXPECT_FALSE(failed);
        EXPECT_EQ(pw, c.power) << c.n << " " << c.p1 << " " << c.p2;
    }
    std::feclearexcept(FE_ALL_EXCEPT);
    EXPECT_EQ(getN(0.05, 0.8, 0, 1), 4);
    EXPECT_FALSE(std::fetestexcept(FE_DIVBYZERO));
}

// Without an uncorrected size (the z terms cancel) the corrected size is its limit 1/d.
TEST(TwoProportions, ContinuityCorrectionOfAZeroSize) {
    struct Case {
        double nbase, d, n;
    };
    const Case cases[] = {{0.0, 0.25, 4.0}, {0.0, 1.0, 1.0}, {1e-300, 1e-300, 1e300}};
    for (const Case &c : cases) {
        std::feclearexcept(FE_ALL_EXCEPT);
        const double n = continuityCorrectedSize(c.nbase, c.d);
        EXPECT_FALSE(std::fetestexcept(FE_DIVBYZERO)) << c.nbase << " " << c.d;
        EXPECT_TRUE(std::isfinite(n)) << c.nbase << " " << c.d;
        EXPECT_TRUE(near(n, c.n, 0.0, 1e-12)) << c.nbase << " " << c.d;
    }
    // away from 0 it is the correction itself, and tends to 1/d
    EXPECT_TRUE(near(continuityCorrectedSize(100.0, 0.1), 100.0 * std::pow(1.0 + std::sqrt(1.4), 2) / 4.0, 0.0, 1e-14));
    EXPECT_TRUE(near(continuityCorrectedSize(1e-12, 0.25), 4.0, 1e-5, 0.0));
}

TEST(TwoProportions, AgreeWithReferenceGrids) {
    const auto sizes = loadRef("ormund_getn.csv");
    ASSERT_FALSE(sizes.empty());
    for (const auto &r : sizes) {
        bool failed = true;
        const double n = callClean([&] { return getN(r["alpha"], r["power"], r["p1"], r["p2"]); }, &failed);
        EXPECT_FALSE(failed);
        EXPECT_EQ(n, r["n"]) << r.describe();
    }
    const auto powers = loadRef("ormund_getpower.csv");
    ASSERT_FALSE(powers.empty());
    for (const auto &r : powers) {
        bool failed = true;
        const double pw = callClean([&] { return getPower(r["alpha"], r["n"], r["p1"], r["p2"]); }, &failed);
        EXPECT_FALSE(failed);
        EXPECT_TRUE(near(pw, r["power"], 1e-12, 0.0)) << r.describe();
    }
}

}  // namespace
}  // namespace ormund
