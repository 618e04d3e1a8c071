// The nine fits against R (tools/refdata/goodness_of_fit.R), with the fits' own estimators: the
// estimates, the expected counts, the degrees of freedom, the statistic, p, power, the
// non-centrality and w of every row, each within what the library's distribution functions allow.
#include "kelvor/fit/gof.h"
#include "kelvor/fit/gof_letters.h"
#include "testsupport/reference_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

namespace kelvor {
namespace {

// How far each fit's distribution function may be from R's: the uniform and exponential forms are
// exact to rounding; probnorm is a rational approximation good to 1e-7; the gamma function's
// series and fraction stop at a relative 3e-7 (near the mean of a shape a the series leaves about
// 1e-7·sqrt(a)); the incomplete beta function and the summed terms carry the log-gammas' 1e-9.
constexpr double kExactF = 1e-13;
constexpr double kNormalF = 1e-7;
constexpr double kGammaF = 1e-6;
constexpr double kBetaF = 1e-9;
constexpr double kPoissonFPerRootShape = 2e-7;
// The relative rounding of the estimates, formed from sums of at most ten products.
constexpr double kEstimates = 1e-12;
// The p-value's own error (probchi) and the power's (its quantile to 1e-6 and ncchi).
constexpr double kPValue = 5e-7;
constexpr double kPower = 5e-6;

std::vector<double> Numbers(const std::string &text) {
    std::vector<double> v;
    std::istringstream in(text);
    for (double x; in >> x;) v.push_back(x);
    return v;
}

double FTolerance(int type, const std::vector<double> &x) {
    switch (type) {
    case kNormalFit: return kNormalF;
    case kGammaFit: return kGammaF;
    case kBinomialFit:
    case kNegBinFit: return kBetaF;
    case kPoissonFit: return kPoissonFPerRootShape * std::sqrt(x.back() + 1.0);
    default: return kExactF;
    }
}

struct Row {
    int type;
    std::vector<double> x, observed, typed;
    double alpha;
};

// The letter of the row's type, fitted on `data`'s arrays, and its estimates in R's order.
template <class Letter>
std::vector<double> FitWith(const Row &row, std::vector<double> &expected, std::unique_ptr<gof> &out) {
    auto letter = std::make_unique<Letter>(static_cast<std::int16_t>(row.type),
                                           row.typed.empty() ? 0 : 1,
                                           static_cast<double>(row.x.size()),
                                           row.alpha,
                                           row.observed.data(),
                                           expected.data(),
                                           row.x.data(),
                                           0);
    letter->fit();
    std::vector<double> estimates;
    if constexpr (!std::is_same_v<Letter, RAWgof>) estimates = {letter->moments().mean, letter->moments().sd};
    if constexpr (std::is_same_v<Letter, NORMALgof>)
        estimates.insert(estimates.end(), {letter->moments().mean, letter->moments().sd});
    if constexpr (std::is_same_v<Letter, CONT_UNIFORMgof>)
        estimates.insert(estimates.end(), {letter->a(), letter->b()});
    if constexpr (std::is_same_v<Letter, EXPONgof>) estimates.push_back(letter->theta());
    if constexpr (std::is_same_v<Letter, GAMMAgof>)
        estimates.insert(estimates.end(), {letter->shape(), letter->scale()});
    if constexpr (std::is_same_v<Letter, BINOMIALgof>) estimates.insert(estimates.end(), {letter->n(), letter->p()});
    if constexpr (std::is_same_v<Letter, DISC_UNIFORMgof>)
        estimates.insert(estimates.end(), {row.x.front(), row.x.back()});
    if constexpr (std::is_same_v<Letter, POISSONgof>) estimates.push_back(letter->rate());
    if constexpr (std::is_same_v<Letter, NEG_BINgof>)
        estimates.insert(estimates.end(), {letter->r(), letter->e(), letter->p()});
    out = std::move(letter);
    return estimates;
}

std::vector<double> Fit(const Row &row, std::vector<double> &expected, std::unique_ptr<gof> &out) {
    switch (row.type) {
    case kRawFit: return FitWith<RAWgof>(row, expected, out);
    case kNormalFit: return FitWith<NORMALgof>(row, expected, out);
    case kContUniformFit: return FitWith<CONT_UNIFORMgof>(row, expected, out);
    case kExponFit: return FitWith<EXPONgof>(row, expected, out);
    case kGammaFit: return FitWith<GAMMAgof>(row, expected, out);
    case kBinomialFit: return FitWith<BINOMIALgof>(row, expected, out);
    case kDiscUniformFit: return FitWith<DISC_UNIFORMgof>(row, expected, out);
    case kPoissonFit: return FitWith<POISSONgof>(row, expected, out);
    default: return FitWith<NEG_BINgof>(row, expected, out);
    }
}

TEST(GofReference, EveryFitAgreesWithR) {
    const auto table = testsupport::ReadReferenceTable("goodness_of_fit.csv");
    for (const testsupport::ReferenceRow &ref : table) {
        const Row row{static_cast<int>(ref.Number("fit")),
                      Numbers(ref.Text("bins")),
                      Numbers(ref.Text("observed")),
                      Numbers(ref.Text("typed")),
                      ref.Number("alpha")};
        SCOPED_TRACE("fit " + ref.Text("fit") + " bins " + ref.Text("bins") + " counts " + ref.Text("observed") +
                     (row.typed.empty() ? "" : " typed " + ref.Text("typed")));
        const std::size_t k = row.x.size();
        std::vector<double> expected = row.typed.empty() ? std::vector<double>(k, 0.0) : row.typed;
        std::unique_ptr<gof> fit;
        const std::vector<double> estimates = Fit(row, expected, fit);
        ASSERT_EQ(fit->err(), 0);

        const std::vector<double> wantEstimates = Numbers(ref.Text("estimates"));
        ASSERT_EQ(estimates.size(), wantEstimates.size());
        for (std::size_t i = 0; i < estimates.size(); ++i)
            EXPECT_NEAR(estimates[i], wantEstimates[i], kEstimates * std::fabs(wantEstimates[i])) << "estimate " << i;

        // Each count is N times the difference of two distribution function values.
        const std::vector<double> wantFitted = Numbers(ref.Text("expected"));
        const double N = fit->samplesize();
        const double countTolerance = 2.0 * N * FTolerance(row.type, row.x) + 1e-12 * N;
        const double *fitted = row.typed.empty() ? fit->expected() : fit->theo();
        ASSERT_EQ(wantFitted.size(), k);
        for (std::size_t i = 0; i < k; ++i) EXPECT_NEAR(fitted[i], wantFitted[i], countTolerance) << "bin " << i;
        if (!row.typed.empty()) {
            EXPECT_EQ(expected, row.typed);
        }

        // The statistic moves by |1 - O²/E²| for each unit an expected count moves.
        const double *E = fit->expected();
        double statisticTolerance = 1e-12 * ref.Number("chisq");
        for (std::size_t i = 0; i < k; ++i)
            statisticTolerance += std::fabs(1.0 - row.observed[i] * row.observed[i] / (E[i] * E[i])) *
                                  (row.typed.empty() ? countTolerance : 0.0);
        const double lambdaTolerance = row.typed.empty() ? statisticTolerance : 1e-6 * ref.Number("lambda");
        EXPECT_EQ(fit->df(), ref.Number("df"));
        EXPECT_NEAR(fit->chisq(), ref.Number("chisq"), statisticTolerance);
        EXPECT_NEAR(fit->lambda(), ref.Number("lambda"), lambdaTolerance);
        // A density of chi-square is at most 1/2.
        EXPECT_NEAR(fit->pval(), ref.Number("p"), kPValue + statisticTolerance / 2.0);
        EXPECT_NEAR(fit->power(), ref.Number("power"), kPower + lambdaTolerance / 2.0);
        const double w = std::sqrt(fit->lambda() / N);
        EXPECT_NEAR(w, ref.Number("w"), 1e-12 + lambdaTolerance / (2.0 * std::sqrt(N * fit->lambda() + 1e-300)));
    }
}

}  // namespace
}  // namespace kelvor
