// Power and sample size of the z and t tests: the power dialogs' defaults, messages, the cap,
// and reference grids.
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

// Published-style values for all four functions. Tail 3 rejects on both sides with the quantile at
// 1 − alpha on each, so alpha = 0.025 there is a two-sided 5% test.
TEST(Power, DocumentedValues) {
    struct Case {
        const char *what;
        // Held as a callable so that the computation runs inside callClean in the loop below, not
        // while the table is being built.
        std::function<double()> call;
        // The tolerance is absolute. Sample sizes use 0 because the search returns whole numbers;
        // powers carry the digits of the listed value.
        double value, tolerance;
    };
    // The first three rows belong together: two-sample power is 0.78140 at n = 16 and 0.80704 at
    // 17, so the search for 0.8 must stop at 17. It gets there from the z answer of 16: floor(16 −
    // 1) = 15 is the start, and 16 and 17 are evaluated.
    const Case cases[] = {
        {"nsamps_t(1,.025,.8,2,3)", [] { return nsamps_t(1, 0.025, 0.8, 2, 3); }, 17, 0},
        {"power_t(1,.025,17,2,3)", [] { return power_t(1, 0.025, 17, 2, 3); }, 0.80704, 1e-5},
        {"power_t(1,.025,16,2,3)", [] { return power_t(1, 0.025, 16, 2, 3); }, 0.78140, 1e-5},
        {"nsamps_t(1,.025,.8,1,3)", [] { return nsamps_t(1, 0.025, 0.8, 1, 3); }, 10, 0},
        {"nsamps_z(1,.025,.8,1,3)", [] { return nsamps_z(1, 0.025, 0.8, 1, 3); }, 8, 0},
        {"nsamps_z(1,.025,.8,2,3)", [] { return nsamps_z(1, 0.025, 0.8, 2, 3); }, 16, 0},
        {"power_z(1,.025,16,2,3)", [] { return power_z(1, 0.025, 16, 2, 3); }, 0.80731, 1e-5},
        // a lower-tail test of a positive effect: power below alpha at once
        {"nsamps_z(1,.05,.8,1,1)", [] { return nsamps_z(1, 0.05, 0.8, 1, 1); }, 2, 0},
        {"nsamps_z(1,.05,.8,1,2)", [] { return nsamps_z(1, 0.05, 0.8, 1, 2); }, 7, 0},
        {"nsamps_t(1,.05,.8,1,1)", [] { return nsamps_t(1, 0.05, 0.8, 1, 1); }, 2, 0},
        // the cap, reported without a message
        {"nsamps_z(.01,.025,.8,2,3)", [] { return nsamps_z(0.01, 0.025, 0.8, 2, 3); }, 5000, 0},
        {"nsamps_t(.01,.025,.8,2,3)", [] { return nsamps_t(0.01, 0.025, 0.8, 2, 3); }, 5000, 0},
        {"power_z n=1", [] { return power_z(1, 0.025, 1, 2, 3); }, 0.108871, 1e-6},
    };
    for (const Case &c : cases) {
        // Starts at the value the check rejects, so a flag that was never written cannot pass for
        // success. The failure tests start from false for the same reason.
        bool failed = true;
        const double y = callClean(c.call, &failed);
        EXPECT_FALSE(failed) << c.what << ": " << errorState().errmsg;
        EXPECT_TRUE(near(y, c.value, c.tolerance, 0.0)) << c.what;
    }
}

TEST(Power, RangeErrors) {
    struct Case {
        const char *what;
        std::function<double()> call;
        const char *message;
    };
    // At n = 1 the t test has no degrees of freedom (2·1 − 2 = 0, or 1 − 1 = 0), so power_t
    // refuses what power_z accepts. nsamps_t checks its arguments before it calls nsamps_z, which
    // is why its failures carry its own name.
    const Case cases[] = {
        {"power_t n=1", [] { return power_t(1, 0.025, 1, 2, 3); }, "POWER_T: range error"},
        {"power_t alpha=0", [] { return power_t(1, 0, 10, 2, 3); }, "POWER_T: range error"},
        {"power_t k=3", [] { return power_t(1, 0.025, 10, 3, 3); }, "POWER_T: range error"},
        {"power_t tail=0", [] { return power_t(1, 0.025, 10, 2, 0); }, "POWER_T: range error"},
        {"power_z n<1", [] { return power_z(1, 0.025, 0.5, 2, 3); }, "POWER_Z: range error"},
        {"power_z alpha=1", [] { return power_z(1, 1, 10, 2, 3); }, "POWER_Z: range error"},
        {"power_z k=1.5", [] { return power_z(1, 0.025, 10, 1.5, 3); }, "POWER_Z: range error"},
        {"nsamps_z power=1", [] { return nsamps_z(1, 0.025, 1, 2, 3); }, "NSAMPS_z: range error"},
        {"nsamps_z tail=4", [] { return nsamps_z(1, 0.025, 0.8, 2, 4); }, "NSAMPS_z: range error"},
        {"nsamps_t alpha<0", [] { return nsamps_t(1, -0.1, 0.8, 2, 3); }, "NSAMPS_T: range error"},
        {"nsamps_t power=0", [] { return nsamps_t(1, 0.025, 0, 2, 3); }, "NSAMPS_T: range error"},
        {"nsamps_t k=0", [] { return nsamps_t(1, 0.025, 0.8, 0, 3); }, "NSAMPS_T: range error"},
    };
    for (const Case &c : cases) {
        bool failed = false;
        // The failure value 1.0 could be read as a power, so the flag and the message are checked
        // as well.
        EXPECT_EQ(callClean(c.call, &failed), 1.0) << c.what;
        EXPECT_TRUE(failed) << c.what;
        EXPECT_STREQ(errorState().errmsg, c.message) << c.what;
    }
}

