// The central and non-central t quantiles: documented values, messages and a reference grid.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "internal.h"
#include "ormund.h"
#include "refdata_test_support.h"

namespace ormund {
namespace {

using testing::callClean;
using testing::loadRef;
using testing::near;

TEST(TQuantiles, DocumentedValues) {
    struct Case {
        const char *what;
        std::function<double()> call;
        double value, tolerance;
    };
    const Case cases[] = {
        {"probti(0.975,10)", [] { return probti(0.975, 10); }, 2.22814, 1e-5},
        {"probti(0.025,10)", [] { return probti(0.025, 10); }, -2.22814, 1e-5},
        {"probti(0.5,10)", [] { return probti(0.5, 10); }, 0.0, 0.0},
        {"probti(0.5,0.3)", [] { return probti(0.5, 0.3); }, 0.0, 0.0},
        {"ncti(0.8076116,10,1)", [] { return ncti(0.8076116, 10, 1); }, 2.0, 1e-5},
        {"ncti(0.95,10,2)", [] { return ncti(0.95, 10, 2); }, 4.35748, 1e-5},
        {"ncti(0.9,10,0)", [] { return ncti(0.9, 10, 0); }, probti(0.9, 10), 0.0},
    };
    for (const Case &c : cases) {
        bool failed = true;
        const double y = callClean(c.call, &failed);
        EXPECT_FALSE(failed) << c.what << ": " << errorState().errmsg;
        EXPECT_TRUE(near(y, c.value, c.tolerance, 0.0)) << c.what;
    }
}

TEST(TQuantiles, Failures) {
    struct Case {
        const char *what;
        std::function<double()> call;
        double value;
        const char *message;
    };
    const Case cases[] = {
        {"probti df=0", [] { return probti(0.5, 0); }, 1.0, "PROBTI: negative degrees of freedom"},
        {"probti p>1", [] { return probti(1.2, 10); }, 1.0, "PROBTI: invalid probability p"},
        {"probti p<0", [] { return probti(-0.2, 10); }, 1.0, "PROBTI: invalid probability p"},
        // |2p - 1| = 1 is refused by the F quantile underneath: the signed root of its 1.0.
        {"probti p=0", [] { return probti(0, 10); }, -1.0, "PROBFI: invalid parameter"},
        {"probti p=1", [] { return probti(1, 10); }, 1.0, "PROBFI: invalid parameter"},
        {"ncti df<0", [] { return ncti(0.5, -1, 1); }, 1.0, "NCTI: negative degrees of freedom"},
        {"ncti p>1", [] { return ncti(2, 10, 1); }, 1.0, "NCTI: invalid probability p"},
    };
    for (const Case &c : cases) {
        bool failed = false;
        EXPECT_EQ(callClean(c.call, &failed), c.value) << c.what;
        EXPECT_TRUE(failed) << c.what;
        EXPECT_STREQ(errorState().errmsg, c.message) << c.what;
    }
}

// A stepping search that runs out of evaluations no longer returns the point it reached: the
// quantile is closed by bisection on nct (ormund_extreme_quantiles.csv has roots found so), or
// its failure is recorded. With df = 1e-5 the median lies past the largest double.
TEST(TQuantiles, NoncentralSearchThatCannotFinishFails) {
    bool failed = false;
    EXPECT_EQ(callClean([] { return ncti(0.5, 1e-5, 3); }, &failed), 1.0);
    EXPECT_TRUE(failed);
    EXPECT_STREQ(errorState().errmsg, "NCTI: quantile beyond precision");
}

// probti is sqrt of an F quantile F found within 1e-5 min(1, F) below: its error is about
// 5e-6 min(|t|, 1/|t|).
// ncti stops once its false-position step is below 1e-6; far in the tails nct's own error,
// divided by a small density, leaves a few parts in a million.
TEST(TQuantiles, AgreeWithReferenceGrid) {
    auto rows = loadRef("ormund_t_quantiles.csv");
    ASSERT_FALSE(rows.empty());
    // large non-centrality, by quadrature in mpmath
    const auto far = loadRef("ormund_t_quantiles_mp.csv");
    ASSERT_FALSE(far.empty());
    rows.insert(rows.end(), far.begin(), far.end());
    for (const auto &r : rows) {
        bool failed = true;
        const bool central = r["delta"] == 0.0;
        const double t =
            callClean([&] { return central ? probti(r["p"], r["df"]) : ncti(r["p"], r["df"], r["delta"]); }, &failed);
        EXPECT_FALSE(failed) << r.describe() << errorState().errmsg;
        if (central) {
            const double t0 = std::fabs(r["x"]);
            EXPECT_TRUE(near(t, r["x"], 5e-6 * std::fmin(t0, 1.0 / t0), 2e-6)) << r.describe();
        } else {
            EXPECT_TRUE(near(t, r["x"], 1e-5, 1e-5)) << r.describe();
        }
    }
}

}  // namespace
}  // namespace ormund
