// The fits' own estimates and expected counts: the grouped moments that leave bin 0 out of the
// sums, the bin values each fit allows, the parameters it refuses, typed-in counts kept, and data
// whose estimates are no numbers (every bin value alike, or too large to square).
#include "kelvor/fit/gof.h"
#include "kelvor/fit/gof_letters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace kelvor {
namespace {

// The caller's arrays and one letter built on them, as an envelope builds it.
template <class Letter>
struct Fitted {
    std::vector<double> x, observed;
    bool typedIn;
    std::vector<double> expected;
    Letter letter;
    Fitted(std::int16_t type, std::vector<double> bins, std::vector<double> counts, std::vector<double> typed = {})
        : x(std::move(bins)), observed(std::move(counts)), typedIn(!typed.empty()),
          expected(typedIn ? std::move(typed) : std::vector<double>(x.size(), 0.0)),
          letter(type,
                 typedIn ? 1 : 0,
                 static_cast<double>(x.size()),
                 0.2,
                 observed.data(),
                 expected.data(),
                 x.data(),
                 0) {
        letter.fit();
    }
};

// Bins 1, 2, 3, 4 with counts 1, 2, 3, 4: N = 10, midpoints 1.5, 2.5, 3.5, S1 = 24.5, S2 = 72.25.
TEST(GofMoments, LeaveBinZeroOutOfTheSumsButNotOutOfN) {
    Fitted<NORMALgof> f(kNormalFit, {1, 2, 3, 4}, {1, 2, 3, 4});
    EXPECT_DOUBLE_EQ(f.letter.moments().mean, 2.45);
    EXPECT_DOUBLE_EQ(f.letter.moments().sd * f.letter.moments().sd, 122.25 / 90.0);
    EXPECT_EQ(f.letter.samplesize(), 10);
}

TEST(GofFits, DiscreteUniformSharesNEqually) {
    Fitted<DISC_UNIFORMgof> f(kDiscUniformFit, {1, 2, 3, 4}, {12, 9, 11, 8});
    ASSERT_EQ(f.letter.err(), 0);
    EXPECT_EQ(f.expected, (std::vector<double>{10, 10, 10, 10}));
    Fitted<DISC_UNIFORMgof> negative(kDiscUniformFit, {-3, -2, -1, 0}, {12, 9, 11, 8});
    EXPECT_EQ(negative.letter.err(), 0);
    EXPECT_EQ(negative.expected, (std::vector<double>{10, 10, 10, 10}));
}

// n is the last bin value; bin 0 holds the probability of 0 alone.
TEST(GofFits, BinomialTakesNFromTheLastBin) {
    Fitted<BINOMIALgof> f(kBinomialFit, {0, 1, 2, 3}, {10, 20, 15, 5});
    ASSERT_EQ(f.letter.err(), 0);
    EXPECT_EQ(f.letter.n(), 3);
    const double p = f.letter.p();
    EXPECT_DOUBLE_EQ(p, (20 * 0.5 + 15 * 1.5 + 5 * 2.5) / 50.0 / 3.0);
    EXPECT_NEAR(f.expected[0], 50 * std::pow(1 - p, 3), 1e-9);
    EXPECT_NEAR(f.expected[3], 50 * std::pow(p, 3), 1e-9);
}

TEST(GofFits, PoissonBinZeroIsTheProbabilityOfZero) {
    Fitted<POISSONgof> f(kPoissonFit, {0, 1, 2}, {10, 20, 15});
    ASSERT_EQ(f.letter.err(), 0);
    EXPECT_NEAR(f.expected[0], 45 * std::exp(-f.letter.rate()), 45 * 1e-6);
}

// Each fit refuses the bin values it does not allow, one error for each.
TEST(GofFits, RefuseTheBinValuesTheyDoNotAllow) {
    const struct {
        std::int16_t type;
        std::vector<double> x;
        bool accepted;
    } cases[] = {
        {kNormalFit, {-3, -1, 1, 3}, true},
        {kContUniformFit, {-9, -6, -3, 0}, true},
        {kExponFit, {-1, 1, 2, 3}, false},
        {kGammaFit, {-1, 1, 2, 3}, false},
        {kExponFit, {0.5, 1, 2, 3}, true},
        {kBinomialFit, {0, 1.5, 2, 3}, false},
        {kBinomialFit, {-1, 1, 2, 3}, false},
        {kPoissonFit, {0, 1, 2.5, 3}, false},
        {kPoissonFit, {-1, 1, 2, 3}, false},
        {kNegBinFit, {-1, 1, 2, 3}, false},
        {kDiscUniformFit, {-1, 1, 2, 3}, true},
        {kDiscUniformFit, {0, 1, 2, 3.5}, false},
    };
    for (const auto &c : cases) {
        std::vector<double> x = c.x, o = {5, 8, 6, 4}, e(4, 0.0);
        gof envelope(c.type, 0, 4, 0.2, o.data(), e.data(), x.data(), 1);
        envelope.fit();
        EXPECT_EQ(envelope.err() == 0, c.accepted) << c.type << " from " << c.x[0];
    }
}

// Counts without over-dispersion have no negative binomial.
TEST(GofFits, NegativeBinomialNeedsOverDispersion) {
    Fitted<NEG_BINgof> f(kNegBinFit, {0, 1, 2, 3}, {10, 20, 15, 5});
    EXPECT_LE(f.letter.moments().sd * f.letter.moments().sd, f.letter.moments().mean);
    EXPECT_NE(f.letter.err(), 0);
}

// With typed-in counts E keeps them and the fitted counts are saved.
TEST(GofFits, TypedInCountsStayAndTheFittedOnesAreSaved) {
    Fitted<POISSONgof> typed(kPoissonFit, {0, 1, 2, 3}, {10, 20, 15, 5}, {12, 18, 14, 6});
    Fitted<POISSONgof> fitted(kPoissonFit, {0, 1, 2, 3}, {10, 20, 15, 5});
    ASSERT_EQ(typed.letter.err(), 0);
    EXPECT_EQ(typed.expected, (std::vector<double>{12, 18, 14, 6}));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(typed.letter.theo()[i], fitted.expected[i]) << i;
}

// Bin values all 0 leave no spread (0/0 in the estimates), and values near 1e200 square beyond
// the largest double: every fit refuses such data instead of showing what is no number.
TEST(GofFits, DataWithoutNumericEstimatesIsRefused) {
    const struct {
        std::int16_t type;
        std::vector<double> x;
    } cases[] = {
        {kNormalFit, {0, 0, 0, 0}},
        {kContUniformFit, {0, 0, 0, 0}},
        {kExponFit, {0, 0, 0, 0}},
        {kGammaFit, {0, 0, 0, 0}},
        {kBinomialFit, {0, 0, 0, 0}},
        {kDiscUniformFit, {0, 0, 0, 0}},
        {kPoissonFit, {0, 0, 0, 0}},
        {kNegBinFit, {0, 0, 0, 0}},
        {kNormalFit, {1e200, 2e200, 3e200, 4e200}},
        {kContUniformFit, {1e200, 2e200, 3e200, 4e200}},
        {kGammaFit, {1e200, 2e200, 3e200, 4e200}},
        {kNormalFit, {5, 5, 5, 5}},
    };
    for (const auto &c : cases) {
        std::vector<double> x = c.x, o = {5, 5, 5, 5}, e(4, 0.0);
        gof envelope(c.type, 0, 4, 0.2, o.data(), e.data(), x.data(), 1);
        envelope.fit();
        EXPECT_NE(envelope.err(), 0) << c.type << " at " << c.x[0];
    }
}

// Bin values outside the continuous uniform's [a, b] give counts of 0 or less: refused.
TEST(GofFits, ContinuousUniformBeyondItsEndsIsRefused) {
    Fitted<CONT_UNIFORMgof> f(kContUniformFit, {-100, 1, 2, 3}, {5, 30, 30, 5});
    EXPECT_GT(f.letter.a(), -100);
    EXPECT_NE(f.letter.err(), 0);
}

}  // namespace
}  // namespace kelvor
