// The goodness-of-fit envelope: what construction counts, degrees of freedom per fit, the
// statistic and its p-value and power, typed-in expected counts, and the objects that cannot be
// fitted (no letter, too many bins, values that are not numbers).
#include "kelvor/fit/gof.h"
#include "kelvor/fit/gof_letters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace kelvor {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The caller's three arrays.
struct Data {
    std::vector<double> x;
    std::vector<double> observed;
    std::vector<double> expected;  // typed in, or as many zeros as there are bins

    Data(std::vector<double> bins, std::vector<double> counts, std::vector<double> typed = {})
        : x(std::move(bins)), observed(std::move(counts)), expected(std::move(typed)) {
        if (expected.empty()) expected.assign(x.size(), 0.0);
    }
    double k() const { return static_cast<double>(x.size()); }
};

struct Envelope {
    Data data;
    gof fit;
    Envelope(std::int16_t type, Data d, double alpha = 0.2, bool typedIn = false)
        : data(std::move(d)),
          fit(type, typedIn ? 1 : 0, data.k(), alpha, data.observed.data(), data.expected.data(), data.x.data(), 1) {}
};

std::vector<double> Steps(int k) {
    std::vector<double> v;
    for (int i = 1; i <= k; ++i) v.push_back(i);
    return v;
}

TEST(GofConstruction, CountsEachFailedCheck) {
    struct Case {
        const char *what;
        Data data;
        double alpha;
        int errors;
    };
    const Case cases[] = {
        {"valid", {{1, 2, 3}, {5, 2, 3}}, 0.2, 0},
        {"a zero count", {{1, 2, 3}, {5, 0, 3}}, 0.2, 1},
        {"a fractional count", {{1, 2, 3}, {5, 2.5, 3}}, 0.2, 1},
        {"a negative count", {{1, 2, 3}, {5, -2, 3}}, 0.2, 1},
        {"equal neighbours", {{1, 2, 2, 3}, {5, 2, 3, 4}}, 0.2, 0},
        {"three pairs out of order", {{3, 2, 1}, {5, 2, 3}}, 0.2, 3},
        {"alpha 0", {{1, 2, 3}, {5, 2, 3}}, 0.0, 1},
        {"alpha 1", {{1, 2, 3}, {5, 2, 3}}, 1.0, 1},
        {"alpha NaN", {{1, 2, 3}, {5, 2, 3}}, kNaN, 1},
        {"a NaN count", {{1, 2, 3}, {5, kNaN, 3}}, 0.2, 1},
        {"an infinite count", {{1, 2, 3}, {5, kInf, 3}}, 0.2, 1},
        {"a NaN bin value", {{1, kNaN, 3}, {5, 2, 3}}, 0.2, 2},
        {"twenty bins", {Steps(20), std::vector<double>(20, 4.0)}, 0.2, 0},
        {"twenty-one bins", {Steps(21), std::vector<double>(21, 4.0)}, 0.2, 1},
    };
    for (const Case &c : cases) {
        Data d = c.data;
        gof envelope(kRawFit, 0, d.k(), c.alpha, d.observed.data(), d.expected.data(), d.x.data(), 1);
        EXPECT_EQ(envelope.err(), c.errors) << c.what;
        // The letter repeats every check, so the envelope's count, which is the letter's, has them.
        RAWgof letter(kRawFit, 0, d.k(), c.alpha, d.observed.data(), d.expected.data(), d.x.data(), 0);
        EXPECT_EQ(letter.err(), c.errors) << c.what;
    }
}

