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

TEST(ExactEngine, AgreesWithR) {
    Worst worst;
    for (const testsupport::ReferenceRow &row : testsupport::ReadReferenceTable("exact_proportion_engine.csv")) {
        SCOPED_TRACE(row.Describe());
        const double n = row.Number("n"), alpha = row.Number("alpha");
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
        if (row.Text("pval_lcv").empty()) continue;
        EXPECT_EQ(e.PVALlcv, row.Number("pval_lcv"));
        EXPECT_EQ(e.PVALrcv, row.Number("pval_rcv"));
        check("pval_alpha", e.PVALalpha);
        check("pval_power", e.PVALpower);
    }
    RecordProperty("worst", worst.row);
    std::printf("worst %g at %s\n", worst.error, worst.row.c_str());
}

}  // namespace
}  // namespace kelvor