// With no effect a one-sided test keeps power alpha at every n: both searches run to the cap
// (or stop at once when the wanted power is below alpha).
TEST(Power, NoEffectOneSidedAgreesBetweenZAndT) {
    struct Case {
        // Here n is the expected sample size, shared by both searches.
        double alpha, power, k, tail, n;
    };
    const Case cases[] = {
        {0.05, 0.8, 1, 1, 5000}, {0.05, 0.8, 2, 2, 5000}, {0.025, 0.9, 1, 2, 5000}, {0.05, 0.01, 1, 1, 2}};
    for (const Case &c : cases) {
        bool failed = true;
        // The z search sees exactly alpha at every n: 0.05 <= 0.05 <= 0.8 keeps it running to
        // 5000, while a wanted power of 0.01 is already passed at n = 2, the first size tried.
        const double nz = callClean([&] { return nsamps_z(0, c.alpha, c.power, c.k, c.tail); }, &failed);
        EXPECT_FALSE(failed);
        // The t search starts from the z result. After 5000 it begins at 4999 and evaluates only n
        // = 5000, so the cap rows depend on the z search having run to the end.
        const double nt = callClean([&] { return nsamps_t(0, c.alpha, c.power, c.k, c.tail); }, &failed);
        EXPECT_FALSE(failed);
        EXPECT_EQ(nz, c.n) << c.alpha << " " << c.power << " " << c.k << " " << c.tail;
        EXPECT_EQ(nt, c.n) << c.alpha << " " << c.power << " " << c.k << " " << c.tail;
    }
}

// z: the reference uses the same rational normal quantile and R's normal distribution function.
// t: exact; probti is within about 1e-5/(2q) of the quantile and nct within about 1e-7.
TEST(Power, AgreesWithReferenceGrids) {
    struct Grid {
        const char *file;
        double (*power)(double, double, double, double, double);
        double abs;
    };
    const Grid grids[] = {{"ormund_z_power.csv", power_z, 1e-6}, {"ormund_t_power.csv", power_t, 1e-5}};
    for (const Grid &g : grids) {
        const auto rows = loadRef(g.file);
        // An empty table would otherwise pass without a single comparison. ASSERT leaves the whole
        // test, so a later grid is not run either.
        ASSERT_FALSE(rows.empty()) << g.file;
        for (const auto &r : rows) {
            bool failed = true;
            const double pw =
                callClean([&] { return g.power(r["es"], r["alpha"], r["n"], r["k"], r["tail"]); }, &failed);
            EXPECT_FALSE(failed) << g.file << " " << r.describe() << errorState().errmsg;
            EXPECT_TRUE(near(pw, r["power"], g.abs, 0.0)) << g.file << " " << r.describe();
        }
    }
}

TEST(Power, SampleSizesAgreeWithReferenceGrids) {
    struct Grid {
        const char *file;
        // The third argument is the wanted power here, but n in the power grid above. Both kinds
        // of function have the same pointer type, so the compiler would not notice a mix-up.
        double (*size)(double, double, double, double, double);
    };
    const Grid grids[] = {{"ormund_z_sample_size.csv", nsamps_z}, {"ormund_t_sample_size.csv", nsamps_t}};
    for (const Grid &g : grids) {
        const auto rows = loadRef(g.file);
        ASSERT_FALSE(rows.empty()) << g.file;
        for (const auto &r : rows) {
            bool failed = true;
            const double n =
                callClean([&] { return g.size(r["es"], r["alpha"], r["power"], r["k"], r["tail"]); }, &failed);
            EXPECT_FALSE(failed) << g.file << " " << r.describe() << errorState().errmsg;
            // Exact equality is right for whole sizes, but it needs rows whose power at the
            // deciding n is not within rounding of the wanted one: there a tiny error would move
            // the answer by 1.
            EXPECT_EQ(n, r["n"]) << g.file << " " << r.describe();
        }
    }
}

}  // namespace
}  // namespace ormund
