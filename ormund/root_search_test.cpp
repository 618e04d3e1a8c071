// The bracket search and bisection on small target functions of known root.
#include "root_search.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>

#include "internal.h"

namespace ormund {
namespace {

void clearError() {
    errorState().errflag = 0.0;
    errorState().errmsg[0] = '\0';
}

// A distribution function on x >= 0 (x/(x + scale)); below 0 it fails as the library's do.
double ratio(double x, double scale, double, double) {
    if (x < 0.0) return seterror("RATIO: x below 0");
    // (the form that stays finite for x and scale near the largest double)
    return x == 0.0 ? 0.0 : 1.0 / (1.0 + scale / x);
}

// 0 up to 1, then rising to 1: flat to the last bit far below its mass, as ncf is there.
double flatThenRising(double x, double, double, double) { return x < 1.0 ? 0.0 : (x - 1.0) / x; }

// The uniform distribution function, which fails outside [0, 1] as betai does.
double uniform(double x, double, double, double) {
    if (x < 0.0 || x > 1.0) return seterror("UNIFORM: Bad x");
    return x;
}

// A distribution function that jumps from 0.3 to 0.7 at x = 2.
double jump(double x, double, double, double) { return x < 2.0 ? 0.3 : 0.7; }

// A logistic distribution function about `centre` with scale `s`: continuous, however steep.
double logistic(double x, double centre, double s, double) { return 1.0 / (1.0 + std::exp(-(x - centre) / s)); }

// ratio held to 20 bits: a staircase, as a distribution function computed to fewer digits than
// a search resolves.
double ratioTo20Bits(double x, double scale, double, double) {
    return std::floor(ratio(x, scale, 0.0, 0.0) * 1048576.0) / 1048576.0;
}

// ratio, failing from x = limit on.
double ratioFailingFrom(double x, double scale, double limit, double) {
    if (x >= limit) return seterror("RATIO: beyond the limit");
    return ratio(x, scale, 0.0, 0.0);
}

TEST(Zbrac, WidensUntilTheSignChanges) {
    struct Case {
        double x1, x2, target, scale, root;
    };
    const Case cases[] = {
        {0.1, 0.2, 0.9, 1.0, 9.0},       // root far above: the upper end grows
        {1.0, 2.0, 0.999, 1.0, 999.0},   // by 1.6 at a time
        {5.0, 4.0, 0.5, 1.0, 1.0},       // ends given in reverse order
        {1e-6, 0.5, 0.5, 1e200, 1e200},  // past the classic widenings, in the log scale
        {1e-6, 0.5, 0.5, 1e300, 1e300},
    };
    for (const Case &c : cases) {
        clearError();
        double x1 = c.x1, x2 = c.x2;
        Target target(ratio, c.scale, 0.0, 0.0, c.target);
        ASSERT_EQ(zbrac(x1, x2, target), SearchStatus::Ok) << c.target << " " << c.scale;
        EXPECT_LE(std::fmin(x1, x2), c.root);
        EXPECT_GE(std::fmax(x1, x2), c.root);
        EXPECT_LE(target.evaluations(), 77);
        EXPECT_EQ(errorState().errflag, 0.0);
    }
}

TEST(Zbrac, EqualEndsAreABadRange) {
    clearError();
    double x1 = 2.0, x2 = 2.0;
    Target target(ratio, 1.0, 0.0, 0.0, 0.5);
    EXPECT_EQ(zbrac(x1, x2, target), SearchStatus::BadRange);
    EXPECT_EQ(errorState().errflag, 0.0);  // the caller records its message
}

// ratio never reaches 1.5: the upper end runs to the largest double and the search ends there.
TEST(Zbrac, GivesUpWithinItsWidenings) {
    clearError();
    double x1 = 1.0, x2 = 2.0;
    Target target(ratio, 1.0, 0.0, 0.0, 1.5);
    EXPECT_EQ(zbrac(x1, x2, target), SearchStatus::NotBracketed);
    EXPECT_EQ(std::fmax(x1, x2), DBL_MAX);
    EXPECT_LE(target.evaluations(), 77);
    EXPECT_EQ(errorState().errflag, 0.0);
}

// A root below the lower start: the ends approach 0 and never leave the target's domain.
TEST(Zbrac, KeepsBothEndsAboveZero) {
    const double targets[] = {1e-9, 1e-30, 1e-200};
    for (double p : targets) {
        clearError();
        double x1 = 1e-6, x2 = 0.5;
        Target target(ratio, 1.0, 0.0, 0.0, p);
        ASSERT_EQ(zbrac(x1, x2, target), SearchStatus::Ok) << p;
        EXPECT_GT(std::fmin(x1, x2), 0.0);
        const double root = p / (1.0 - p);
        EXPECT_LE(std::fmin(x1, x2), root);
        EXPECT_GE(std::fmax(x1, x2), root);
        EXPECT_EQ(errorState().errflag, 0.0) << errorState().errmsg;
    }
}

// Both start ends where the function is 0 to the last bit, the lower one given second: the
// end that moves is the one toward the root, not the one of equal |f| given second.
TEST(Zbrac, MovesTowardTheRootWhereTheFunctionIsFlat) {
    clearError();
    double x1 = 1e-6, x2 = 2.18e-8;
    Target target(flatThenRising, 0.0, 0.0, 0.0, 0.05);
    ASSERT_EQ(zbrac(x1, x2, target), SearchStatus::Ok);
    EXPECT_GE(std::fmax(x1, x2), 1.0 / 0.95);
}

// A function on [0, 1] with the root above the upper start: the end approaches 1 and the
// function is never called above it.
TEST(Zbrac, StaysBelowAFiniteUpperBound) {
    clearError();
    double x1 = 1e-10, x2 = 0.999999999;
    Target target(uniform, 0.0, 0.0, 0.0, 1.0 - 1e-12, 1.0);
    ASSERT_EQ(zbrac(x1, x2, target), SearchStatus::Ok);
    EXPECT_LE(std::fmax(x1, x2), 1.0);
    EXPECT_EQ(errorState().errflag, 0.0) << errorState().errmsg;
}

TEST(Rtbis, HalvesDownToTheAccuracy) {
    clearError();
    Target target(ratio, 1.0, 0.0, 0.0, 0.6);  // root 1.5
    double x = 0.0;
    EXPECT_EQ(rtbis(0.0, 4.0, 1e-9, target, x), SearchStatus::Ok);
    EXPECT_NEAR(x, 1.5, 1e-9);
    EXPECT_LE(x, 1.5);  // the end below the root is returned
    EXPECT_EQ(errorState().errflag, 0.0);
}

TEST(Rtbis, Failures) {
    struct Case {
        double x1, x2;
        SearchStatus status;
    };
    const Case cases[] = {
        {2.0, 4.0, SearchStatus::NotStraddled},
        // from 0 the halvings are linear: 75 of them leave 1e30/2^75 = 2.6e7
        {0.0, 1e30, SearchStatus::TooManyHalvings},
    };
    for (const Case &c : cases) {
        clearError();
        Target target(ratio, 1.0, 0.0, 0.0, 0.6);
        double x = 0.0;
        EXPECT_EQ(rtbis(c.x1, c.x2, 1e-9, target, x), c.status);
        EXPECT_EQ(errorState().errflag, 0.0);  // the caller records its message
    }
}

// A bracket across hundreds of decades closes to relative accuracy: it is first halved in the
// log scale.
TEST(Rtbis, ClosesBracketsAcrossDecades) {
    const double scales[] = {1e-150, 1e-290, 1e150};
    for (double scale : scales) {
        clearError();
        Target target(ratio, scale, 0.0, 0.0, 0.5);  // root = scale
        double x = 0.0;
        ASSERT_EQ(rtbis(1e-300, 1e300, 1e-5, target, x), SearchStatus::Ok) << scale;
        EXPECT_NEAR(x, scale, 1e-5 * scale);
    }
}

// A bracket that closes on a jump across p holds no quantile; a steep but continuous crossing
// is a root, taken to the accuracy.
TEST(Rtbis, TellsAJumpFromASteepCrossing) {
    clearError();
    Target jumping(jump, 0.0, 0.0, 0.0, 0.5);
    double x = 0.0;
    EXPECT_EQ(rtbis(1.0, 3.0, 1e-5, jumping, x), SearchStatus::BeyondPrecision);
    EXPECT_LE(jumping.evaluations(), 2 + 75 + 60);

    Target steep(logistic, 2.0, 1e-9, 0.0, 0.5);
    EXPECT_EQ(rtbis(1.0, 3.0, 1e-5, steep, x), SearchStatus::Ok);
    EXPECT_NEAR(x, 2.0, 1e-5);
}

// A root below the least subnormal: 0 and the least subnormal are neighbours, but 0 is no
// quantile of p > 0 to any relative accuracy.
TEST(BracketAndBisect, RootBelowTheLeastDoubleIsBeyondPrecision) {
    clearError();
    Target target(ratio, 1e-30, 0.0, 0.0, 1e-300);  // root 1e-330
    double x = 0.0;
    EXPECT_EQ(bracketAndBisect(1e-200, 0.5, 1e-5, target, x), SearchStatus::BeyondPrecision);
}

// The search ends at the first failure of its function, whose message stays recorded.
TEST(BracketAndBisect, EndsAtTheFirstFailureOfTheFunction) {
    clearError();
    Target target(ratioFailingFrom, 1.0, 10.0, 0.0, 0.999);  // root 999, beyond the limit
    double x = 0.0;
    EXPECT_EQ(bracketAndBisect(1e-6, 0.5, 1e-5, target, x), SearchStatus::FunctionFailed);
    EXPECT_STREQ(errorState().errmsg, "RATIO: beyond the limit");
    EXPECT_EQ(errorState().errflag, 1.0);
    // 0.5, 1.3, 3.38, 8.788, 22.8: the fifth widening is the first past the limit
    EXPECT_EQ(target.evaluations(), 2 + 4);
}

// Evaluations that do not fail leave the error state as they found it, a failure recorded
// earlier by the caller included.
TEST(BracketAndBisect, LeavesAnEarlierFailureRecorded) {
    clearError();
    seterror("EARLIER: failure");
    Target target(ratio, 1.0, 0.0, 0.0, 0.5);
    double x = 0.0;
    EXPECT_EQ(bracketAndBisect(1e-6, 0.5, 1e-5, target, x), SearchStatus::Ok);
    EXPECT_EQ(errorState().errflag, 1.0);
    EXPECT_STREQ(errorState().errmsg, "EARLIER: failure");
}

// Below the lower start the accuracy is relative: tiny roots come back to 5 digits.
TEST(BracketAndBisect, TinyRootsToRelativeAccuracy) {
    const double targets[] = {1e-9, 3e-31, 1e-200};
    for (double p : targets) {
        clearError();
        Target target(ratio, 1.0, 0.0, 0.0, p);
        double x = 0.0;
        ASSERT_EQ(bracketAndBisect(1e-6, 0.5, 1e-5, target, x), SearchStatus::Ok) << p;
        const double root = p / (1.0 - p);
        EXPECT_NEAR(x, root, 1e-5 * root) << p;
    }
}

// The lower half-line seen as an upper one: the root of ratio(−x) = p lies at x = −p/(1 − p).
double ratioOfMinus(double x, double, double, double) { return 1.0 / (1.0 - x); }  // increasing on x < 0

TEST(BracketAndBisect, MirroredTargetSearchesBelowZero) {
    clearError();
    Target target = Target::mirrored(ratioOfMinus, 0.0, 0.0, 0.0, 0.25);  // 1/(1 − x) = 0.25 at x = −3
    double u = 0.0;
    ASSERT_EQ(bracketAndBisect(1e-6, 0.5, 1e-6, target, u), SearchStatus::Ok);
    EXPECT_NEAR(u, 3.0, 1e-6);
}

// The densities of ratio (x/(x + scale)) and logistic, with their logarithmic slopes; `scale`
// times the true density where a test wants a wrong one.
struct RatioDensity {
    double scale, wrong = 1.0;
    void at(double x, double &density, double &logSlope) const {
        density = wrong * scale / (x + scale) / (x + scale);
        logSlope = -2.0 / (x + scale);
    }
};

struct LogisticDensity {
    double centre, s;
    void at(double x, double &density, double &logSlope) const {
        const double f = logistic(x, centre, s, 0.0);
        density = f * (1.0 - f) / s;
        logSlope = (1.0 - 2.0 * f) / s;
    }
};

// From estimates up to half the root off, the Halley steps close on the root within the
// accuracy in a few evaluations, returning the end below it.
TEST(SearchFromEstimate, ClosesOnTheRootInAFewEvaluations) {
    struct Case {
        double p, scale, estimateShare, xacc;
        int evaluations;
    };
    const Case cases[] = {
        {0.3, 1.0, 1.05, 1e-5, 3},
        {0.3, 1.0, 0.95, 1e-5, 3},
        {0.999, 1.0, 1.5, 1e-6, 5},
        {1e-9, 1.0, 0.5, 1e-5, 4},
        {0.5, 1e200, 1.2, 1e-5, 4},
    };
    for (const Case &c : cases) {
        clearError();
        const double root = c.scale * c.p / (1.0 - c.p);
        const RatioDensity density{c.scale};
        Target target(ratio, c.scale, 0.0, 0.0, c.p);
        double x = 0.0;
        const auto s = searchFromEstimate(c.estimateShare * root, densityOf(density), c.xacc, target, x);
        ASSERT_TRUE(s.has_value()) << c.p;
        EXPECT_EQ(*s, SearchStatus::Ok) << c.p;
        EXPECT_LE(x, root) << c.p;
        EXPECT_GE(x, root - std::fmax(c.xacc * std::fmin(1.0, root), 1e-12 * root)) << c.p;
        EXPECT_LE(target.evaluations(), c.evaluations) << c.p;
        EXPECT_EQ(errorState().errflag, 0.0);
    }
}

// A point where the function is p itself is the root.
TEST(SearchFromEstimate, APointAtTheTargetIsTheRoot) {
    clearError();
    const RatioDensity density{1.0};
    Target target(ratio, 1.0, 0.0, 0.0, 0.5);
    double x = 0.0;
    EXPECT_EQ(searchFromEstimate(1.0, densityOf(density), 1e-5, target, x), SearchStatus::Ok);
    EXPECT_EQ(x, 1.0);
    EXPECT_EQ(target.evaluations(), 1);
}

// Estimates outside the domain, a density that does not fit the function, a function that jumps
// across p: no answer, and the error state as before, so that the caller's classic search decides.
TEST(SearchFromEstimate, LeavesTheAnswerToTheClassicSearchWhereItFindsNoRoot) {
    const RatioDensity ratioDensity{1.0}, tooSteep{1.0, 1e3};
    const LogisticDensity jumpDensity{2.0, 0.1};
    struct Case {
        const char *what;
        Target target;
        double estimate;
        Density density;
    };
    const Case cases[] = {
        {"below 0", Target(ratio, 1.0, 0.0, 0.0, 0.5), -1.0, densityOf(ratioDensity)},
        {"no number", Target(ratio, 1.0, 0.0, 0.0, 0.5), std::nan(""), densityOf(ratioDensity)},
        {"beyond the upper bound", Target(uniform, 0.0, 0.0, 0.0, 0.5, 1.0), 1.5, densityOf(ratioDensity)},
        {"steps a thousandth too short", Target(ratio, 1.0, 0.0, 0.0, 0.5), 2.0, densityOf(tooSteep)},
        {"a jump", Target(jump, 0.0, 0.0, 0.0, 0.5), 1.9, densityOf(jumpDensity)},
        {"a staircase", Target(ratioTo20Bits, 1.0, 0.0, 0.0, 0.3 + 1e-7), 0.44, densityOf(ratioDensity)},
    };
    for (Case c : cases) {
        clearError();
        double x = 0.0;
        EXPECT_FALSE(searchFromEstimate(c.estimate, c.density, 1e-5, c.target, x).has_value()) << c.what;
        EXPECT_EQ(errorState().errflag, 0.0) << c.what;
    }
}

// A failure of the function on the way is not kept: the classic search meets it or not, and a
// failure recorded before stays as it was.
TEST(SearchFromEstimate, KeepsNoFailureOfTheFunction) {
    clearError();
    seterror("EARLIER: failure");
    const RatioDensity density{1.0};
    Target target(ratioFailingFrom, 1.0, 10.0, 0.0, 0.9);  // root 9, the estimate past the limit
    double x = 0.0;
    EXPECT_FALSE(searchFromEstimate(12.0, densityOf(density), 1e-5, target, x).has_value());
    EXPECT_EQ(errorState().errflag, 1.0);
    EXPECT_STREQ(errorState().errmsg, "EARLIER: failure");
    errorState().errflag = 0.0;
    EXPECT_EQ(bracketAndBisect(5.0, 9.5, 1e-5, target, x), SearchStatus::Ok);
    EXPECT_NEAR(x, 9.0, 1e-5);
}

TEST(SearchResult, RecordsTheTextOfEachFailure) {
    const SearchMessages messages = {"TEST: not found", "TEST: beyond"};
    struct Case {
        SearchStatus status;
        const char *message;
    };
    const Case cases[] = {
        {SearchStatus::NotBracketed, "TEST: not found"},
        {SearchStatus::BadRange, "TEST: not found"},
        {SearchStatus::NoValue, "TEST: not found"},
        {SearchStatus::NotStraddled, "RTBIS: Root must be bracketed for bisection"},
        {SearchStatus::TooManyHalvings, "RTBIS: Too many bisections"},
        {SearchStatus::BeyondPrecision, "TEST: beyond"},
    };
    for (const Case &c : cases) {
        clearError();
        EXPECT_EQ(searchResult(c.status, 0.25, messages), 1.0);
        EXPECT_STREQ(errorState().errmsg, c.message);
        EXPECT_EQ(errorState().errflag, 1.0);
    }
    clearError();
    EXPECT_EQ(searchResult(SearchStatus::Ok, 0.25, messages), 0.25);
    EXPECT_EQ(errorState().errflag, 0.0);
    seterror("FN: its own message");
    EXPECT_EQ(searchResult(SearchStatus::FunctionFailed, 0.25, messages), 1.0);
    EXPECT_STREQ(errorState().errmsg, "FN: its own message");
}

}  // namespace
}  // namespace ormund
