#include "console/sablet/exact_test.h"

#include "console/sablet/logprob.h"
#include "console/sablet/refdata_test_support.h"
#include "console/sablet/test_io.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

using namespace sablet;
using sablet::testing::readcsv;
using sablet::testing::Row;

namespace {

fourfold margins(float r1, float r2, float c1, float c2) {
    fourfold t;
    t.r1 = r1, t.r2 = r2, t.c1 = c1, t.c2 = c2, t.n = r1 + r2;
    return t;
}

struct Built {
    fvec test = allocvec(kVectorCount), xs = allocvec(kVectorCount), prob = allocvec(kVectorCount);
    int last = -1;
    std::string said;
};

Built build(const fourfold &t, int tail, float alpha) {
    Built b;
    testio().said.clear();
    maketest(t, b.test, b.xs, b.prob, b.last, tail, alpha);
    b.said = testio().said;
    return b;
}

// Consecutive rows that share the values of `keys`.
std::vector<std::vector<Row>> groups(const std::vector<Row> &rows, std::vector<std::string> keys) {
    std::vector<std::vector<Row>> out;
    for (const Row &r : rows) {
        bool same = !out.empty();
        for (const auto &k : keys) same = same && out.back().front().at(k) == r.at(k);
        if (!same) out.emplace_back();
        out.back().push_back(r);
    }
    return out;
}

TEST(ExactTest, NullProbabilitiesMatchTheHypergeometric) {
    auto sets = groups(readcsv("sablet_hypergeom.csv"), {"r1", "r2", "c1"});
    ASSERT_FALSE(sets.empty());
    for (const auto &set : sets) {
        const Row &m = set.front();
        Built b = build(margins(m.at("r1"), m.at("r2"), m.at("c1"), m.at("c2")), 0, 0.05f);
        ASSERT_EQ(b.last + 1, static_cast<int>(set.size())) << m.at("r1") << " " << m.at("c1");
        for (size_t i = 0; i < set.size(); ++i) {
            double ref = set[i].at("prob");
            EXPECT_EQ(b.xs[i], set[i].at("x"));
            EXPECT_NEAR(b.prob[i], ref, 1e-4 * ref + 1e-30)
                << "r1=" << m.at("r1") << " r2=" << m.at("r2") << " c1=" << m.at("c1") << " x=" << b.xs[i];
        }
    }
}

// The probabilities come from double log-gamma sums and the p-value is rounded to a float once:
// a few parts in 1e7 at any size the program takes, tiny p-values included.
constexpr double kPValueRelative = 1e-6;

// The table holds rows where a tie tolerance that grew with n counted clearly less probable points
// as ties (7 78 59 290 gave 0.062 for 0.0448), symmetric null distributions whose equal
// probabilities must count as ties, and counts in the millions up to a total of 2^24.
TEST(ExactTest, PValuesMatchFishersExactTest) {
    auto rows = readcsv("sablet_fisher.csv");
    ASSERT_GE(rows.size(), 24u);
    for (const Row &r : rows) {
        fourfold t;
        t.n11 = r.at("n11"), t.n12 = r.at("n12"), t.n21 = r.at("n21"), t.n22 = r.at("n22");
        filltotals(t);
        const char *names[] = {"left", "right", "two"};
        for (int tail = 0; tail < 3; ++tail) {
            double ref = r.at(names[tail]);
            EXPECT_NEAR(pvalue(t, tail), ref, kPValueRelative * ref)
                << names[tail] << " " << t.n11 << " " << t.n12 << " " << t.n21 << " " << t.n22;
        }
    }
}

TEST(ExactTest, CriticalFunctionsMatchTheReference) {
    int compared = 0;
    for (const auto &set : groups(readcsv("sablet_critical.csv"), {"r1", "r2", "c1", "tail", "alpha"})) {
        const Row &m = set.front();
        int tail = static_cast<int>(m.at("tail"));
        Built b =
            build(margins(m.at("r1"), m.at("r2"), m.at("c1"), m.at("c2")), tail, static_cast<float>(m.at("alpha")));
        if (!b.said.empty()) continue;  // the split search found no acceptable test: checked on its own below
        ASSERT_EQ(b.last + 1, static_cast<int>(set.size()));
        for (size_t i = 0; i < set.size(); ++i)
            EXPECT_NEAR(b.test[i], set[i].at("phi"), 2e-3)
                << "r1=" << m.at("r1") << " r2=" << m.at("r2") << " c1=" << m.at("c1") << " tail=" << tail
                << " alpha=" << m.at("alpha") << " x=" << b.xs[i];
        ++compared;
    }
    EXPECT_GT(compared, 150);
}

// The UMPU test's two defining properties, with the reference's null probabilities: size alpha, and
// rejection as likely as alpha times the null mean (its power has a minimum at the null).
TEST(ExactTest, TwoSidedTestHasSizeAlphaAndIsUnbiased) {
    auto sets = groups(readcsv("sablet_hypergeom.csv"), {"r1", "r2", "c1"});
    for (float alpha : {0.01f, 0.05f, 0.2f}) {
        for (const auto &set : sets) {
            const Row &m = set.front();
            Built b = build(margins(m.at("r1"), m.at("r2"), m.at("c1"), m.at("c2")), 2, alpha);
            if (!b.said.empty()) continue;
            double size = 0, moment = 0, mean = 0;
            for (size_t i = 0; i < set.size(); ++i) {
                double p = set[i].at("prob"), x = set[i].at("x");
                size += b.test[i] * p;
                moment += b.test[i] * p * x;
                mean += p * x;
                EXPECT_GE(b.test[i], -1e-6f);
                EXPECT_LE(b.test[i], 1.0f + 1e-6f);
            }
            EXPECT_NEAR(size, alpha, 2e-5) << m.at("r1") << " " << m.at("r2") << " " << m.at("c1");
            EXPECT_NEAR(moment, alpha * mean, 2e-5 * (1 + mean)) << m.at("r1") << " " << m.at("c1");
        }
    }
}

TEST(ExactTest, BalancedMarginsGiveTheSymmetricSplit) {
    Built b = build(margins(5, 5, 5, 5), 2, 0.05f);
    const double ref[] = {1, 25, 100, 100, 25, 1};
    ASSERT_EQ(b.last, 5);
    for (int i = 0; i <= 5; ++i) EXPECT_NEAR(b.prob[size_t(i)], ref[i] / 252.0, 1e-6);
    EXPECT_TRUE(b.said.empty());
    for (int i = 0; i <= 5; ++i) EXPECT_NEAR(b.test[size_t(i)], b.test[size_t(5 - i)], 1e-5);
}

TEST(ExactTest, OneSupportPointAndSmallAlpha) {
    Built single = build(margins(0, 6, 3, 3), 2, 0.05f);
    EXPECT_EQ(single.last, 0);
    EXPECT_FLOAT_EQ(single.test[0], 0.05f);

    Built left = build(margins(5, 5, 5, 5), 0, 0.001f);  // alpha below prob[0]
    EXPECT_NEAR(left.test[0], 0.001 * 252.0, 1e-4);
    for (int i = 1; i <= left.last; ++i) EXPECT_EQ(left.test[size_t(i)], 0.0f);
}

// Each tail's boundary value comes out exactly 0 (probabilities exact in binary): no point lies
// strictly between 0 and 1, and the test must stay inside the support (no index below 0 or past the
// last point).
TEST(ExactTest, TwoSidedTestWithoutFractionalPointsStaysInside) {
    fourfold t = margins(3, 3, 3, 3);
    fvec prob = {0.25f, 0.25f, 0.25f, 0.25f, 7.0f, 7.0f};
    fvec xs = {0, 1, 2, 3, 7.0f, 7.0f};
    fvec test = {9, 9, 9, 9, 7.0f, 7.0f};
    int j = -5, k = -5;
    EXPECT_FALSE(twosidedtest(t, 0.25f, 0.25f, 3, prob, test, xs, j, k));
    EXPECT_EQ(j, -5);
    EXPECT_EQ(k, -5);
    const fvec expected = {1, 0, 0, 1, 7.0f, 7.0f};
    EXPECT_EQ(test, expected);

    // The split search treats that split as unacceptable and goes on to one it can solve.
    testio().said.clear();
    umpusplit(t, 0.5f, 3, prob, test, xs);
    double size = 0, moment = 0;
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_GE(test[i], 0.0f);
        EXPECT_LE(test[i], 1.0f);
        size += test[i] * prob[i];
        moment += test[i] * prob[i] * xs[i];
    }
    EXPECT_NEAR(size, 0.5, 1e-6);
    EXPECT_NEAR(moment, 0.5 * 1.5, 1e-6);
    EXPECT_EQ(testio().said, "");
    EXPECT_EQ(test[4], 7.0f);
}

