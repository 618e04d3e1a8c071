#include <gtest/gtest.h>

#include <cmath>

#include "mixture_walk.h"
#include "refdata_test_support.h"

namespace {

using ormund::testing::loadRef;
using ormund::testing::near;

// The continued fraction stops once a step changes it by less than 3e-9 of its value.
constexpr double kFractionShare = 5e-9;

// A product of ratios that passes below the smallest double and comes back keeps its digits;
// with its mantissa allowed to grow far, its scale once underflowed while the value was 1e-200.
TEST(ScaledTerm, CrossesUnderflowAndComesBack) {
    ormund::ScaledTerm term;
    term.setLog(-1150.0);
    EXPECT_EQ(term.value(), 0.0);
    for (int i = 0; i < 100; ++i) term.multiply(1e3);
    EXPECT_TRUE(near(term.value(), std::exp(-1150.0 + 100 * std::log(1e3)), 0, 1e-13));
    for (int i = 0; i < 100; ++i) term.multiply(1e-3);
    EXPECT_EQ(term.value(), 0.0);
}

// Walking down 60 neighbours from one full evaluation at a + 60 gives I_x(a, b).
TEST(BetaLadder, WalksDownToTheReferenceValue) {
    const auto rows = loadRef("pbeta.csv");
    ASSERT_FALSE(rows.empty());
    for (const auto &r : rows) {
        const double x = r["x"];
        ormund::BetaLadder ladder(r["a"] + 60.0, r["b"], x, 1.0 - x, false);
        const double start = ladder.startValue();
        for (int k = 0; k < 60; ++k) ladder.step();
        EXPECT_TRUE(near(start + ladder.value(), r["p"], 1e-12, kFractionShare)) << r.describe();
    }
}

// Sanity check: walking up 60 neighbours of the complement from 1 − I_x(a, b) reaches what the
// continued fraction gives at a + 60.
TEST(BetaLadder, ComplementRecurrenceAgreesWithTheContinuedFraction) {
    const auto rows = loadRef("pbeta.csv");
    for (const auto &r : rows) {
        const double x = r["x"];
        ormund::BetaLadder ladder(r["a"], r["b"], x, 1.0 - x, true);
        EXPECT_TRUE(near(ladder.startValue(), 1.0 - r["p"], 1e-12, kFractionShare)) << r.describe();
        for (int k = 0; k < 60; ++k) ladder.step();
        const double reached = ladder.startValue() + ladder.value();
        ormund::BetaLadder direct(r["a"] + 60.0, r["b"], x, 1.0 - x, true);
        EXPECT_TRUE(near(reached, direct.startValue(), 1e-12, 2 * kFractionShare)) << r.describe();
    }
}

// From P(shape + 40, x/scale) down to P(shape, x/scale).
TEST(GammaLadder, WalksDownToTheReferenceValue) {
    const auto rows = loadRef("pgamma.csv");
    ASSERT_FALSE(rows.empty());
    for (const auto &r : rows) {
        ormund::GammaLadder ladder(r["x"], r["shape"] + 40.0, r["scale"]);
        const double start = ladder.startValue();
        for (int k = 0; k < 40; ++k) ladder.step();
        // gammp stops its series and fraction at 3e-7 of their value
        EXPECT_TRUE(near(start + ladder.value(), r["p"], 2e-7, 0)) << r.describe();
    }
}

}  // namespace
