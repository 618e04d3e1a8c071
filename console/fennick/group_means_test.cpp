/*
 * Checks the means, their statistics and the input check against tables computed with R and
 * against small cases worked by hand. readcsv gives rows keyed by column name and floats turns one
 * cell into a list of values. Results from R are compared within a tolerance relative to the
 * expected value, since the code under test works in 32-bit floats.
 */
#include "group_means.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "refdata_csv_test_support.h"

namespace fennick {
namespace {

using testing::floats;
using testing::readcsv;

TEST(VectorStatistics, MeanAndStandardDeviationMatchR) {
    const auto rows = readcsv("fennick_stdev.csv");
    // With an empty table the loop below would pass without checking anything.
    ASSERT_FALSE(rows.empty());
    for (const auto &row : rows) {
        const auto values = floats(row.at("values"));
        // The tolerance for sd has a fixed 1e-9 added, so that an expected deviation of 0 still
        // leaves some room.
        const double sd = std::stod(row.at("sd"));
        SCOPED_TRACE(row.at("values"));
        // A float holds about seven digits, so the allowed error grows with the mean: 0.01 for a
        // mean of 10000.
        EXPECT_NEAR(vecmean(values), std::stod(row.at("mean")), 1e-6 * std::fabs(std::stod(row.at("mean"))));
        // Close large values such as 10000, 10001, 10002 must keep their spread in float.
        EXPECT_NEAR(vecstdev(values), sd, 1e-5 * sd + 1e-9);
    }
}

TEST(VectorStatistics, OneValueHasNoSpread) {
    const std::vector<float> one{4.0f};
    EXPECT_EQ(vecstdev(one), 0.0f);
    // Without the early return in vecstdev, the mean of no values would make this a NaN.
    EXPECT_EQ(vecstdev(std::span<const float>()), 0.0f);
}

TEST(SpacedMeans, ThreeMethodsAboutXbar) {
    struct Case {
        Spacing method;
        float a;
        std::vector<float> expected;
    };
    // With del = 1, sd = 2 and xbar = 10 the largest difference is 2. For a = 3 the step is 1 and
    // Split starts at 10 - 1 = 9; for a = 5 the step is 0.5 and the ends stay 9 and 11.
    const Case cases[] = {
        {Spacing::Increase, 3, {10, 11, 12}},
        {Spacing::Decrease, 3, {10, 9, 8}},
        {Spacing::Split, 3, {9, 10, 11}},
        {Spacing::Split, 5, {9, 9.5, 10, 10.5, 11}},
        // a = 3.5 makes three means, stepped by del sd / 2.5
        {Spacing::Increase, 3.5, {10, 10.8f, 11.6f}},
    };
    for (const auto &c : cases) {
        // spacedmeans fills whatever span it gets, so the length has to come from groupcount, as
        // in the dialogue.
        std::vector<float> means(groupcount(c.a));
        spacedmeans(c.method, 1.0f, 2.0f, 10.0f, c.a, means);
        ASSERT_EQ(means.size(), c.expected.size());
        for (std::size_t i = 0; i < means.size(); ++i) EXPECT_FLOAT_EQ(means[i], c.expected[i]) << i;
    }
}

TEST(GroupCount, TruncatesAndStaysInsideTheVector) {
    // 2.99 shows that a is cut, not rounded. 1e30 and NaN have no int value, so they must be
    // settled by comparison before the cast.
    const std::pair<float, int> cases[] = {{3.0f, 3},
                                           {3.5f, 3},
                                           {2.99f, 2},
                                           {1.0f, 1},
                                           {0.5f, 0},
                                           {-4.0f, 0},
                                           {-1e30f, 0},
                                           {300.0f, 300},
                                           {1e30f, 300},
                                           {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const auto &[a, count] : cases) EXPECT_EQ(groupcount(a), count) << a;
}

TEST(ContrastMeans, SumToZeroWithSquaresAOfAMinusOne) {
    // Only whole numbers are used: a = 4 gives -1, -1, -1, 3, which sum to 0 with squares 3 + 9 =
    // 12 = 4 * 3. With a = 3.5 the three entries -1, -1, 2.5 would sum to 0.5, and the two
    // formulas would part.
    for (float a : {2.0f, 3.0f, 4.0f, 7.0f}) {
        std::vector<float> means(groupcount(a));
        const float ncp = contrastmeans(a, means);
        EXPECT_FLOAT_EQ(ncp, a * (a - 1));
        EXPECT_FLOAT_EQ(means.back(), a - 1);
        // the formula of the typed means gives the same ncp per unit with mse 1
        EXPECT_NEAR(ncpperunit(a, means, 1.0f), ncp, 1e-5 * ncp);
    }
    EXPECT_FLOAT_EQ(contrastmeans(0.5f, {}), -0.25f);  // no means and no write for less than a group
}

TEST(NcpPerUnit, MatchesRForTypedMeans) {
    for (const auto &row : readcsv("fennick_group_size.csv")) {
        const float a = std::stof(row.at("a"));
        const auto means = floats(row.at("means"));
        // ncpperunit takes its factor from a and its deviation from the list, so a row where the
        // two disagree would make the comparison below meaningless.
        ASSERT_EQ(static_cast<int>(means.size()), groupcount(a));
        const double expected = std::stod(row.at("ncp_unit"));
        EXPECT_NEAR(ncpperunit(a, means, std::stof(row.at("mse"))), expected, 1e-5 * expected) << row.at("means");
    }
}

TEST(NcpFault, RefusesWhatNoSearchCanAnswer) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // With an mse of 0, equal means give 0 / 0, a NaN, while the spread -1, -1, 2 gives 6 / 0,
    // infinity. Both must be reported as a fault of the mse, which is tested before the ncp.
    const std::vector<float> equal{5, 5, 5};
    const std::vector<float> spread{-1, -1, 2};
    struct Case {
        float a;
        float mse;
        float ncp;
        const char *needle;
    };
    // Several cases have more than one fault, and the needle names the one reported first: an mse
    // of -2 makes the ncp -3, yet the message is about the mse.
    const Case cases[] = {
        {1.0f, 1.0f, 0.0f, "must be above 1"},
        {-3.0f, 1.0f, 12.0f, "must be above 1"},  // contrast a(a-1) > 0 for a negative a
        {3.0f, 0.0f, ncpperunit(3, spread, 0.0f), "mse is 0"},
        {3.0f, -2.0f, ncpperunit(3, spread, -2.0f), "mse is -2"},
        {3.0f, 0.0f, ncpperunit(3, equal, 0.0f), "mse is 0"},
        {3.0f, nan, ncpperunit(3, spread, nan), "mse is nan"},
        {3.0f, 1e-30f, inf, "no F test"},
        {3.0f, 1.0f, nan, "no F test"},
    };
    for (const auto &c : cases) {
        const auto fault = ncpfault(c.a, c.mse, c.ncp);
        // Stops the test before the lines below read an empty optional, which is undefined.
        ASSERT_TRUE(fault.has_value()) << c.a << " " << c.mse << " " << c.ncp;
        EXPECT_NE(fault->find(c.needle), std::string::npos) << *fault;
    }
    EXPECT_FALSE(ncpfault(3.0f, 1.0f, 6.0f).has_value());
    // A fractional a and a tiny ncp are both accepted; only the search can tell whether beta is
    // met within its bound.
    EXPECT_FALSE(ncpfault(3.5f, 0.5f, 1e-6f).has_value());
    // Equal means with a positive mse give an ncp of exactly 0, a case searchn handles itself.
    EXPECT_FALSE(ncpfault(3.0f, 1.0f, ncpperunit(3, equal, 1.0f)).has_value());
}

}  // namespace
}  // namespace fennick
