// The F, beta, gamma and chi-square quantiles: documented values, messages, reference grids and
// the roots that lie below the searches' fixed starts.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "internal.h"
#include "ormund.h"
#include "refdata_test_support.h"

namespace ormund {
namespace {

using testing::callClean;
using testing::loadRef;
using testing::near;

struct Expected {
    const char *what;
    std::function<double()> call;
    double value, tolerance;
};

TEST(Quantiles, DocumentedValues) {
    const Expected cases[] = {
        {"probfi(0.95,2,10)", [] { return probfi(0.95, 2, 10); }, 4.10282, 1e-5},
        {"probfi(0.95,1,10)", [] { return probfi(0.95, 1, 10); }, 4.96460, 1e-5},
        {"probchii(0.95,1)", [] { return probchii(0.95, 1); }, 3.841459, 1e-6},
        {"probchii(0.95,10)", [] { return probchii(0.95, 10); }, 18.30704, 1e-5},
        {"probchii(0.5,2)", [] { return probchii(0.5, 2); }, 1.386294, 1e-6},
        {"probchii(0,3)", [] { return probchii(0, 3); }, 0.0, 0.0},
        {"ncchii(0.95,10,5)", [] { return ncchii(0.95, 10, 5); }, 26.6362, 1e-4},
        {"ncchi(ncchii(0.95,10,5))", [] { return ncchi(ncchii(0.95, 10, 5), 10, 5); }, 0.95, 5e-9},
        {"ncfinv(0.95,2,10,5)", [] { return ncfinv(0.95, 2, 10, 5); }, 12.1490, 1e-4},
        {"ncfinv(0,2,10,5)", [] { return ncfinv(0, 2, 10, 5); }, 0.0, 0.0},
        {"ncbetainv(0.5,2,3,0)", [] { return ncbetainv(0.5, 2, 3, 0); }, 0.385727, 1e-5},
        {"ncbetainv(1,2,3,1)", [] { return ncbetainv(1, 2, 3, 1); }, 1.0, 0.0},
        {"ncbetainv(0,2,3,1)", [] { return ncbetainv(0, 2, 3, 1); }, 0.0, 0.0},
        {"ncgammai(0,2,3,1)", [] { return ncgammai(0, 2, 3, 1); }, 0.0, 0.0},
        {"cinv0(0.95,1)", [] { return cinv0(0.95, 1); }, 3.74798, 1e-5},
        {"cinv0(0.001,1)", [] { return cinv0(0.001, 1); }, 0.00157080, 1e-8},
    };
    for (const Expected &c : cases) {
        bool failed = true;
        const double y = callClean(c.call, &failed);
        EXPECT_FALSE(failed) << c.what << ": " << errorState().errmsg;
        EXPECT_TRUE(near(y, c.value, c.tolerance, 0.0)) << c.what;
    }
}

struct Failure {
    const char *what;
    std::function<double()> call;
    const char *message;
};

TEST(Quantiles, ArgumentsOutsideTheirRange) {
    const double nan = std::nan("");
    const Failure cases[] = {
        {"probfi p=1", [] { return probfi(1, 2, 10); }, "PROBFI: invalid parameter"},
        {"probfi df1=0", [] { return probfi(0.5, 0, 10); }, "PROBFI: invalid parameter"},
        {"probfi df2<0", [] { return probfi(0.5, 2, -1); }, "PROBFI: invalid parameter"},
        {"ncfinv p<0", [] { return ncfinv(-0.1, 2, 10, 0); }, "NCFINV: invalid parameter"},
        {"ncfinv nc<0", [] { return ncfinv(0.5, 2, 10, -1); }, "NCFINV: invalid parameter"},
        {"ncfinv p nan", [nan] { return ncfinv(nan, 2, 10, 0); }, "NCFINV: invalid parameter"},
        {"ncbetainv p>1", [] { return ncbetainv(1.5, 2, 3, 0); }, "NCFINV: invalid parameter"},
        {"ncbetainv b=0", [] { return ncbetainv(0.5, 2, 0, 0); }, "NCFINV: invalid parameter"},
        {"ncbetainv lam<0", [] { return ncbetainv(0.5, 2, 3, -1); }, "NCFINV: invalid parameter"},
        {"ncgammai p=1", [] { return ncgammai(1, 2, 1, 0); }, "NCGAMMAI: invalid parameter"},
        {"ncgammai scale=0", [] { return ncgammai(0.5, 2, 0, 0); }, "NCGAMMAI: invalid parameter"},
        {"ncchii df=0", [] { return ncchii(0.5, 0, 1); }, "NCCHII: invalid parameter"},
        {"ncchii nc<0", [] { return ncchii(0.5, 2, -1); }, "NCCHII: invalid parameter"},
        {"probchii p=1", [] { return probchii(1, 2); }, "PROBCHII: invalid parameter"},
        {"probchii df<0", [] { return probchii(0.5, -2); }, "PROBCHII: invalid parameter"},
    };
    for (const Failure &c : cases) {
        bool failed = false;
        EXPECT_EQ(callClean(c.call, &failed), 1.0) << c.what;
        EXPECT_TRUE(failed) << c.what;
        EXPECT_STREQ(errorState().errmsg, c.message) << c.what;
    }
}

// Parameters that make the distribution function meaningless end the searches with a failure.
TEST(Quantiles, InfiniteOrUndefinedParametersEndWithAFailure) {
    const double inf = INFINITY, nan = std::nan("");
    const std::function<double()> calls[] = {
        [=] { return ncfinv(0.5, 2, 10, inf); },
        [=] { return probfi(0.5, inf, inf); },
        [=] { return ncbetainv(0.5, 1, 1, inf); },
        [=] { return ncgammai(0.5, 1, 1, inf); },
        [=] { return ncgammai(0.5, 1, inf, 0); },
        [=] { return probchii(0.5, inf); },
        [=] { return ncti(0.5, 10, nan); },
        [=] { return ncti(0.3, 10, -inf); },
        [=] { return probti(nan, 10); },
    };
    for (const auto &call : calls) {
        bool failed = false;
        callClean(call, &failed);
        EXPECT_TRUE(failed);
    }
}

// cinv0 is exported: outside its domain it fails instead of dividing by zero or taking
// roots and logarithms of negative numbers.
TEST(Quantiles, Cinv0RefusesArgumentsOutsideItsDomain) {
    const double nan = std::nan("");
    const double cases[][2] = {{0.5, 0.0}, {0.5, -3.0}, {-0.1, 2.0}, {1.5, 2.0}, {nan, 2.0}, {0.5, nan}};
    for (const auto &c : cases) {
        bool failed = false;
        std::feclearexcept(FE_ALL_EXCEPT);
        EXPECT_EQ(callClean([&] { return cinv0(c[0], c[1]); }, &failed), 1.0) << c[0] << "," << c[1];
        EXPECT_FALSE(std::fetestexcept(FE_DIVBYZERO)) << c[0] << "," << c[1];
        // (comparing a NaN raises the invalid flag by itself)
        if (!std::isnan(c[0]) && !std::isnan(c[1])) {
            EXPECT_FALSE(std::fetestexcept(FE_INVALID)) << c[0] << "," << c[1];
        }
        EXPECT_TRUE(failed);
        EXPECT_STREQ(errorState().errmsg, "CINV0: invalid parameter");
    }
}

// Bisection stops within xacc below the root (1e-5 for F and beta, 1e-6 for gamma), relative
// below 1; the rest of each tolerance is the error of the distribution function over its density.
struct Grid {
    const char *file;
    const char *columns[3];
    std::function<double(double, double, double, double)> quantile;
    double xacc, rel;
};

TEST(Quantiles, AgreeWithReferenceGrids) {
    const Grid grids[] = {
        {"ormund_f_quantiles.csv",
         {"df1", "df2", "nc"},
         [](double p, double a, double b, double c) { return c == 0 ? probfi(p, a, b) : ncfinv(p, a, b, c); },
         1e-5,
         1e-6},
        {"ormund_beta_quantiles.csv",
         {"a", "b", "lam"},
         [](double p, double a, double b, double c) { return ncbetainv(p, a, b, c); },
         1e-5,
         0.0},
        {"ormund_gamma_quantiles.csv",
         {"shape", "scale", "nc"},
         [](double p, double a, double b, double c) { return ncgammai(p, a, b, c); },
         1e-6,
         2e-6},
        {"ormund_chisq_quantiles.csv",
         {"df", "nc", "nc"},
         [](double p, double a, double b, double) { return b == 0 ? probchii(p, a) : ncchii(p, a, b); },
         1e-6,
         2e-6},
    };
    for (const Grid &g : grids) {
        const auto rows = loadRef(g.file);
        ASSERT_FALSE(rows.empty()) << g.file;
        for (const auto &r : rows) {
            bool failed = true;
            const double x = callClean(
                [&] { return g.quantile(r["p"], r[g.columns[0]], r[g.columns[1]], r[g.columns[2]]); }, &failed);
            EXPECT_FALSE(failed) << g.file << " " << r.describe() << errorState().errmsg;
            const double xacc = g.xacc * std::fmin(1.0, std::fabs(r["x"]));
            EXPECT_TRUE(near(x, r["x"], xacc, g.rel)) << g.file << " " << r.describe();
        }
    }
}

using QuantileFunction = std::function<double(double, double, double, double)>;

// The quantile functions by the names the tables give them, with the parameters a, b, c.
const std::map<std::string, QuantileFunction> &namedQuantiles() {
    static const std::map<std::string, QuantileFunction> functions = {
        {"probchii", [](double p, double a, double, double) { return probchii(p, a); }},
        {"probfi", [](double p, double a, double b, double) { return probfi(p, a, b); }},
        {"ncfinv", [](double p, double a, double b, double c) { return ncfinv(p, a, b, c); }},
        {"ncbetainv", [](double p, double a, double b, double c) { return ncbetainv(p, a, b, c); }},
        {"probti", [](double p, double a, double, double) { return probti(p, a); }},
        {"ncti", [](double p, double a, double b, double) { return ncti(p, a, b); }},
        {"ncgammai", [](double p, double a, double b, double c) { return ncgammai(p, a, b, c); }},
    };
    return functions;
}

// Small roots, below the fixed lower starts (1e-6, 1e-10) too, are found in the domain to 4
// digits; so are t quantiles near 0, the square roots of small F quantiles.
TEST(Quantiles, SmallRootsToRelativeAccuracy) {
    for (const auto &r : loadRef("ormund_small_quantiles.csv")) {
        bool failed = true;
        const double x =
            callClean([&] { return namedQuantiles().at(r.text("func"))(r["p"], r["a"], r["b"], r["c"]); }, &failed);
        EXPECT_FALSE(failed) << r.describe() << " " << errorState().errmsg;
        EXPECT_TRUE(near(x, r["x"], 0.0, 1e-4)) << r.describe();
    }
}

// Far tails and domain edges: start ends both far below the mass of a non-central F, roots
// hundreds of decades below the start bracket or near the largest double, beta roots between
// 0.999999999 and 1, non-central t roots far from the stepping search's start, and t tails.
// Rows marked answer = 0 need a probt that resolves its tail without cancellation: there a
// failure (1.0 with a message) is accepted too, but never a wrong point.
TEST(Quantiles, ExtremeQuantilesAnswerOrFailCleanly) {
    for (const auto &r : loadRef("ormund_extreme_quantiles.csv")) {
        const std::string name = r.text("func");
        const std::string line = r.describe();
        bool failed = true;
        const double x = callClean([&] { return namedQuantiles().at(name)(r["p"], r["a"], r["b"], r["c"]); }, &failed);
        const bool mustAnswer = r["answer"] == 1.0;
        const double expected = r["x"];
        if (failed && !mustAnswer) {
            EXPECT_EQ(x, 1.0) << line;
            EXPECT_NE(errorState().errmsg[0], '\0') << line;
            continue;
        }
        EXPECT_FALSE(failed) << line << " " << errorState().errmsg;
        if (name == "ncti") {
            // nct takes Φ(−delta) with a single-precision step, about 6e-8: a percent of a 1e-6 tail.
            EXPECT_TRUE(near(x, expected, 0.0, 1e-2)) << line;
        } else if (name == "probti") {
            // probt's 1 − F leaves 1e-16/(2p) of the tail: 5e-5 at 1e-12.
            EXPECT_TRUE(near(x, expected, 0.0, 1e-4)) << line;
        } else {
            EXPECT_TRUE(near(x, expected, 1e-5 * std::fmin(1.0, std::fabs(expected)), 2e-5)) << line;
        }
    }
}

// Whether a message is one the quantile searches record themselves.
bool isSearchMessage(const char *message) {
    for (const char *own : {"NCFINV:",
                            "ZBRAK:",
                            "ZBRAC:",
                            "RTBIS:",
                            "NCGAMMAI:",
                            "NCCHII:",
                            "PROBCHII:",
                            "PROBFI:",
                            "NCTI:",
                            "PROBTI:"}) {
        if (std::strncmp(message, own, std::strlen(own)) == 0) return true;
    }
    return false;
}

// Non-centralities whose Poisson mixtures no evaluation can sum: the first failure of the
// distribution function ends the search with its failure value and its own message, which no
// message of the search replaces, and no half-searched point is returned.
TEST(Quantiles, EndAtTheFirstFailureOfTheDistributionFunction) {
    const std::function<double()> calls[] = {
        [] { return ncfinv(0.5, 2, 10, 1e300); },
        [] { return ncbetainv(0.5, 2, 3, 1e300); },
        [] { return ncgammai(0.5, 1, 1, 1e300); },
        [] { return ncchii(0.5, 5, 1e300); },
        [] { return ncti(0.5, 5, 1e305); },
    };
    for (const auto &call : calls) {
        bool failed = false;
        EXPECT_EQ(callClean(call, &failed), 1.0) << errorState().errmsg;
        EXPECT_TRUE(failed);
        EXPECT_FALSE(isSearchMessage(errorState().errmsg)) << errorState().errmsg;
    }
}

// F quantiles outside the doubles fail rather than answer: a root below the least subnormal
// (P(F <= f) grows like sqrt(f) for df1 = 1, so 1e-200 lies near f = 2.5e-400), and one beyond
// the largest double (a tiny df2 leaves most of the mass beyond any f).
TEST(Quantiles, FQuantileOutsideTheDoublesFails) {
    struct Case {
        double p, df1, df2, nc;
        const char *message;
    };
    const Case cases[] = {
        {1e-200, 1, 1, 0, "NCFINV: quantile beyond precision"},
        {1e-200, 1, 1, 3, "NCFINV: quantile beyond precision"},
        {0.999, 1, 0.01, 0, "NCFINV: braketts not found"},
        {0.999, 1, 0.01, 1, "NCFINV: braketts not found"},
    };
    for (const Case &c : cases) {
        bool failed = false;
        EXPECT_EQ(callClean([&] { return ncfinv(c.p, c.df1, c.df2, c.nc); }, &failed), 1.0);
        EXPECT_TRUE(failed) << c.p << " " << c.df1 << " " << c.df2;
        EXPECT_STREQ(errorState().errmsg, c.message) << c.p << " " << c.df1 << " " << c.df2;
    }
    bool failed = false;
    EXPECT_EQ(callClean([] { return probfi(1e-200, 1, 1); }, &failed), 1.0);
    EXPECT_STREQ(errorState().errmsg, "NCFINV: quantile beyond precision");
}

// Quantiles near 1, where the distribution functions are 1 − their upper tails: the F and gamma
// roots to what the tail keeps in a double near 1 (its spacing, 1.1e-16, is 1e-7 of a tail of
// 1e-9), the distance of a beta root from 1 to what the crossing tolerance leaves of its tail.
// Among them ncfinv(0.999999999, 1, 2, 1000), which came back as 1.1357e12 for 1.001e12, and
// the F quantiles of df2 = 0.1 and 0.05, which failed where a/(a + b/f) rounds to 1.
TEST(Quantiles, NearOneToTheAccuracyOfTheUpperTail) {
    for (const auto &r : loadRef("ormund_upper_quantiles_mp.csv")) {
        const std::string name = r.text("func");
        bool failed = true;
        const double x = callClean([&] { return namedQuantiles().at(name)(r["p"], r["a"], r["b"], r["c"]); }, &failed);
        EXPECT_FALSE(failed) << r.describe() << " " << errorState().errmsg;
        if (name == "ncbetainv") {
            EXPECT_TRUE(near(1.0 - x, 1.0 - r["x"], 0.0, 1e-3)) << r.describe();
        } else {
            EXPECT_TRUE(near(x, r["x"], 0.0, 1e-6)) << r.describe();
        }
    }
}

}  // namespace
}  // namespace ormund
