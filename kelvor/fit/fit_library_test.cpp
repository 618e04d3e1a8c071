// The fits' distribution functions at single points against R: the negative binomial on both
// sides of the switch from its summed terms to the incomplete beta form, and the points where the
// library gives up, which give no value rather than its failure value taken for a probability.
#include "kelvor/fit/fit_library.h"
#include "stats/term_logs.h"
#include "testsupport/reference_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace kelvor {
namespace {

using namespace fit_library;

// The incomplete beta function and the summed terms carry the log-gammas' relative 1e-9 or so,
// and for large shapes the rounding of those log-gammas, about 1e-16·s·ln s for a shape sum s;
// the gamma function keeps a relative 3e-7 of its smaller tail (near the mean of a mean of 1e4 its
// series left 6e-6, a wrong fifth decimal, and at 1e12 it gave up).
constexpr double kBetaRelative = 1e-8;
constexpr double kBetaAbsolute = 1e-10;
constexpr double kLogGammaRounding = 1e-16;
constexpr double kGammaRelative = 3e-7;

double BetaTolerance(double shapeSum, double value) {
    return kBetaAbsolute + kBetaRelative * value + kLogGammaRounding * shapeSum * std::log(shapeSum);
}

TEST(FitLibrary, DistributionFunctionsAgreeWithROrGiveNothingWhereTheLibraryGivesUp) {
    for (const testsupport::ReferenceRow &row : testsupport::ReadReferenceTable("goodness_of_fit_functions.csv")) {
        const std::string f = row.Text("f");
        const double x = row.Number("x"), a = row.Number("a"), b = row.Number("b"), want = row.Number("value");
        SCOPED_TRACE(f + " at " + row.Text("x") + " with " + row.Text("a") + ", " + row.Text("b"));
        std::optional<double> got;
        double tolerance = 0.0;
        if (f == "negbin") {
            got = NegBinomialBelow(x, a, b);
            tolerance = BetaTolerance(a + x + 1.0, want);
        }
        if (f == "binomial") {
            got = BinomialBelow(x, a, b);
            tolerance = BetaTolerance(a + 1.0, want);
        }
        if (f == "poisson") {
            got = PoissonBelow(x, a);
            tolerance = kGammaRelative * std::min(want, 1.0 - want);
        }
        if (row.Number("limit") != 0 && !got) continue;
        ASSERT_TRUE(got.has_value());
        EXPECT_NEAR(*got, want, tolerance);
    }
}

// Sanity check: where the sum hands over to the incomplete beta form, the two differ by the
// probability of the first value the sum leaves out.
TEST(FitLibrary, NegativeBinomialSumMeetsItsBetaForm) {
    for (double r : {0.3, 5.0, 50.0}) {
        for (double p : {3e-5, 0.005, 0.5}) {
            const std::optional<double> summed = NegBinomialBelow(kMostSummedNegBinTerms, r, p);
            const std::optional<double> next = NegBinomialBelow(kMostSummedNegBinTerms + 1.0, r, p);
            ASSERT_TRUE(summed && next) << r << " " << p;
            const double step = std::exp(stats::NegBinomialLogTerm(r, p)(kMostSummedNegBinTerms + 1.0));
            EXPECT_NEAR(*summed + step, *next, kBetaAbsolute + kBetaRelative * *next) << r << " " << p;
        }
    }
}

}  // namespace
}  // namespace kelvor