// At the largest total the program takes, the support is walked once, point by point, to 2^24.
TEST(ExactTest, SupportAtTheLargestTotalIsWalkedOnce) {
    Built b = build(margins(16777212, 4, 16777212, 4), 2, 0.05f);
    EXPECT_EQ(b.last, 4);
    EXPECT_EQ(b.xs[0], 16777208.0f);
    EXPECT_EQ(b.xs[4], 16777212.0f);
}

// Both tails of the even split end at the point that holds nearly all the probability: the second
// walk overwrote the first one's boundary, and a test of size 0.025 was taken for one of 0.05. The
// search goes on to a split it can solve, which is the reference's UMPU test.
TEST(ExactTest, TailsThatMeetAtOnePointAreNoAcceptableSplit) {
    auto ref = groups(readcsv("sablet_critical.csv"), {"r1", "r2", "c1", "tail", "alpha"});
    const struct { float r1, r2, c1, c2; } cases[] = {{998, 2, 998, 2}, {1, 49, 1, 49}};
    for (const auto &c : cases) {
        Built b = build(margins(c.r1, c.r2, c.c1, c.c2), 2, 0.05f);
        EXPECT_EQ(b.said, "") << c.r1 << " " << c.r2;
        double size = 0;
        for (int i = 0; i <= b.last; ++i) size += b.test[size_t(i)] * b.prob[size_t(i)];
        EXPECT_NEAR(size, 0.05, 1e-6) << c.r1 << " " << c.r2;
        int compared = 0;
        for (const auto &set : ref) {
            const Row &m = set.front();
            if (m.at("r1") != c.r1 || m.at("r2") != c.r2 || m.at("tail") != 2 || m.at("alpha") != 0.05) continue;
            ASSERT_EQ(b.last + 1, int(set.size()));
            for (size_t i = 0; i < set.size(); ++i)
                EXPECT_NEAR(b.test[i], set[i].at("phi"), 1e-5) << c.r1 << " x=" << b.xs[i];
            ++compared;
        }
        EXPECT_EQ(compared, 1);
    }
}

