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

std::vector<SearchStep> run(float a, float ncp, float alpha, float beta, SearchResult *result,
                            FDistribution f = ormundF()) {
  std::vector<SearchStep> steps;
  *result = searchn(a, ncp, alpha, beta, [&](const SearchStep &s) { steps.push_back(s); }, [] {}, f);
  return steps;
}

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
    EXPECT_TRUE(result.reached);
    EXPECT_EQ(static_cast<int>(result.n), std::stoi(row.at("n"))) << row.at("means");
    EXPECT_EQ(steps.size(), static_cast<std::size_t>(result.n) - 1);  // one step per n from 2
  }
}

// A failing library that gives in far beyond the bound, so a search without a bound ends late
// instead of never.
int calls = 0;
double answer(double failure) { return ++calls > 4 * kMaxGroupSize ? 0.0 : failure; }
double alwaysFails(double, double, double, double) { return answer(1.0); }
double notANumber(double, double, double, double) {
  return answer(std::numeric_limits<double>::quiet_NaN());
}
double zero(double, double, double, double) { return 0.0; }

TEST(GroupSizeSearch, StopsAtItsBoundWhenBetaIsNotReached) {
  // a library failure (1.0) or NaN at every step must neither loop for ever nor count as reached
  for (FDistribution f : {FDistribution{&alwaysFails, &alwaysFails},
                          FDistribution{&notANumber, &notANumber}}) {
    SearchResult result;
    calls = 0;
    const auto steps = run(3.0f, 6.0f, 0.05f, 0.2f, &result, f);
    EXPECT_FALSE(result.reached);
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
      3.0f, 6.0f, 0.05f, 0.99f, [&](const SearchStep &s) { ns.push_back(s.n); }, [&] { ++polls; },
      {&zero, &zero});
  EXPECT_TRUE(result.reached);
  EXPECT_EQ(ns, std::vector<float>{2.0f});
  EXPECT_EQ(polls, 0);

  std::vector<int> pollAfter;
  calls = 0;
  searchn(
      3.0f, 6.0f, 0.05f, 0.2f, [&](const SearchStep &s) { ns.push_back(s.n); },
      [&] { pollAfter.push_back(static_cast<int>(ns.back())); }, {&alwaysFails, &alwaysFails});
  ASSERT_GE(pollAfter.size(), 3u);
  EXPECT_EQ(pollAfter[0], 4);  // steps 3, 6, 9 have n = 4, 7, 10
  EXPECT_EQ(pollAfter[1], 7);
  EXPECT_EQ(pollAfter[2], 10);
}

}  // namespace
}  // namespace fennick
