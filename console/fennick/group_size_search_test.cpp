#include "group_size_search.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "group_means.h"
#include "refdata_csv_test_support.h"

namespace fennick {
namespace {

using testing::floats;
using testing::readcsv;

// The type II error near the n found, against R: half the least gap to beta the reference cases keep
// on either side of their n, so the n found rests on more than the last digits.
constexpr double kBoundaryTolerance = 1e-6;

std::vector<SearchStep>
run(float a, float ncp, float alpha, float beta, SearchResult *result, FDistribution f = ormundF()) {
    std::vector<SearchStep> steps;
    *result = searchn(
        a, ncp, alpha, beta, [&](const SearchStep &s) { steps.push_back(s); }, [] {}, f);
    return steps;
}

// A failing library that gives in far beyond the bound, so a search without a bound ends late
// instead of never.
int calls = 0;
double answer(double failure) { return ++calls > 4 * kMaxGroupSize ? 0.0 : failure; }
double alwaysFails(double, double, double, double) { return answer(1.0); }
double notANumber(double, double, double, double) { return answer(std::numeric_limits<double>::quiet_NaN()); }
double zero(double, double, double, double) { return 0.0; }
double justabove(double, double, double, double) { return 0.96; }

TEST(GroupSizeSearch, TypeTwoErrorOfEachStepMatchesR) {
    for (const auto &row : readcsv("fennick_type2_steps.csv")) {
        const float a = std::stof(row.at("a"));
        const float ncp = std::stof(row.at("ncp_unit"));
        const int n = std::stoi(row.at("n"));
        SearchResult result;
        // a beta of 0 never ends early, so the search passes every n of the table
        const auto steps = run(a, ncp, std::stof(row.at("alpha")), 1e-9f, &result);
        ASSERT_GE(static_cast<int>(steps.size()), n - 1);
        const SearchStep &s = steps[n - 2];
        EXPECT_EQ(s.n, static_cast<float>(n));
        EXPECT_FLOAT_EQ(s.df2, a * (n - 1));
        EXPECT_NEAR(s.typeII, std::stod(row.at("type2")), 2e-5) << a << " " << ncp << " n=" << n;
        EXPECT_FLOAT_EQ(s.phi, std::sqrt(ncp * n / a));
    }
}

TEST(GroupSizeSearch, GroupSizeMatchesR) {
    for (const auto &row : readcsv("fennick_group_size.csv")) {
        const float a = std::stof(row.at("a"));
        const float ncp = ncpperunit(a, floats(row.at("means")), std::stof(row.at("mse")));
        SearchResult result;
        const auto steps = run(a, ncp, std::stof(row.at("alpha")), std::stof(row.at("beta")), &result);
        EXPECT_EQ(result.end, SearchEnd::Reached);
        EXPECT_EQ(static_cast<int>(result.n), std::stoi(row.at("n"))) << row.at("means");
        EXPECT_EQ(steps.size(), static_cast<std::size_t>(result.n) - 1);  // one step per n from 2
    }
}

// Designs with very small effects need tens of thousands of units per group: the search reaches
// the first n whose type II error is at most beta, and the steps on either side of it match R.
TEST(GroupSizeSearch, LargeDesignsMatchR) {
    const auto rows = readcsv("fennick_large_design.csv");
    ASSERT_FALSE(rows.empty());
    for (const auto &row : rows) {
        const float a = std::stof(row.at("a"));
        const float ncp = ncpperunit(a, floats(row.at("means")), std::stof(row.at("mse")));
        const int n = std::stoi(row.at("n"));
        ASSERT_GT(n, 10000);
        ASSERT_LE(n, kMaxGroupSize);
        SearchResult result;
        const auto steps = run(a, ncp, std::stof(row.at("alpha")), std::stof(row.at("beta")), &result);
        EXPECT_EQ(result.end, SearchEnd::Reached) << row.at("means");
        EXPECT_EQ(static_cast<int>(result.n), n) << row.at("means");
        ASSERT_EQ(steps.size(), static_cast<std::size_t>(n) - 1);
        EXPECT_NEAR(steps[n - 3].typeII, std::stod(row.at("type2_before")), kBoundaryTolerance);
        EXPECT_NEAR(steps[n - 2].typeII, std::stod(row.at("type2_at")), kBoundaryTolerance);
    }
}

// Equal means: the type II error is 1 - alpha at every n. Below it beta is out of reach at once;
// above it the first step ends the search.
TEST(GroupSizeSearch, WithoutAnEffectBetaIsReachedAtOnceOrNever) {
    SearchResult result;
    auto steps = run(3.0f, 0.0f, 0.05f, 0.2f, &result);
    EXPECT_EQ(result.end, SearchEnd::NoEffect);
    EXPECT_TRUE(steps.empty());

    steps = run(3.0f, 0.0f, 0.05f, 0.96f, &result);
    EXPECT_EQ(result.end, SearchEnd::Reached);
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(result.n, 2.0f);
    EXPECT_NEAR(steps[0].typeII, 0.95, 1e-6);

    // a library whose type II error misses beta at the first step misses it at every step
    steps = run(3.0f, 0.0f, 0.05f, 0.955f, &result, {&zero, &justabove});
    EXPECT_EQ(result.end, SearchEnd::NoEffect);
    EXPECT_EQ(steps.size(), 1u);
}

TEST(GroupSizeSearch, StopsAtItsBoundWhenBetaIsNotReached) {
    // a library failure (1.0) or NaN at every step must neither loop for ever nor count as reached
    for (FDistribution f : {FDistribution{&alwaysFails, &alwaysFails}, FDistribution{&notANumber, &notANumber}}) {
        SearchResult result;
        calls = 0;
        const auto steps = run(3.0f, 6.0f, 0.05f, 0.2f, &result, f);
        EXPECT_EQ(result.end, SearchEnd::Bound);
        EXPECT_EQ(result.n, static_cast<float>(kMaxGroupSize));
        EXPECT_EQ(steps.size(), static_cast<std::size_t>(kMaxGroupSize) - 1);
        EXPECT_EQ(static_cast<int>(steps.back().df2), 3 * (kMaxGroupSize - 1));
    }
}

TEST(GroupSizeSearch, AtLeastOneStepAndAKeyTestEveryThirdStep) {
    SearchResult result;
    int polls = 0;
    std::vector<float> ns;
    result = searchn(
        3.0f, 6.0f, 0.05f, 0.99f, [&](const SearchStep &s) { ns.push_back(s.n); }, [&] { ++polls; }, {&zero, &zero});
    EXPECT_EQ(result.end, SearchEnd::Reached);
    EXPECT_EQ(ns, std::vector<float>{2.0f});
    EXPECT_EQ(polls, 0);

    std::vector<int> pollAfter;
    calls = 0;
    searchn(
        3.0f,
        6.0f,
        0.05f,
        0.2f,
        [&](const SearchStep &s) { ns.push_back(s.n); },
        [&] { pollAfter.push_back(static_cast<int>(ns.back())); },
        {&alwaysFails, &alwaysFails});
    ASSERT_GE(pollAfter.size(), 3u);
    EXPECT_EQ(pollAfter[0], 4);  // steps 3, 6, 9 have n = 4, 7, 10
    EXPECT_EQ(pollAfter[1], 7);
    EXPECT_EQ(pollAfter[2], 10);
}

}  // namespace
}  // namespace fennick
