// The randomised UMPU tests against an enumeration in R (tools/refdata/exact_proportion.R), which
// tries every pair of critical values; then the two conditions, size alpha and E[X phi] =
// alpha n p0, at every n the engine takes. Tests are compared as their rejection probability of
// every count, which a pair with a probability of 0 or 1 and its neighbour pair share.
#include "kelvor/fields/text_fields.h"
#include "kelvor/tests/exactp1.h"
#include "kelvor/tests/null_distribution.h"
#include "kelvor/tests/umpu.h"
#include "testsupport/reference_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace kelvor {
namespace {

// A count whose probability is below this has no say in either condition.
constexpr double kNegligibleMass = 1e-250;
constexpr double kPhiTolerance = 1e-6;

struct Representation {
    double c1, g1, c2, g2;
};

// The rejection probability of count i.
double Phi(const Representation &r, double i) {
    if (i < r.c1 || i > r.c2) return 1.0;
    if (r.c1 == r.c2) return r.g1 + r.g2;
    if (i == r.c1) return r.g1;
    return i == r.c2 ? r.g2 : 0.0;
}

Representation EngineTest(const NullDistribution &null, double alpha, const std::string &sides) {
    const double n = null.Trials();
    if (sides == "Left") {
        const NullDistribution::Part part = null.LeftPart(alpha);
        return {part.c, part.gamma, n, 0.0};
    }
    if (sides == "Right") {
        const NullDistribution::Part part = null.RightPart(alpha);
        return {0.0, 0.0, part.c, part.gamma};
    }
    const UmpuTest t = umputwosided(null, alpha);
    return {t.lcv, t.testa1, t.rcv, t.testa2};
}

Representation ReferenceTest(const testsupport::ReferenceRow &row) {
    return {row.Number("c1"), row.Number("g1"), row.Number("c2"), row.Number("g2")};
}

// A one-sided test's other side rejects nothing.
double PhiOneSided(const Representation &r, const std::string &sides, double i) {
    if (sides == "Left") return i < r.c1 ? 1.0 : i == r.c1 ? r.g1 : 0.0;
    if (sides == "Right") return i > r.c2 ? 1.0 : i == r.c2 ? r.g2 : 0.0;
    return Phi(r, i);
}

TEST(UmpuCritical, EachTestIsTheOneTheEnumerationFinds) {
    int twoSided = 0;
    for (const testsupport::ReferenceRow &row : testsupport::ReadReferenceTable("umpu_critical.csv")) {
        SCOPED_TRACE(row.Describe());
        const double n = row.Number("n"), p0 = row.Number("p0"), alpha = row.Number("alpha");
        const std::string sides = row.Text("sides");
        TextFields fields;
        PumpedBinomial binomial(n, fields);
        const NullDistribution null(binomial, p0);
        const Representation got = EngineTest(null, alpha, sides), want = ReferenceTest(row);
        double worst = 0.0, at = -1.0;
        for (double i = 0; i <= n; ++i) {
            if (null.Probability(i) < kNegligibleMass) continue;
            const double d = std::fabs(PhiOneSided(got, sides, i) - PhiOneSided(want, sides, i));
            if (d > worst) {
                worst = d;
                at = i;
            }
        }
        EXPECT_LE(worst, kPhiTolerance) << "at " << at << ": got c " << got.c1 << " " << got.g1 << ", " << got.c2 << " "
                                        << got.g2;
        if (sides == "Two") {
            ++twoSided;
            // The probabilities of a two-sided test lie in [0, 1], its critical values in order.
            EXPECT_TRUE(gammaok(got.g1, got.g2));
            EXPECT_LE(got.c1, got.c2);
        }
    }
    EXPECT_GT(twoSided, 2000);
}

// The size and the unbiasedness of the two-sided test over samples up to the largest, with the
// engine's own terms: both to about the digits of the log-gamma terms.
TEST(UmpuCritical, BothConditionsHoldUpToTheLargestSample) {
    const double samples[] = {1, 2, 7, 33, 250, 1001, 5e4, 1e6, kMaxTrials};
    const double hypotheses[] = {1e-20, 1e-9, 1e-4, 0.03, 0.5, 0.77, 0.9999999};
    const double levels[] = {1e-12, 1e-3, 0.05, 0.5, 0.9999999};
    for (double n : samples)
        for (double p0 : hypotheses)
            for (double alpha : levels) {
                if (n > 1e5 && alpha != 0.05) continue;  // the large tables are slow to build
                SCOPED_TRACE(::testing::Message() << "n " << n << " p0 " << p0 << " alpha " << alpha);
                TextFields fields;
                PumpedBinomial binomial(n, fields);
                const NullDistribution null(binomial, p0);
                const UmpuTest t = umputwosided(null, alpha);
                EXPECT_TRUE(gammaok(t.testa1, t.testa2));
                const Representation r{t.lcv, t.testa1, t.rcv, t.testa2};
                // Only the counts near the critical values matter; the rest are summed whole.
                const long double inner = null.MassBelow(r.c1) + null.MassAbove(r.c2);
                long double size = inner, moment = null.MomentBelow(r.c1) + null.MomentAbove(r.c2);
                for (double i = r.c1; i <= r.c2; ++i) {
                    const long double mass = Phi(r, i) * static_cast<long double>(null.Probability(i));
                    size += mass;
                    moment += i * mass;
                    if (i == r.c1 && r.c2 - r.c1 > 2) i = r.c2 - 1;  // nothing rejected in between
                }
                EXPECT_NEAR(static_cast<double>(size / alpha), 1.0, 1e-9);
                EXPECT_NEAR(static_cast<double>(moment / (alpha * n * p0)), 1.0, 1e-8);
            }
}

// The size of the non-randomised part and the power, through the engine as the dialog runs it.
TEST(UmpuCritical, TheEngineShowsTheSizeAndPowerOfTheTest) {
    int compared = 0;
    for (const testsupport::ReferenceRow &row : testsupport::ReadReferenceTable("umpu_critical.csv")) {
        const double n = row.Number("n");
        if (n > 50 && n < 1000) continue;
        SCOPED_TRACE(row.Describe());
        const std::string sides = row.Text("sides");
        const double alpha = row.Number("alpha");
        const double g1 = row.Number("g1"), g2 = row.Number("g2");
        TextFields fields;
        const std::int16_t code = sides == "Left" ? 0 : sides == "Right" ? 1 : 2;
        const exactp1 e(0, n, row.Number("p0"), row.Number("p1"), code, alpha, 1.0 - alpha, fields);
        EXPECT_NEAR(e.UMPUpower, row.Number("power"), 1e-7 * std::max(row.Number("power"), 1e-3));
        // A probability next to 0 or 1 is the neighbour pair's whole rejection in the other's terms.
        const auto edge = [](double g) { return g < 1e-6 || g > 1.0 - 1e-6; };
        if (!edge(g1) && !edge(g2)) {
            EXPECT_NEAR(e.UMPUalpha, row.Number("size_whole"), 1e-9 * alpha);
        }
        ++compared;
    }
    EXPECT_GT(compared, 3000);
}

// The cases of the fault reports, where the test fell back to one that is not the UMPU test.
TEST(UmpuCritical, TheReportedCasesGiveTheirUmpuPair) {
    struct Case {
        double n, p0, alpha;
        Representation want;
    };
    const Case cases[] = {
        {10, 0.1, 0.05, {0, 0.1088, 4, 0.9334}},
        {4, 0.005, 0.01, {0, 0.0101, 2, 0.6684}},
        {5, 0.999, 0.05, {4, 0.0462, 5, 0.0500}},
    };
    for (const Case &c : cases) {
        TextFields fields;
        PumpedBinomial binomial(c.n, fields);
        const NullDistribution null(binomial, c.p0);
        const UmpuTest t = umputwosided(null, c.alpha);
        EXPECT_EQ(t.lcv, c.want.c1) << c.n;
        EXPECT_NEAR(t.testa1, c.want.g1, 5e-5) << c.n;
        EXPECT_EQ(t.rcv, c.want.c2) << c.n;
        EXPECT_NEAR(t.testa2, c.want.g2, 5e-5) << c.n;
    }
}

}  // namespace
}  // namespace kelvor
