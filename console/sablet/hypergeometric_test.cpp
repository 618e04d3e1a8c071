// The log-binomial and hypergeometric terms and the tie rule, linked without the rest of sablet.
#include "console/sablet/hypergeometric.h"
#include "console/sablet/refdata_test_support.h"
#include "stats/probability_ties.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace sablet;
using sablet::testing::readcsv;
using sablet::testing::Row;
using stats::kTieTolerance;
using stats::nomoreprobable;

namespace {

// Double log-gammas near n ln n (about 2.8e8 at n = 2^24) keep a few units of their last place, so
// a log-probability is good to some 1e-8 at that total and to about 1e-11 for counts below 1000.
constexpr double kLogRelative = 1e-14;
constexpr double kLogAbsolute = 1e-7;
constexpr double kSmallRelative = 1e-11;
// Below this a probability is 0 in double.
constexpr double kLogOfTheSmallest = -745.0;

TEST(Hypergeometric, LogBinomialMatchesR) {
    auto rows = readcsv("sablet_lnchoose.csv");
    ASSERT_GE(rows.size(), 10u);
    for (const Row &r : rows) {
        double ref = r.at("lchoose");
        EXPECT_NEAR(lnchoose(r.at("n"), r.at("k")), ref, kLogAbsolute + kLogRelative * std::fabs(ref))
            << "n=" << r.at("n") << " k=" << r.at("k");
    }
    EXPECT_EQ(lnchoose(5, 6), -INFINITY);
    EXPECT_EQ(lnchoose(5, -1), -INFINITY);
}

TEST(Hypergeometric, ProbabilitiesMatchR) {
    auto rows = readcsv("sablet_hyperprob.csv");
    ASSERT_GE(rows.size(), 8u);
    for (const Row &r : rows) {
        double p = hyperprob(r.at("x"), r.at("r1"), r.at("r2"), r.at("c1"));
        double ref = r.at("logprob");
        if (ref < kLogOfTheSmallest) {
            EXPECT_EQ(p, 0.0) << "x=" << r.at("x");
            continue;
        }
        EXPECT_NEAR(std::log(p), ref, kLogAbsolute + kLogRelative * std::fabs(ref))
            << "x=" << r.at("x") << " r1=" << r.at("r1") << " r2=" << r.at("r2") << " c1=" << r.at("c1");
    }
    for (const Row &r : readcsv("sablet_hypergeom.csv"))
        EXPECT_NEAR(
            hyperprob(r.at("x"), r.at("r1"), r.at("r2"), r.at("c1")), r.at("prob"), kSmallRelative * r.at("prob"))
            << "x=" << r.at("x") << " r1=" << r.at("r1") << " c1=" << r.at("c1");
    EXPECT_EQ(hyperprob(6, 5, 5, 6), 0.0);  // outside the support
}

// Equal in exact arithmetic, a symmetric distribution's probabilities stay far inside the tolerance
// up to a total of 2^24; a relative excess of twice the tolerance is no tie.
TEST(Hypergeometric, TiesAreEqualUpToTheRelativeTolerance) {
    EXPECT_TRUE(nomoreprobable(0.25, 0.25));
    EXPECT_TRUE(nomoreprobable(0.2, 0.25));
    EXPECT_TRUE(nomoreprobable(0.25 * (1 + 0.5 * kTieTolerance), 0.25));
    EXPECT_FALSE(nomoreprobable(0.25 * (1 + 2 * kTieTolerance), 0.25));
    EXPECT_FALSE(nomoreprobable(3e-300, 1e-300));

    const double n = 16777216, r1 = 1000, c1 = n / 2;
    for (double x = 0; x <= r1; x += 37) {
        double a = hyperprob(x, r1, n - r1, c1), b = hyperprob(r1 - x, r1, n - r1, c1);
        EXPECT_TRUE(nomoreprobable(a, b) && nomoreprobable(b, a)) << x << " " << a / b - 1;
    }
}

}  // namespace
