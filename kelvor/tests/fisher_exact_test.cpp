// The three p-values of Fisher's exact test against R (tools/refdata/contingency_tests.R), from
// tables of a few counts to tables of 1e9 in every cell, and the ties that both count.
#include "kelvor/tests/fisher_exact.h"
#include "testsupport/reference_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace kelvor {
namespace {

// The sums leave out terms below 1e-17 of the total, which together stay below 1e-12; the ratio
// walk and R's terms agree to far better than 1e-9 relative.
constexpr double kRelative = 1e-9;
constexpr double kAbsolute = 1e-12;

TEST(Fisherexact, AgreesWithR) {
    double worst = 0.0;
    std::string worstRow;
    for (const testsupport::ReferenceRow &row : testsupport::ReadReferenceTable("fisher_exact.csv")) {
        SCOPED_TRACE(row.Describe());
        double left = -1.0, right = -1.0, two = -1.0;
        fisherexact(row.Number("n11"), row.Number("n12"), row.Number("n21"), row.Number("n22"), left, right, two);
        for (auto [got, column] : {std::pair{left, "left"}, {right, "right"}, {two, "two"}}) {
            const double want = row.Number(column);
            const double error = std::fabs(got - want);
            EXPECT_LE(error, kRelative * want + kAbsolute) << column << ": got " << got << ", R " << want;
            if (error > worst) {
                worst = error;
                worstRow = row.Describe();
            }
        }
    }
    RecordProperty("worst", worstRow);
}

// Equally probable tables both count in the two-sided value. Compared exactly, two equal
// probabilities can differ in their last digits and one of them is missed: the log-gamma terms
// do in the first three tables, the ratio walk does in the last two, where it reaches the two
// tables by different products.
TEST(Fisherexact, EquallyProbableTablesAreTies) {
    struct Case {
        double n11, n12, n21, n22, two;
    };
    const Case ties[] = {
        {0, 1, 4, 3, 1.0},         // both tables of the support have probability 1/2
        {1, 1, 1, 4, 1.0},         // 1 and 2 in cell (1,1) have the same probability
        {0, 3, 6, 3, 2.0 / 11.0},  // 0 and 3
        {3, 1, 1, 3, 34.0 / 70.0},
        {0, 6, 7, 4, 671.0 / 19448.0},        // 0 and 5
        {0, 5, 8, 13, 438235.0 / 1562275.0},  // 0 and 3
    };
    for (const Case &c : ties) {
        double left = 0.0, right = 0.0, two = 0.0;
        fisherexact(c.n11, c.n12, c.n21, c.n22, left, right, two);
        EXPECT_NEAR(two, c.two, 1e-15) << c.n11 << " " << c.n12 << " / " << c.n21 << " " << c.n22;
    }
}

// Tables with one margin 0 have one table in their support.
TEST(Fisherexact, ASingleTableIsCertain) {
    for (auto [a, b, c, d] : {std::tuple{0.0, 0.0, 0.0, 0.0}, {0.0, 0.0, 3.0, 4.0}, {5.0, 0.0, 7.0, 0.0}}) {
        double left = 0.0, right = 0.0, two = 0.0;
        fisherexact(a, b, c, d, left, right, two);
        EXPECT_NEAR(left, 1.0, 1e-15);
        EXPECT_NEAR(right, 1.0, 1e-15);
        EXPECT_NEAR(two, 1.0, 1e-15);
    }
}

}  // namespace
}  // namespace kelvor
