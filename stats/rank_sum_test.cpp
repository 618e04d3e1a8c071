// The rank-sum statistic of a 2xk table against R's wilcox.test on the expanded samples
// (tools/refdata/rank_sum.R) and, for totals too large to expand, against the same statistic in
// exact arithmetic (tools/refdata/rank_sum_large.py); then the tables whose variance is not
// positive.
#include "stats/rank_sum.h"
#include "testsupport/reference_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace stats {
namespace {

// Every statistic formed in double from whole counts of up to 1e8 keeps about 12 digits.
constexpr double kRelativeTolerance = 1e-10;
constexpr double kAbsoluteTolerance = 1e-12;

std::vector<float> Counts(const std::string &text) {
    std::vector<float> counts;
    std::istringstream in(text);
    for (double c; in >> c;) counts.push_back(static_cast<float>(c));
    return counts;
}

void CheckTable(const char *file) {
    for (const testsupport::ReferenceRow &row : testsupport::ReadReferenceTable(file)) {
        SCOPED_TRACE(row.Describe());
        const std::vector<float> ref = Counts(row.Text("ref")), alt = Counts(row.Text("alt"));
        ASSERT_EQ(ref.size(), alt.size());
        const double want = row.Number("z");
        EXPECT_NEAR(ranksumz(ref, alt), want, kAbsoluteTolerance + kRelativeTolerance * std::fabs(want));
    }
}

TEST(RankSum, AgreesWithWilcoxTest) { CheckTable("rank_sum_z.csv"); }

// Totals of 1.6e8: the cube of a category total lies beyond the range of a float.
TEST(RankSum, LargeTotalsAgreeWithExactArithmetic) { CheckTable("rank_sum_z_large.csv"); }

TEST(RankSum, AVarianceThatIsNotPositiveGivesZero) {
    struct Case {
        const char *what;
        std::vector<float> ref, alt;
    };
    const Case cases[] = {
        {"one category", {5}, {5}},
        {"everything in the second of three", {0, 4, 0}, {0, 7, 0}},
        {"an empty alternative row", {2, 3}, {0, 0}},
        {"an empty table", {0, 0}, {0, 0}},
        // A total of 1 leaves the tie correction without a divisor.
        {"fractional counts summing to 1", {0.5f, 0.0f}, {0.0f, 0.5f}},
        {"a total of 1 in one category", {0.5f}, {0.5f}},
    };
    for (const Case &c : cases) {
        const double z = ranksumz(c.ref, c.alt);
        EXPECT_EQ(z, 0.0) << c.what;
        EXPECT_FALSE(std::signbit(z)) << c.what << ": shown as -0.000";
    }
}

TEST(RankSum, ACountThatIsNoNumberGivesNone) {
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_TRUE(std::isnan(ranksumz(std::vector<float>{inf, 1}, std::vector<float>{1, 1})));
    EXPECT_TRUE(std::isnan(ranksumz(std::vector<float>{1, 1}, std::vector<float>{std::nanf(""), 1})));
}

}  // namespace
}  // namespace stats