TEST(GofConstruction, StartsWithAlphaForPAndPowerAndNoSavedCounts) {
    Envelope e(kRawFit, {{1, 2, 3}, {5, 2, 3}}, 0.05);
    EXPECT_EQ(e.fit.pval(), 0.05);
    EXPECT_EQ(e.fit.power(), 0.05);
    EXPECT_EQ(e.fit.samplesize(), 10);
    EXPECT_EQ(e.fit.chisq(), 0);
    EXPECT_EQ(e.fit.nbins(), 3);
    EXPECT_EQ(e.fit.alpha(), 0.05);
    EXPECT_EQ(e.fit.observed(), e.data.observed.data());
    EXPECT_EQ(e.fit.expected(), e.data.expected.data());
    EXPECT_EQ(e.fit.bins(), e.data.x.data());
    for (int i = 0; i < kMaxBins; ++i) EXPECT_EQ(e.fit.theo()[i], 0.0) << i;
    e.fit.fit();
    for (int i = 0; i < kMaxBins; ++i) EXPECT_EQ(e.fit.theo()[i], 0.0) << i;
}

TEST(GofConstruction, TypedInCountsMustBePositive) {
    const struct {
        std::vector<double> typed;
        int errors;
    } cases[] = {{{4, 3.5, 3}, 0}, {{4, 0, 3}, 1}, {{-1, 0, 3}, 2}, {{4, kNaN, 3}, 1}, {{4, kInf, 3}, 1}};
    for (const auto &c : cases) {
        Envelope e(kRawFit, {{1, 2, 3}, {5, 2, 3}, c.typed}, 0.2, true);
        EXPECT_EQ(e.fit.err(), c.errors) << c.typed[0] << " " << c.typed[1];
    }
}

// A type number outside 0 to 8 creates no letter: the envelope answers from its own fields, and
// fitting it does nothing.
TEST(GofEnvelope, WithoutALetterCountsAnErrorAndFitsNothing) {
    for (std::int16_t type : {-1, 9, 300}) {
        Envelope e(type, {{1, 2, 3}, {5, 2, 3}});
        EXPECT_EQ(e.fit.err(), 1) << type;
        EXPECT_EQ(&e.fit.fit(), &e.fit);
        EXPECT_EQ(e.fit.err(), 1) << type;
        EXPECT_EQ(e.fit.pval(), 0.2);
        EXPECT_EQ(e.data.expected, (std::vector<double>{0, 0, 0}));
    }
}

// A gof that is no letter has no degrees of freedom: its fit fails.
TEST(GofEnvelope, APlainObjectWithoutLetterFailsItsFit) {
    Data d({1, 2, 3}, {5, 2, 3});
    gof plain(kRawFit, 0, d.k(), 0.2, d.observed.data(), d.expected.data(), d.x.data(), 0);
    EXPECT_EQ(plain.err(), 0);
    plain.fit();
    EXPECT_NE(plain.err(), 0);
}

// No bins: nothing to fit, even when a fit's expect is called without its degrees of freedom.
TEST(GofEnvelope, NoBinsFitNothing) {
    Data d({5}, {5});
    for (std::int16_t type : {kBinomialFit, kDiscUniformFit}) {
        std::unique_ptr<gof> letter;
        if (type == kBinomialFit)
            letter =
                std::make_unique<BINOMIALgof>(type, 0, 0, 0.2, d.observed.data(), d.expected.data(), d.x.data(), 0);
        else
            letter =
                std::make_unique<DISC_UNIFORMgof>(type, 0, 0, 0.2, d.observed.data(), d.expected.data(), d.x.data(), 0);
        letter->expect();
        EXPECT_NE(letter->err(), 0) << type;
    }
    EXPECT_EQ(d.expected, std::vector<double>{0.0});
    gof envelope(kRawFit, 0, 0, 0.2, d.observed.data(), d.expected.data(), d.x.data(), 1);
    envelope.fit();
    EXPECT_NE(envelope.err(), 0);
}

// More bins than saved counts with typed-in counts: refused, and nothing past the 20 saved
// counts is read or written.
TEST(GofEnvelope, TooManyBinsWithTypedInCountsAreRefused) {
    Envelope e(kRawFit, {Steps(21), std::vector<double>(21, 4.0), std::vector<double>(21, 4.0)}, 0.2, true);
    e.fit.fit();
    EXPECT_NE(e.fit.err(), 0);
    EXPECT_EQ(e.data.expected, std::vector<double>(21, 4.0));
}