TEST(ExactTest, SupportsTooLargeForTheVectorsStop) {
    Built b;
    try {
        maketest(margins(1200, 1200, 1200, 1200), b.test, b.xs, b.prob, b.last, 0, 0.05f);
        FAIL() << "no stop";
    } catch (const Stopped &s) {
        EXPECT_EQ(s.message, "too many floats for a vector: n > 1000");
    }
    EXPECT_THROW(allocvec(1001), Stopped);
    EXPECT_EQ(allocvec(1000).size(), 1002u);
    // A float count is range-checked before it becomes an index.
    EXPECT_EQ(vectorindex(1000.0f), 1000);
    EXPECT_THROW(vectorindex(1001.0f), Stopped);
    EXPECT_THROW(vectorindex(2.2e9f), Stopped);
    EXPECT_THROW(vectorindex(std::nanf("")), Stopped);

    // The last index may be 1000 (1001 support points), not 1001.
    Built fits = build(margins(1000, 1000, 1000, 1000), 0, 0.05f);
    EXPECT_EQ(fits.last, 1000);
    EXPECT_EQ(fits.xs[1000], 1000.0f);
    Built tooMany;
    tooMany.xs[1001] = -7.0f;
    try {
        maketest(margins(1001, 1001, 1001, 1001), tooMany.test, tooMany.xs, tooMany.prob, tooMany.last, 0, 0.05f);
        FAIL() << "no stop";
    } catch (const Stopped &s) {
        EXPECT_EQ(s.message, "too many floats for a vector: n > 1000");
    }
    EXPECT_EQ(tooMany.xs[0], 0.0f);  // stopped before the vectors were written
    EXPECT_EQ(tooMany.xs[1001], -7.0f);
}

}  // namespace
