/*
 * Checks the binomial end cases, the float log-gamma and log-sum, and the call bookkeeping of
 * lncomb. The counters and the captured console output are program-wide, so the counting test
 * resets both before it starts.
 */
#include "console/sablet/logprob.h"

#include "console/sablet/test_io.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace sablet;

namespace {

TEST(LogProb, BinomialAtTheEndsOfP) {
    struct Case {
        float n, x, p, expected;
    };
    const Case cases[] = {
        {5, 0, 0, 1},
        {5, 2, 0, 0},
        {5, 5, 0, 0},
        {0, 0, 0, 1},
        {5, 5, 1, 1},
        {5, 3, 1, 0},
        {5, 0, 1, 0},
        {0, 0, 1, 1},
    };
    for (const Case &c : cases) EXPECT_EQ(binprob(c.n, c.x, c.p), c.expected) << c.n << " " << c.x << " " << c.p;
    // and inside, the ordinary value: dbinom(3, 10, 0.25) = 0.250282287597656
    EXPECT_NEAR(binprob(10, 3, 0.25f), 0.250282287597656, 2e-6);
}

TEST(LogProb, LogGammaAndLogSum) {
    // lgamma from R: lgamma(c(1, 2, 5.5, 50, 301))
    const double ref[][2] = {{1, 0}, {2, 0}, {5.5, 3.95781396761872}, {50, 144.565743946345}, {301, 1414.90612520883}};
    for (const auto &r : ref) EXPECT_NEAR(lngamma(float(r[0])), r[1], 2e-6 * (1 + r[1])) << r[0];
    // Both exponentials underflow to 0 if taken directly; factoring out the larger term leaves
    // -1000 + ln 2.
    EXPECT_NEAR(lnaddexp(-1000.0f, -1000.0f), -1000.0 + std::log(2.0), 1e-4);
    EXPECT_NEAR(lnaddexp(0.0f, -200.0f), 0.0, 1e-7);
}

// Every 35th call of lncomb tests for a key, from the first on; every 25000th flips the ticker.
TEST(LogProb, LncombCountsItsCalls) {
    lncombcounters() = LncombCounters{};
    testio() = TestIo{};
    for (int i = 0; i < 70; ++i) lncomb(10, 3);
    // The key test looks at the count before the call, so 70 calls hit it at 0 and 35; the next
    // call, at 70, makes three.
    EXPECT_EQ(testio().keytests, 2);
    lncomb(10, 3);
    EXPECT_EQ(testio().keytests, 3);
    // Brings the total to exactly 25000 calls, where the ticker goes from 1 to -1 and is reported
    // once.
    for (int i = 71; i < 25000; ++i) lncomb(10, 3);
    EXPECT_EQ(testio().said, "running: -1 (ticker click is 25000 evaluations)\r");
    EXPECT_EQ(lncombcounters().ticker, -1);
    EXPECT_EQ(testio().keytests, (24999 / 35) + 1);
}

}  // namespace
