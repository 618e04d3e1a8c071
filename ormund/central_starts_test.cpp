// The central gamma, beta and F distributions as their quantile searches start from them: the
// densities against R, and the searches from the estimates across the inputs users type.
#include "central_starts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ormund.h"
#include "refdata_test_support.h"
#include "root_search.h"

namespace ormund {
namespace {

using testing::loadRef;
using testing::near;

// R's densities to rounding; the slopes of their logarithms by central differences in R's log
// densities (a step of 1e-6 of the distance to the nearer edge).
TEST(CentralStarts, DensitiesAndTheirLogarithmicSlopesAgreeWithR) {
    const auto rows = loadRef("ormund_densities.csv");
    ASSERT_FALSE(rows.empty());
    for (const auto &r : rows) {
        const std::string family = r.text("family");
        const double x = r["x"], a = r["a"], b = r["b"];
        double density = 0.0, logSlope = 0.0;
        if (family == "gamma") CentralGamma(a, b).at(x, density, logSlope);
        if (family == "beta") CentralBeta(a, b).at(x, density, logSlope);
        if (family == "F") CentralF(a, b).at(x, density, logSlope);
        EXPECT_TRUE(near(density, r["density"], 0.0, 1e-10)) << r.describe();
        EXPECT_TRUE(near(logSlope, r["logslope"], 1e-7 / x, 1e-7)) << r.describe();
    }
}

double centralGamma(double x, double shape, double scale, double) { return gammp(x, shape, scale); }

// The Halley steps from each estimate close on the root within a few evaluations, where the
// classic search from its fixed start takes nine to thirteen, and both land within the accuracy.
TEST(CentralStarts, SearchesFromTheEstimatesTakeAFewEvaluations) {
    constexpr int kMostEvaluations = 5;
    const double ps[] = {0.001, 0.01, 0.1, 0.5, 0.9, 0.99};
    struct Search {
        std::string what;
        Target target;
        double estimate;
        Density density;
        double classicLow, classicHigh, xacc;
    };
    auto check = [&](Search s) {
        double x = 0.0, classic = 0.0;
        const auto status = searchFromEstimate(s.estimate, s.density, s.xacc, s.target, x);
        ASSERT_TRUE(status.has_value()) << s.what;
        ASSERT_EQ(*status, SearchStatus::Ok) << s.what;
        EXPECT_LE(s.target.evaluations(), kMostEvaluations) << s.what;
        ASSERT_EQ(bracketAndBisect(s.classicLow, s.classicHigh, s.xacc, s.target, classic), SearchStatus::Ok) << s.what;
        EXPECT_TRUE(near(x, classic, std::fmax(s.xacc * std::fmin(1.0, classic), 1e-12 * classic), 0.0)) << s.what;
    };
    for (double p : ps) {
        for (double shape : {0.5, 1.0, 2.5, 10.0, 100.0}) {
            for (double scale : {0.5, 2.0}) {
                const CentralGamma gamma(shape, scale);
                check({"gamma " + std::to_string(p) + " " + std::to_string(shape) + " " + std::to_string(scale),
                       Target(centralGamma, shape, scale, 0.0, p),
                       gamma.quantileEstimate(p),
                       densityOf(gamma),
                       1e-6,
                       1e3 * scale * shape,
                       1e-6});
            }
        }
        for (double a : {0.5, 1.0, 3.0, 10.0}) {
            for (double b : {0.5, 1.0, 3.0, 10.0}) {
                const CentralBeta beta(a, b);
                check({"beta " + std::to_string(p) + " " + std::to_string(a) + " " + std::to_string(b),
                       Target(ncbeta, a, b, 0.0, p, 1.0),
                       beta.quantileEstimate(p).x,
                       densityOf(beta),
                       1e-10,
                       0.999999999,
                       1e-5});
            }
        }
        for (double df1 : {1.0, 2.0, 5.0, 30.0}) {
            for (double df2 : {1.0, 3.0, 10.0, 50.0}) {
                const CentralF f(df1, df2);
                check({"F " + std::to_string(p) + " " + std::to_string(df1) + " " + std::to_string(df2),
                       Target(ncf, df1, df2, 0.0, p),
                       f.quantileEstimate(p),
                       densityOf(f),
                       1e-6,
                       1e3,
                       1e-5});
            }
        }
    }
}

}  // namespace
}  // namespace ormund
