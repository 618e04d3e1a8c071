#include "kelvor/tests/pumped_binomial.h"

#include "kelvor/fields/step_counter.h"
#include "stats/term_logs.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kelvor {
namespace {

// The rest of a tail is dropped once it is below this share of the sum: far below the last digit
// of a double, so the sum is the one all terms would give.
constexpr long double kNegligible = 0x1p-64L;
// p is kept within the doubles strictly between 0 and 1.
constexpr double kLowestP = std::numeric_limits<double>::denorm_min();
constexpr double kHighestP = 1.0 - std::numeric_limits<double>::epsilon() / 2.0;

double WithinUnit(long double sum) { return static_cast<double>(std::clamp(sum, 0.0L, 1.0L)); }

}  // namespace

double PumpedBinomial::binpdf(double i, double p) {
    if (stopped_) return 0.0;
    if (!fields_.Step(steps::BinomialTerms())) {
        stopped_ = true;
        return 0.0;
    }
    if (i < 0.0 || i > n_) return 0.0;
    return std::exp(stats::lnbinomprob(i, n_, std::clamp(p, kLowestP, kHighestP)));
}

double PumpedBinomial::Mode(double p) const { return std::min(std::floor((n_ + 1.0) * p), n_); }

long double PumpedBinomial::SumAway(double first, int direction, double p) {
    p = std::clamp(p, kLowestP, kHighestP);
    const double odds = p / (1.0 - p);
    long double sum = 0.0L;
    for (double i = first; i >= 0.0 && i <= n_ && !stopped_; i += direction) {
        const double term = binpdf(i, p);
        sum += term;
        const double next = direction > 0 ? (n_ - i) / (i + 1.0) * odds : i / (n_ - i + 1.0) / odds;
        if (next < 1.0 && term * next / (1.0 - next) <= sum * kNegligible) break;
    }
    return sum;
}

double PumpedBinomial::lefttail(double x, double p) {
    if (x < 0.0) return 0.0;
    if (x >= n_) return 1.0;
    if (x <= Mode(p)) return WithinUnit(SumAway(x, -1, p));
    return WithinUnit(1.0L - SumAway(x + 1.0, +1, p));
}

double PumpedBinomial::righttail(double x, double p) {
    if (x > n_) return 0.0;
    if (x <= 0.0) return 1.0;
    if (x > Mode(p)) return WithinUnit(SumAway(x, +1, p));
    return WithinUnit(1.0L - SumAway(x - 1.0, -1, p));
}

}  // namespace kelvor
