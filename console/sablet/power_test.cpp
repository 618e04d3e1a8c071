#include "console/sablet/power_designs.h"

#include "console/sablet/exact_test.h"
#include "console/sablet/power_grid.h"
#include "console/sablet/refdata_test_support.h"
#include "console/sablet/test_io.h"

#include <gtest/gtest.h>

using namespace sablet;
using sablet::testing::readcsv;
using sablet::testing::Row;

namespace {

fourfold table(float n11, float n12, float n21, float n22) {
    fourfold t;
    t.n11 = n11, t.n12 = n12, t.n21 = n21, t.n22 = n22;
    filltotals(t);
    return t;
}

struct PowerRun {
    fvec power = allocvec(kVectorCount);
    int nlambda = 0;
    fvec w = allocvec(kVectorCount);
};

PowerRun run(const fourfold &observed, int margins, int tail, float alpha) {
    fvec test = allocvec(kVectorCount), xs = allocvec(kVectorCount), prob = allocvec(kVectorCount);
    fvec cpr = allocvec(kVectorCount), p1 = allocvec(kVectorCount), p2 = allocvec(kVectorCount);
    PowerRun r;
    int last = 0;
    maketest(observed, test, xs, prob, last, tail, alpha);
    makegrid(observed, r.w, cpr, p1, p2, r.nlambda);
    fourfold work = observed;
    WorkVectors wv;
    if (margins == 2)
        powerindep(observed, xs, test, last, cpr, r.nlambda, r.power);
    else if (margins == 1)
        powercomp(observed, work, r.w, r.nlambda, tail, alpha, wv, r.power);
    else
        powerdouble(observed, work, r.w, r.nlambda, tail, alpha, wv, r.power);
    return r;
}

// Float sums over the binomial designs' tables and float grid points there.
constexpr double kPowerTolerance = 5e-4;

// The 24 grid points and the observed one under each design, against the reference's exact sums;
// the independence trial with counts in the millions up to a total of 2^24 as well.
TEST(Power, MatchesTheReferenceUnderTheThreeDesigns) {
    auto rows = readcsv("sablet_power.csv");
    ASSERT_EQ(rows.size() % 25, 0u);
    for (size_t at = 0; at < rows.size(); at += 25) {
        const Row &c = rows[at];
        fourfold t = table(c.at("n11"), c.at("n12"), c.at("n21"), c.at("n22"));
        int margins = int(c.at("margins")), tail = int(c.at("tail"));
        PowerRun r = run(t, margins, tail, float(c.at("alpha")));
        ASSERT_EQ(r.nlambda, 24);
        for (int i = 0; i <= 24; ++i)
            EXPECT_NEAR(r.power[size_t(i)], rows[at + size_t(i)].at("power"), kPowerTolerance)
                << "table " << t.n11 << " " << t.n12 << " " << t.n21 << " " << t.n22 << " margins " << margins
                << " tail " << tail << " index " << i;
    }
}

// Every term of the first grid point's log-sum lies far below -ln(9.9e37): a sum started from that
// floor instead of its first term showed a power of 1.000 here.
TEST(Power, TinyCrossProductRatiosGiveNoPower) {
    PowerRun r = run(table(80, 20, 40, 10), 2, 1, 0.05f);
    EXPECT_LT(r.power[0], 5e-4f);
    EXPECT_LT(r.power[1], 5e-4f);
}

// The binomial designs build tests for every column total up to n: n = 1000 fits the vectors, 1001
// stops the program, whatever the size of the observed support.
TEST(Power, BinomialDesignsStopAboveAThousand) {
    PowerRun fits = run(table(997, 1, 1, 1), 1, 2, 0.05f);
    EXPECT_EQ(fits.nlambda, 24);
    for (int i = 0; i <= 24; ++i) EXPECT_TRUE(fits.power[size_t(i)] >= 0.0f && fits.power[size_t(i)] <= 1.0f) << i;
    for (int margins : {0, 1}) {
        try {
            run(table(998, 1, 1, 1), margins, 2, 0.05f);
            FAIL() << "no stop, margins " << margins;
        } catch (const Stopped &s) {
            EXPECT_EQ(s.message, "too many floats for a vector: n > 1000");
        }
    }
}

// At the largest total, with margin proportions within 1/n of 1, the range of w is about 6e-8 wide:
// the grid still has its 24 points with distinct, increasing cross-product ratios (in floats the
// walk stood still), and the observed ratio is the table's own.
TEST(Power, GridAtTheLargestTotalKeepsItsPoints) {
    const fourfold tables[] = {
        table(16777213, 1, 1, 1), table(16777215, 0, 0, 1), table(1, 1, 1, 16777213), table(2000000, 1, 1, 1)};
    for (const fourfold &t : tables) {
        fvec w = allocvec(kVectorCount), cpr = allocvec(kVectorCount), p1 = allocvec(kVectorCount),
             p2 = allocvec(kVectorCount);
        int nlambda = -1;
        makegrid(t, w, cpr, p1, p2, nlambda);
        ASSERT_EQ(nlambda, 24) << t.n11 << " " << t.n22;
        for (int i = 1; i < nlambda; ++i)
            EXPECT_GT(cpr[size_t(i)], cpr[size_t(i - 1)]) << t.n11 << " " << t.n22 << " " << i;
        if (t.n12 > 0) {
            double ratio = double(t.n11) * t.n22 / (double(t.n12) * t.n21);
            EXPECT_NEAR(cpr[24], ratio, 1e-6 * ratio) << t.n11 << " " << t.n22;
        }
    }
}

// The observed point lies strictly inside the grid's range; at the ends it is pulled in by h/20.
TEST(Power, GridKeepsTheObservedPointInsideItsRange) {
    struct Case {
        fourfold t;
        int below;  // the observed w lies below this grid point (-1: above the last)
    };
    const Case cases[] = {{table(0, 4, 3, 2), 4}, {table(1, 4, 4, 1), 8}, {table(5, 0, 0, 5), -1}};
    for (const Case &c : cases) {
        fvec w = allocvec(kVectorCount), cpr = allocvec(kVectorCount), p1 = allocvec(kVectorCount),
             p2 = allocvec(kVectorCount);
        int nlambda = 0;
        makegrid(c.t, w, cpr, p1, p2, nlambda);
        EXPECT_EQ(nlambda, 24);
        float h = w[1] - w[0];
        for (int i = 1; i < nlambda; ++i) EXPECT_NEAR(w[size_t(i)] - w[size_t(i - 1)], h, 1e-5);
        EXPECT_GT(w[24], w[0] - h);
        EXPECT_LT(w[24], w[23] + h);
        if (c.below >= 0)
            EXPECT_LT(w[24], w[size_t(c.below)]) << c.t.n11;
        else
            EXPECT_NEAR(w[24], w[23] + 0.95f * h, 1e-4);
    }
}

}  // namespace
