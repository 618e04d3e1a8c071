// Infinite degrees of freedom: the t and F families are their normal and chi-square limits
// where one exists and fail where none does; and no argument that is not a number gives a number
// without a recorded failure.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "internal.h"
#include "ormund.h"
#include "refdata_test_support.h"

namespace {

using ormund::errorState;
using ormund::testing::callClean;
using ormund::testing::kGammaTolerance;
using ormund::testing::loadRef;
using ormund::testing::near;

constexpr double kInf = INFINITY;

// How close a row of infinite_df.csv must come: the double-precision normal tail at z (a few
// 1e-16·z² relative), but at t = 0 the non-central t's Φ(−delta) through the single-precision
// steps for every df (6e-8); the normal quantile (about 1e-12); the incomplete gamma's relative
// 3e-7 of the smaller tail, and 1e-8 of the non-central sum's stopping rule; the chi-square
// quantile's 1e-6.
constexpr double kNormalTailPerSquare = 5e-16;
constexpr double kSinglePrecisionNormal = 1e-7;
constexpr double kNormalQuantile = 1e-11;
constexpr double kNoncentralSum = 1e-8;
constexpr double kChiSquareQuantile = 2e-6;

struct Evaluated {
    double value;
    bool ok;  // within the row's tolerance
};

Evaluated evaluate(const ormund::testing::RefRow &r) {
    const std::string &fn = r.text("fn");
    const double x = r["x"], p1 = r["p1"], p2 = r["p2"], p3 = r["p3"], e = r["value"];
    const double smallerTail = std::min(e, 1.0 - e);
    if (fn == "probt" || fn == "nct") {
        const double y = fn == "probt" ? probt(x, p1) : nct(x, p1, p2);
        const double z = std::isfinite(x) ? x - p2 : 0.0;
        const double abs = fn == "nct" && x == 0.0 ? kSinglePrecisionNormal : 1e-300;
        return {y, near(y, e, abs, kNormalTailPerSquare * (1.0 + z * z))};
    }
    if (fn == "probti" || fn == "ncti") {
        const double y = fn == "probti" ? probti(x, p1) : ncti(x, p1, p2);
        return {y, near(y, e, kNormalQuantile, kNormalQuantile)};
    }
    if (fn == "probf" || fn == "ncf") {
        const double y = fn == "probf" ? probf(x, p1, p2) : ncf(x, p1, p2, p3);
        const double extra = fn == "ncf" && std::isinf(p2) ? kNoncentralSum : 0.0;
        return {y, near(y, e, 1.5 * kGammaTolerance * smallerTail + extra + 1e-16, 0.0)};
    }
    const double y = fn == "probfi" ? probfi(x, p1, p2) : ncfinv(x, p1, p2, p3);
    return {y, near(y, e, 0.0, kChiSquareQuantile)};
}

TEST(InfiniteDf, LimitsAgreeWithReference) {
    const auto rows = loadRef("infinite_df.csv");
    ASSERT_FALSE(rows.empty());
    for (const auto &r : rows) {
        bool failed = true;
        Evaluated got{};
        callClean([&] { return (got = evaluate(r)).value; }, &failed);
        EXPECT_FALSE(failed) << r.describe() << ": " << errorState().errmsg;
        EXPECT_TRUE(got.ok) << r.describe() << ": got " << got.value;
    }
}

// The limits are the chi-square and normal functions themselves, to the bit.
TEST(InfiniteDf, LimitsAreTheLibrarysOwnFunctions) {
    EXPECT_EQ(probf(2, 5, kInf), probchi(10, 5));
    EXPECT_EQ(ncf(2, 5, kInf, 1), ncchi(10, 5, 1));
    EXPECT_EQ(probf(2, kInf, 5), ormund::gammaUpperTail(2.5, 2.5, 2.0));
    EXPECT_EQ(ncf(2, kInf, 5, 7), probf(2, kInf, 5));
    EXPECT_EQ(probfi(0.7, 5, kInf), probchii(0.7, 5) / 5);
    EXPECT_EQ(ncfinv(0.7, 5, kInf, 1), ncchii(0.7, 5, 1) / 5);
    EXPECT_EQ(probfi(0.7, kInf, 5), 5 / probchii(1 - 0.7, 5));
    EXPECT_EQ(probt(-1, kInf), ormund::normalLowerTail(-1));
    EXPECT_EQ(nct(1.7, kInf, 1), ormund::normalLowerTail(0.7));
    EXPECT_EQ(ncti(0.7, kInf, 1), probti(0.7, kInf) + 1);
}

// Where no limit is defined (both degrees of freedom infinite, an infinite non-centrality beside
// one) the failure is recorded with the function's message.
TEST(InfiniteDf, NoLimitIsARecordedFailure) {
    struct Case {
        const char *what;
        std::function<double()> call;
        const char *message;
    };
    const Case cases[] = {
        {"probf(2,inf,inf)", [] { return probf(2, kInf, kInf); }, "PROBF: non-positive parameter"},
        {"probf(0,inf,inf)", [] { return probf(0, kInf, kInf); }, "PROBF: non-positive parameter"},
        {"ncf(2,inf,inf,1)", [] { return ncf(2, kInf, kInf, 1); }, "NCF: non-positive parameter"},
        {"ncf(2,inf,5,inf)", [] { return ncf(2, kInf, 5, kInf); }, "NCF: non-positive parameter"},
        {"ncf(2,5,inf,inf)", [] { return ncf(2, 5, kInf, kInf); }, "NCF: non-positive parameter"},
        {"probfi(0.5,inf,inf)", [] { return probfi(0.5, kInf, kInf); }, "PROBFI: invalid parameter"},
        {"ncfinv(0.5,inf,inf,0)", [] { return ncfinv(0.5, kInf, kInf, 0); }, "NCFINV: invalid parameter"},
        {"ncfinv(0.5,inf,5,inf)", [] { return ncfinv(0.5, kInf, 5, kInf); }, "NCFINV: invalid parameter"},
        {"nct(1,inf,inf)", [] { return nct(1, kInf, kInf); }, "NCT: series did not converge"},
        {"ncti(0.5,inf,inf)", [] { return ncti(0.5, kInf, kInf); }, "NCT: series did not converge"},
    };
    for (const Case &c : cases) {
        bool failed = false;
        EXPECT_EQ(callClean(c.call, &failed), 1.0) << c.what;
        EXPECT_TRUE(failed) << c.what;
        EXPECT_STREQ(errorState().errmsg, c.message) << c.what;
    }
    // As for every df, p = 0 and 1 are refused by the F quantile inside probti.
    bool failed = false;
    EXPECT_EQ(callClean([] { return probti(0, kInf); }, &failed), -1.0);
    EXPECT_TRUE(failed);
    EXPECT_STREQ(errorState().errmsg, "PROBFI: invalid parameter");
}

// The beta family has no limit at an infinite shape: the incomplete beta's failure is recorded.
// (After it the non-central sum stands as it is, near 1.) A shape of −∞ ran the shift of
// log-gammas behind the tail near 1 up from −∞ for ever.
TEST(InfiniteDf, BetaFamilyWithAnInfiniteShapeFails) {
    struct Case {
        const char *what;
        std::function<double()> call;
    };
    const Case cases[] = {
        {"betai(inf,2,0.5)", [] { return betai(kInf, 2, 0.5); }},
        {"betai(2,inf,0.5)", [] { return betai(2, kInf, 0.5); }},
        {"ncbeta(0.5,inf,2,1)", [] { return ncbeta(0.5, kInf, 2, 1); }},
        {"ncbeta(0.5,2,inf,1)", [] { return ncbeta(0.5, 2, kInf, 1); }},
        {"ncbetainv(0.5,inf,2,1)", [] { return ncbetainv(0.5, kInf, 2, 1); }},
        {"ncbetainv(0.5,2,inf,0)", [] { return ncbetainv(0.5, 2, kInf, 0); }},
    };
    for (const Case &c : cases) {
        bool failed = false;
        callClean(c.call, &failed);
        EXPECT_TRUE(failed) << c.what;
        EXPECT_STREQ(errorState().errmsg, "BETAI: a or b too big") << c.what;
    }
    for (const auto &[a, b, x] : {std::array{-kInf, 3.0, 0.3}, std::array{3.0, -kInf, 0.7}}) {
        bool failed = false;
        callClean([&] { return betai(a, b, x); }, &failed);
        EXPECT_TRUE(failed) << a << " " << b;
    }
}

// Every exported numeric function with one argument not a number, in turn: a recorded failure or
// a result that is no number either (nsamps_z(NaN, ...) answered 2).
TEST(InfiniteDf, AnArgumentThatIsNoNumberGivesNoNumber) {
    struct Function {
        const char *name;
        std::vector<double> args;
        std::function<double(const std::vector<double> &)> call;
    };
    double out = 0.0, gln = 0.0;
    // gcf and gser give their result through a reference and their status as the value.
    const auto block = [&out](double status) { return status == 0.0 ? out : 1.0; };
    const Function functions[] = {
        {"gammln", {2}, [](auto &v) { return gammln(v[0]); }},
        {"betacf", {2, 3, 0.3}, [](auto &v) { return betacf(v[0], v[1], v[2]); }},
        {"gcf", {2, 3}, [&](auto &v) { return block(gcf(&out, v[0], v[1], &gln)); }},
        {"gser", {2, 1}, [&](auto &v) { return block(gser(&out, v[0], v[1], &gln)); }},
        {"cinv0", {0.5, 3}, [](auto &v) { return cinv0(v[0], v[1]); }},
        {"probnorm", {1}, [](auto &v) { return probnorm(v[0]); }},
        {"probnormi", {0.3}, [](auto &v) { return probnormi(v[0]); }},
        {"gammp", {2, 3, 1}, [](auto &v) { return gammp(v[0], v[1], v[2]); }},
        {"ncbeta", {0.3, 2, 3, 1}, [](auto &v) { return ncbeta(v[0], v[1], v[2], v[3]); }},
        {"betai", {2, 3, 0.3}, [](auto &v) { return betai(v[0], v[1], v[2]); }},
        {"ncf", {2, 5, 7, 1}, [](auto &v) { return ncf(v[0], v[1], v[2], v[3]); }},
        {"ncf df2 inf", {2, 5, kInf, 1}, [](auto &v) { return ncf(v[0], v[1], v[2], v[3]); }},
        {"probf", {2, 5, 7}, [](auto &v) { return probf(v[0], v[1], v[2]); }},
        {"probf df1 inf", {2, kInf, 7}, [](auto &v) { return probf(v[0], v[1], v[2]); }},
        {"ncfinv", {0.7, 5, 7, 1}, [](auto &v) { return ncfinv(v[0], v[1], v[2], v[3]); }},
        {"ncfinv df2 inf", {0.7, 5, kInf, 1}, [](auto &v) { return ncfinv(v[0], v[1], v[2], v[3]); }},
        {"ncbetainv", {0.7, 2, 3, 1}, [](auto &v) { return ncbetainv(v[0], v[1], v[2], v[3]); }},
        {"probfi", {0.7, 5, 7}, [](auto &v) { return probfi(v[0], v[1], v[2]); }},
        {"nct", {1.7, 7, 1}, [](auto &v) { return nct(v[0], v[1], v[2]); }},
        {"nct df inf", {1.7, kInf, 1}, [](auto &v) { return nct(v[0], v[1], v[2]); }},
        {"probt", {-1, 7}, [](auto &v) { return probt(v[0], v[1]); }},
        {"probti", {0.2, 7}, [](auto &v) { return probti(v[0], v[1]); }},
        {"ncti", {0.7, 7, 1}, [](auto &v) { return ncti(v[0], v[1], v[2]); }},
        {"ncti df inf", {0.7, kInf, 1}, [](auto &v) { return ncti(v[0], v[1], v[2]); }},
        {"ncgamma", {2, 3, 1, 1}, [](auto &v) { return ncgamma(v[0], v[1], v[2], v[3]); }},
        {"probchi", {2, 3}, [](auto &v) { return probchi(v[0], v[1]); }},
        {"ncchi", {2, 3, 1}, [](auto &v) { return ncchi(v[0], v[1], v[2]); }},
        {"ncgammai", {0.7, 3, 1, 1}, [](auto &v) { return ncgammai(v[0], v[1], v[2], v[3]); }},
        {"ncchii", {0.7, 3, 1}, [](auto &v) { return ncchii(v[0], v[1], v[2]); }},
        {"probchii", {0.7, 3}, [](auto &v) { return probchii(v[0], v[1]); }},
        {"nsamps_t", {0.5, 0.05, 0.8, 1, 3}, [](auto &v) { return nsamps_t(v[0], v[1], v[2], v[3], v[4]); }},
        {"power_t", {0.5, 0.05, 20, 1, 3}, [](auto &v) { return power_t(v[0], v[1], v[2], v[3], v[4]); }},
        {"nsamps_z", {0.5, 0.05, 0.8, 1, 3}, [](auto &v) { return nsamps_z(v[0], v[1], v[2], v[3], v[4]); }},
        {"power_z", {0.5, 0.05, 20, 1, 3}, [](auto &v) { return power_z(v[0], v[1], v[2], v[3], v[4]); }},
        {"getN", {0.05, 0.8, 0.3, 0.5}, [](auto &v) { return getN(v[0], v[1], v[2], v[3]); }},
        {"getPower", {0.05, 50, 0.3, 0.5}, [](auto &v) { return getPower(v[0], v[1], v[2], v[3]); }},
    };
    for (const Function &f : functions) {
        for (std::size_t i = 0; i < f.args.size(); ++i) {
            std::vector<double> args = f.args;
            args[i] = NAN;
            bool failed = false;
            const double y = callClean([&] { return f.call(args); }, &failed);
            EXPECT_TRUE(failed || std::isnan(y)) << f.name << " with argument " << i + 1 << " NaN gave " << y;
        }
    }
}

}  // namespace
