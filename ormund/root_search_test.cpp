// The bracket search and bisection on small target functions of known root.
#include "root_search.h"

#include <gtest/gtest.h>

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
    return x / (x + scale);
}

double square(double x, double, double, double) { return x * x; }

TEST(Zbrac, WidensUntilTheSignChanges) {
    struct Case { double x1, x2, target, root; };
    const Case cases[] = {
        {0.1, 0.2, 0.9, 9.0},            // root far above: the upper end grows
        {1.0, 2.0, 0.999, 999.0},        // by 1.6 at a time, 75 times at most
        {5.0, 4.0, 0.5, 1.0},            // ends given in reverse order
    };
    for (const Case &c : cases) {
        clearError();
        double x1 = c.x1, x2 = c.x2;
        ASSERT_EQ(zbrac(x1, x2, c.target, 1.0, 0.0, 0.0, ratio), 1) << c.target;
        EXPECT_LE(std::fmin(x1, x2), c.root);
        EXPECT_GE(std::fmax(x1, x2), c.root);
        EXPECT_EQ(errorState().errflag, 0.0);
    }
}

TEST(Zbrac, EqualEndsAreABadRange) {
    clearError();
    double x1 = 2.0, x2 = 2.0;
    EXPECT_EQ(zbrac(x1, x2, 0.5, 1.0, 0.0, 0.0, ratio), 0);
    EXPECT_STREQ(errorState().errmsg, "ZBRAC: Bad initial range");
    EXPECT_EQ(errorState().errflag, 1.0);
}

TEST(Zbrac, GivesUpAfterItsWidenings) {
    clearError();
    double x1 = 1.0, x2 = 2.0;
    EXPECT_EQ(zbrac(x1, x2, 1.5, 1.0, 0.0, 0.0, ratio), 0);  // ratio never reaches 1.5
    EXPECT_EQ(errorState().errflag, 0.0);                     // zbrac itself records nothing
}

// A root below the lower start: the ends approach 0 and never leave the target's domain.
TEST(Zbrac, KeepsBothEndsAboveZero) {
    const double targets[] = {1e-9, 1e-30, 1e-200};
    for (double target : targets) {
        clearError();
        double x1 = 1e-6, x2 = 0.5;
        ASSERT_EQ(zbrac(x1, x2, target, 1.0, 0.0, 0.0, ratio), 1) << target;
        EXPECT_GT(std::fmin(x1, x2), 0.0);
        const double root = target / (1.0 - target);
        EXPECT_LE(std::fmin(x1, x2), root);
        EXPECT_GE(std::fmax(x1, x2), root);
        EXPECT_EQ(errorState().errflag, 0.0) << errorState().errmsg;
    }
}

TEST(Rtbis, HalvesDownToTheAccuracy) {
    clearError();
    bool ok = false;
    const double x = rtbis(0.0, 4.0, 1e-9, 0.0, 0.0, 0.0, 2.0, square, &ok);
    EXPECT_TRUE(ok);
    EXPECT_NEAR(x, std::sqrt(2.0), 1e-9);
    EXPECT_LE(x, std::sqrt(2.0));  // the end below the root is returned
    EXPECT_EQ(errorState().errflag, 0.0);
}

TEST(Rtbis, Failures) {
    struct Case { double x1, x2, xacc; const char *message; };
    const Case cases[] = {
        {2.0, 4.0, 1e-9, "RTBIS: Root must be bracketed for bisection"},
        {0.0, 4.0, 0.0, "RTBIS: Too many bisections"},  // sqrt(2) is no double: never exact
    };
    for (const Case &c : cases) {
        clearError();
        bool ok = true;
        EXPECT_EQ(rtbis(c.x1, c.x2, c.xacc, 0.0, 0.0, 0.0, 2.0, square, &ok), 1.0);
        EXPECT_FALSE(ok);
        EXPECT_STREQ(errorState().errmsg, c.message);
        EXPECT_EQ(errorState().errflag, 1.0);
    }
}

// Below the lower start the accuracy is relative: tiny roots come back to 5 digits.
TEST(BracketAndBisect, TinyRootsToRelativeAccuracy) {
    const double targets[] = {1e-9, 3e-31, 1e-200};
    for (double target : targets) {
        clearError();
        bool ok = false;
        const double x = bracketAndBisect(target, 1e-6, 0.5, 1e-5, 1.0, 0.0, 0.0, ratio,
                                          "RATIO: not found", &ok);
        ASSERT_TRUE(ok) << target << " " << errorState().errmsg;
        const double root = target / (1.0 - target);
        EXPECT_NEAR(x, root, 1e-5 * root) << target;
    }
}

TEST(BracketAndBisect, RecordsTheCallersMessageWithoutABracket) {
    clearError();
    bool ok = true;
    EXPECT_EQ(bracketAndBisect(1.5, 1e-6, 0.5, 1e-5, 1.0, 0.0, 0.0, ratio, "RATIO: not found", &ok),
              1.0);
    EXPECT_FALSE(ok);
    EXPECT_STREQ(errorState().errmsg, "RATIO: not found");
}

}  // namespace
}  // namespace ormund
