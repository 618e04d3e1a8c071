// The library calls of the test dialogs: a failure the library records gives no value, never its
// failure value; the plain limits stand in where it gives up; an infinite df is never passed on.
#include "kelvor/tests/library_calls.h"

#include "kelvor/fields/text_variant_call.h"
#include "ormund.h"
#include "testsupport/reference_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace kelvor {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(LibraryCalls, AFailureTheLibraryRecordsIsNoValue) {
    EXPECT_EQ(NormalQuantile(1.5), std::nullopt);
    EXPECT_EQ(TQuantile(0.5, -1.0), std::nullopt);
    EXPECT_EQ(TBelow(1.0, 0.0), std::nullopt);
    EXPECT_EQ(FBelow(-1.0, 2.0, 3.0), std::nullopt);
    EXPECT_EQ(NoncentralTBelow(1.0, 0.0, 1.0), std::nullopt);
}

TEST(LibraryCalls, AValueThatIsNoNumberIsNone) {
    ASSERT_TRUE(std::isnan(probnorm(kNaN))) << "probnorm answers a number now";
    EXPECT_EQ(NormalBelow(kNaN), std::nullopt);
    EXPECT_EQ(TBelow(kNaN, 5.0), std::nullopt);
    EXPECT_EQ(NoncentralTBelow(kNaN, 5.0, 1.0), std::nullopt);
}

TEST(LibraryCalls, WhereTheLibraryAnswersItsValueStands) {
    EXPECT_EQ(NormalBelow(1.5), probnorm(1.5));
    EXPECT_EQ(TBelow(-1.0, 15.0), probt(-1.0, 15.0));
    EXPECT_EQ(TQuantile(0.025, 15.0), probti(0.025, 15.0));
    EXPECT_EQ(NoncentralTBelow(1.753, 15.0, 1.0), nct(1.753, 15.0, 1.0));
    EXPECT_EQ(FBelow(2.25, 11.0, 9.0), probf(2.25, 11.0, 9.0));
}

// R's pt at more degrees of freedom than the library takes (tools/refdata/test_dialogs.R).
TEST(LibraryCalls, TBeyondTheLibrarysDegreesOfFreedomIsTheNormal) {
    const testsupport::ReferenceTable table = testsupport::ReadReferenceTable("t_normal_limit.csv");
    for (const testsupport::ReferenceRow &row : table) {
        const double t = row.Number("t"), df = row.Number("df");
        ASSERT_TRUE(!CallTextVariant(Probt, t, df) || t > 0.0) << "probt answers at " << df << " now";
        const std::optional<double> p = TBelow(t, df);
        ASSERT_TRUE(p.has_value()) << row.Describe();
        EXPECT_NEAR(*p, row.Number("p"), 1e-7) << row.Describe();
    }
    EXPECT_EQ(TBelow(-1.0, kInf), NormalBelow(-1.0));
}

TEST(LibraryCalls, NoCallWithAnInfiniteDf) {
    EXPECT_EQ(TQuantile(0.025, kInf), std::nullopt);
    EXPECT_EQ(NoncentralTBelow(1.7, kInf, 1.0), std::nullopt);
    EXPECT_EQ(FBelow(2.0, kInf, 5.0), std::nullopt);
    EXPECT_EQ(FBelow(2.0, 5.0, kInf), std::nullopt);
}

// Where the non-central t gives up far beyond its point, the mass lies all on one side.
TEST(LibraryCalls, ANonCentralityFarBeyondThePointLeavesNoMassBelowIt) {
    struct Case {
        double t, df, delta;
        std::optional<double> value;
    };
    const Case cases[] = {
        {1.753, 15.0, 4e5, 0.0},
        {1000.0, 1.0, 1e6, 0.0},
        {-2.0, 15.0, -4e5, 1.0},
        {1e10, 15.0, 1e6, std::nullopt},  // the point is not negligible beside the non-centrality
        {1.753, 15.0, kInf, 0.0},
        {1.753, 15.0, -kInf, 1.0},
    };
    for (const Case &c : cases) {
        ASSERT_FALSE(CallTextVariant(Nct, c.t, c.df, c.delta)) << "nct answers at " << c.t << ", " << c.delta << " now";
        EXPECT_EQ(NoncentralTBelow(c.t, c.df, c.delta), c.value) << c.t << " " << c.df << " " << c.delta;
    }
}

}  // namespace
}  // namespace kelvor
