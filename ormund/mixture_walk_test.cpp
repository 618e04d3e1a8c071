#include <gtest/gtest.h>

#include <cmath>

#include "internal.h"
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

// At a shape in the billions against a small one, around the middle of the transition, the
// classic continued fraction stops at 3e-9 long before it has converged (4e-8 off, and off by a
// different amount at each x, so that the sums on it jumped); the start value keeps about 1e-13
// of the smaller tail.
TEST(BetaLadder, StartValueAtHugeShapesAgreesWithReference) {
    const auto rows = loadRef("pbeta_huge_shape_mp.csv");
    ASSERT_FALSE(rows.empty());
    for (const auto &r : rows) {
        const ormund::BetaLadder lower(r["a"], r["b"], r["x"], r["y"], false);
        const ormund::BetaLadder upper(r["a"], r["b"], r["x"], r["y"], true);
        // (the larger tail beside that to the spacing of doubles below 1)
        const double abs = 1e-13 * std::fmin(r["p"], r["q"]) + 0x1p-52;
        EXPECT_TRUE(near(lower.startValue(), r["p"], r["p"] < 0.5 ? 1e-13 * r["p"] : abs, 0)) << r.describe();
        EXPECT_TRUE(near(upper.startValue(), r["q"], r["q"] < 0.5 ? 1e-13 * r["q"] : abs, 0)) << r.describe();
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

// Sanity check: walking up 40 neighbours of the complement from Q(shape, x/scale) reaches what
// the continued fraction or series gives at shape + 40.
TEST(GammaLadder, ComplementRecurrenceAgreesWithTheUpperTail) {
    for (const auto &r : loadRef("pgamma.csv")) {
        ormund::GammaLadder ladder(r["x"], r["shape"], r["scale"], true);
        EXPECT_TRUE(near(ladder.startValue(), 1.0 - r["p"], 2e-7, 0)) << r.describe();
        for (int k = 0; k < 40; ++k) ladder.step();
        const double reached = ladder.startValue() + ladder.value();
        EXPECT_TRUE(near(reached, ormund::gammaUpperTail(r["x"], r["shape"] + 40.0, r["scale"]), 4e-7, 0))
            << r.describe();
    }
}

}  // namespace
