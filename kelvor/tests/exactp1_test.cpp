// The exact test engine against R (tools/refdata/exact_proportion.R): p-values and confidence
// limits from binom.test, and the test that rejects where the p-value is below alpha.
#include "kelvor/fields/text_fields.h"
#include "kelvor/tests/exactp1.h"
#include "testsupport/reference_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace kelvor {
namespace {

// The log-gamma terms are good to about 2e-10 each, and their rounding grows like 4e-16·n·ln n;
// a probability takes nine of them.
double Tolerance(double n) { return 9.0 * (2e-10 + 4e-16 * n * std::log(std::max(n, 2.0))); }

std::int16_t SidesOf(const std::string &text) { return text == "Left" ? 0 : text == "Right" ? 1 : 2; }

struct Worst {
    double error = 0.0;
    std::string row;
    void Note(double e, const testsupport::ReferenceRow &r) {
        if (e > error) {
            error = e;
            row = r.Describe();
        }
    }
};

// The rows of samples up to `upTo` (and above `above`).
void CompareWithR(double above, double upTo) {
    Worst worst;
    int rows = 0;
    for (const testsupport::ReferenceRow &row : testsupport::ReadReferenceTable("exact_proportion_engine.csv")) {
        const double n = row.Number("n"), alpha = row.Number("alpha");
        if (n <= above || n > upTo) continue;
        SCOPED_TRACE(row.Describe());
        ++rows;
        TextFields fields;
        const exactp1 e(row.Number("x"),
                        n,
                        row.Number("p0"),
                        row.Number("p1"),
                        SidesOf(row.Text("sides")),
                        alpha,
                        1.0 - alpha,
                        fields);
        ASSERT_EQ(e.nerrors, 0);
        const double tol = Tolerance(n);
        const auto check = [&](const char *column, double got) {
            const double want = row.Number(column);
            const double error = std::fabs(got - want) / std::max(std::fabs(want), 1e-300);
            EXPECT_LE(error, tol) << column << ": " << got << ", R " << want;
            worst.Note(error, row);
        };
        check("pval", e.pval);
        check("lci", e.lci);
        check("uci", e.uci);
        if (row.Text("pval_lcv").empty()) continue;  // a p-value on alpha, or a sample too large for R's region
        EXPECT_EQ(e.PVALlcv, row.Number("pval_lcv"));
        EXPECT_EQ(e.PVALrcv, row.Number("pval_rcv"));
        check("pval_alpha", e.PVALalpha);
        check("pval_power", e.PVALpower);
    }
    EXPECT_GT(rows, 40);
    ::testing::Test::RecordProperty("worst", worst.row);
}

TEST(ExactEngine, AgreesWithRUpToTenThousandTrials) { CompareWithR(0.0, 1e4); }

TEST(ExactEngine, AgreesWithRForLargeSamples) { CompareWithR(1e4, kMaxTrials); }

// With any rule broken nothing is computed and the results keep their presets.
TEST(ExactEngine, RefusesInputsOutsideItsRules) {
    struct Input {
        const char *what;
        double x, n, p0, p1;
        int sides;
        double alpha, confcoef;
    };
    const Input refused[] = {
        {"x above n", 12, 10, 0.5, 0.4, 2, 0.05, 0.95},
        {"x not whole", 2.5, 10, 0.5, 0.4, 2, 0.05, 0.95},
        {"x below 0", -1, 10, 0.5, 0.4, 2, 0.05, 0.95},
        {"n 0", 0, 0, 0.5, 0.4, 2, 0.05, 0.95},
        {"n not whole", 3, 10.5, 0.5, 0.4, 2, 0.05, 0.95},
        {"n past the bound", 3, 1e16, 0.5, 0.4, 2, 0.05, 0.95},
        {"p0 at 0", 3, 10, 0.0, 0.4, 2, 0.05, 0.95},
        {"p1 at 1", 3, 10, 0.5, 1.0, 2, 0.05, 0.95},
        {"alpha at 1", 3, 10, 0.5, 0.4, 2, 1.0, 0.5},
        // 1 − alpha is 1 in double for an alpha below 2^-54: no confidence coefficient.
        {"confcoef at 1", 3, 10, 0.5, 0.4, 2, 1e-17, 1.0 - 1e-17},
        {"sides 3", 3, 10, 0.5, 0.4, 3, 0.05, 0.95},
    };
    for (const Input &in : refused) {
        TextFields fields;
        const exactp1 e(in.x, in.n, in.p0, in.p1, static_cast<std::int16_t>(in.sides), in.alpha, in.confcoef, fields);
        EXPECT_GT(e.nerrors, 0) << in.what;
        EXPECT_EQ(e.pval, 1.0) << in.what;
        EXPECT_EQ(e.PVALrcv, in.n) << in.what;
        EXPECT_EQ(e.UMPUpower, in.alpha) << in.what;
        EXPECT_EQ(fields.Pumps(), 0) << in.what;
    }
    TextFields fields;
    EXPECT_EQ(exactp1(10, kMaxTrials, 0.5, 0.4, 2, 0.05, 0.95, fields).nerrors, 0);
}

// A hypothesis far below 1e-15 is the one tested, not a floor in its place: one success in 10
// trials at p0 1e-20 has a p-value of 1e-19, and the UMPU test rejects x = 1 outright.
TEST(ExactEngine, TakesAHypothesisAsSmallAsTyped) {
    TextFields fields;
    const exactp1 e(1, 10, 1e-20, 0.5, 1, 0.05, 0.95, fields);
    EXPECT_NEAR(e.pval / 1e-19, 1.0, 1e-9);
    EXPECT_EQ(e.rcv, 0.0);
    EXPECT_EQ(e.umputest, 1.0);
    EXPECT_NEAR(e.testa2 / 0.05, 1.0, 1e-9);
}

}  // namespace
}  // namespace kelvor
