// The counting routines against R (tools/refdata/stats_terms.R), and the cases R cannot show:
// impossible draws, the two ways of counting a hypergeometric probability, the digits log1p keeps.
#include "stats/hypergeometric.h"
#include "stats/lnchoose.h"
#include "stats/term_logs.h"
#include "testsupport/reference_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace stats {
namespace {

// Each log-gamma is good to about 2e-10; its rounding grows like 1e-16·a·ln a.
constexpr double kLogGammaError = 2e-10;
constexpr double kRoundingPerLogGamma = 4e-16;
constexpr int kLogGammasPerTerm = 9;

// How far a log (or the relative error of a probability) may stray when its largest argument is a.
double Tolerance(double a) {
    const double size = a > 1.0 ? a * std::log(a) : 1.0;
    return kLogGammasPerTerm * (kLogGammaError + kRoundingPerLogGamma * size);
}

TEST(Terms, AgreeWithR) {
    double worst = 0.0;
    std::string worstRow;
    for (const testsupport::ReferenceRow &row : testsupport::ReadReferenceTable("stats_terms.csv")) {
        SCOPED_TRACE(row.Describe());
        const std::string kind = row.Text("kind");
        const double a1 = row.Number("a1"), a2 = row.Number("a2");
        // Only the routines of three or more arguments fill the later columns.
        auto a3 = [&row] { return row.Number("a3"); };
        const double want = row.Number("value");
        double got = 0.0, largest = 0.0, error = 0.0;
        if (kind == "lnchoose") {
            got = lnchoose(a1, a2);
            largest = a1;
            error = std::fabs(got - want);
        } else if (kind == "hyperprob") {
            got = hyperprob(a1, a2, a3(), row.Number("a4"));
            largest = row.Number("a4");
            error = std::fabs(got - want) / std::max(want, 1e-300);
            if (want == 0.0) error = std::fabs(got);
        } else if (kind == "hypertable") {
            got = hyperprob(a1, a2, a3(), row.Number("a4"), row.Number("a5"));
            largest = a2 + a3();
            error = std::fabs(got - want) / want;
        } else if (kind == "lnbinomprob") {
            got = lnbinomprob(a1, a2, a3());
            largest = a2;
            error = std::fabs(got - want);
        } else if (kind == "negbinom") {
            got = NegBinomialLogTerm(a2, a3())(a1);
            largest = a1 + a2;
            error = std::fabs(got - want);
        } else {
            FAIL() << "unknown routine " << kind;
        }
        EXPECT_LE(error, Tolerance(largest)) << "got " << got << ", R " << want;
        if (error > worst) {
            worst = error;
            worstRow = row.Describe();
        }
    }
    RecordProperty("worst", worstRow);
}

// Counts the sample cannot hold are impossible events.
TEST(Hyperprob, ImpossibleDrawsAreZero) {
    struct Case {
        double x, n, K, M;
    };
    const Case impossible[] = {
        {3, 3, 2, 5},    // more defectives than the population holds
        {0, 3, 3, 4},    // too few: only one good item to draw
        {-1, 2, 2, 4},   // below 0
        {4, 3, 4, 10},   // more than the sample
        {2, 2, 1, 1e7},  // x > K with a large population
    };
    for (const Case &c : impossible) EXPECT_EQ(hyperprob(c.x, c.n, c.K, c.M), 0.0) << c.x << " " << c.n << " " << c.K;
    // The table form: the first row total stands for the defectives, the first column for the sample.
    EXPECT_EQ(hyperprob(5, 4, 4, 6, 2), 0.0);  // n11 above its row total
    EXPECT_EQ(hyperprob(0, 4, 2, 5, 1), 0.0);  // the second row cannot take the whole first column
}

TEST(Hyperprob, TheTableIsTheDrawOfItsFirstColumn) {
    struct Table {
        double r1, r2, c1, c2;
    };
    const Table tables[] = {{4, 4, 4, 4}, {10, 7, 3, 14}, {30, 70, 40, 60}, {1, 0, 1, 0}, {0, 9, 5, 4}};
    for (const Table &t : tables) {
        const double lo = std::max(0.0, t.c1 - t.r2), hi = std::min(t.c1, t.r1);
        double total = 0.0;
        for (double x = lo; x <= hi; x += 1.0) {
            const double table = hyperprob(x, t.r1, t.r2, t.c1, t.c2);
            EXPECT_EQ(table, hyperprob(x, t.c1, t.r1, t.r1 + t.r2)) << x;
            total += table;
        }
        EXPECT_NEAR(total, 1.0, 1e-9) << t.r1 << " " << t.r2 << " " << t.c1;
    }
}

// 1 − p rounds away every digit of a p below 1e-16; log1p keeps them: n·ln(1 − p) at n 1e8,
// p 1e-17 is −1e-9, where the rounded 1 − p would give 0.
TEST(Lnbinomprob, KeepsTheDigitsOfATinyFailureShare) {
    EXPECT_NEAR(lnbinomprob(0, 1e8, 1e-17), -1e-9, 1e-15);
    EXPECT_NEAR(lnbinomprob(1e8, 1e8, 1.0 - 1e-9), 1e8 * std::log1p(-1e-9), 1e-6);
}

}  // namespace
}  // namespace stats