TEST(GofDegreesOfFreedom, AreBinsLessOneLessTheEstimates) {
    const struct {
        std::int16_t type;
        int estimated;
    } fits[] = {{kRawFit, 0},
                {kNormalFit, 2},
                {kContUniformFit, 2},
                {kExponFit, 1},
                {kGammaFit, 2},
                {kBinomialFit, 1},
                {kDiscUniformFit, 2},
                {kPoissonFit, 1},
                {kNegBinFit, 2}};
    for (const auto &f : fits) {
        for (int k = 1; k <= 6; ++k) {
            Envelope e(f.type, {Steps(k), std::vector<double>(k, 4.0)});
            e.fit.setdf();
            const int df = k - 1 - f.estimated;
            EXPECT_EQ(e.fit.df(), df) << f.type << " k " << k;
            EXPECT_EQ(e.fit.err() != 0, df <= 0) << f.type << " k " << k;
        }
    }
}

// Raw with k = 5 and N = 50: ten expected in each bin; the statistic and p-value as R gives them.
TEST(GofChiSquare, RawCountsGiveRsStatisticAndP) {
    Envelope e(kRawFit, {{1, 2, 3, 4, 5}, {10, 5, 15, 12, 8}});
    e.fit.fit();
    ASSERT_EQ(e.fit.err(), 0);
    EXPECT_EQ(e.data.expected, std::vector<double>(5, 10.0));
    EXPECT_EQ(e.fit.df(), 4);
    EXPECT_NEAR(e.fit.chisq(), 5.8, 1e-12);
    EXPECT_NEAR(e.fit.pval(), 0.214590558219988, 1e-6);  // 1 - pchisq(5.8, 4)
    EXPECT_EQ(e.fit.lambda(), e.fit.chisq());
}

// Counts that equal the expected ones: no distance, p 1 and the power alpha.
TEST(GofChiSquare, ExactFitHasPOneAndPowerAlpha) {
    for (double alpha : {0.05, 0.2, 0.5}) {
        Envelope e(kRawFit, {{1, 2, 3, 4}, {10, 10, 10, 10}}, alpha);
        e.fit.fit();
        ASSERT_EQ(e.fit.err(), 0);
        EXPECT_EQ(e.fit.chisq(), 0);
        EXPECT_EQ(e.fit.pval(), 1);
        EXPECT_EQ(e.fit.lambda(), 0);
        EXPECT_NEAR(e.fit.power(), alpha, 1e-5) << alpha;
    }
}

// Typed-in counts are compared with O as typed, not rescaled to N; the non-centrality measures
// them against the fitted counts, which are saved, and E keeps the typed-in counts.
TEST(GofChiSquare, TypedInCountsAreNotRescaled) {
    Envelope e(kRawFit, {{1, 2, 3, 4}, {20, 30, 25, 25}, {10, 15, 15, 10}}, 0.2, true);
    e.fit.fit();
    ASSERT_EQ(e.fit.err(), 0);
    EXPECT_NEAR(e.fit.chisq(), 54.1666666666667, 1e-10);
    EXPECT_NEAR(e.fit.lambda(), 26.0, 1e-12);  // (10-25)²/25 + (15-25)²/25 + (15-25)²/25 + (10-25)²/25
    EXPECT_EQ(e.data.expected, (std::vector<double>{10, 15, 15, 10}));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(e.fit.theo()[i], 25.0) << i;
    for (int i = 4; i < kMaxBins; ++i) EXPECT_EQ(e.fit.theo()[i], 0.0) << i;
}

// A statistic beyond the largest double is no result: an expected count near 0 against a large one.
TEST(GofChiSquare, AnInfiniteStatisticFails) {
    Envelope e(kRawFit, {{1, 2}, {1e300, 1e300}, {1e300, 1e-300}}, 0.2, true);
    e.fit.fit();
    EXPECT_NE(e.fit.err(), 0);
    EXPECT_EQ(e.fit.chisq(), 0);
}

}  // namespace
}  // namespace kelvor
