/*
 * Turns an observed statistic into a p-value and a power, and writes numbers into result fields.
 * The normal and the t test take the same path and differ in their distribution functions,
 * quantile and decimals. A library call that gives nothing leaves its result empty, and ShowNumber
 * turns that into "Error".
 */
#include "kelvor/tests/test_outcome.h"

#include "kelvor/tests/library_calls.h"

#include <cmath>

namespace kelvor {
namespace {

// The power against statistic s of the test that rejects beyond `crit`, where `shifted`(x, s) is
// P(statistic < x) under the alternative; brought to `decimals` decimals.
template <typename Shifted>
std::optional<double> PowerOf(Shifted shifted, double crit, double s, Sides sides, int decimals) {
    std::optional<double> power;
    if (sides == Sides::Left) {
        power = shifted(-crit, s);
    } else if (sides == Sides::Right) {
        if (const std::optional<double> below = shifted(crit, s)) power = 1.0 - *below;
    } else {
        // The power of a two-sided test is the same for s and -s, so the absolute value serves
        // both. With crit 1.96 and s = 1 under the normal it is 1 + 0.0015 - 0.8315 = 0.170.
        const std::optional<double> lower = shifted(-crit, std::fabs(s));
        const std::optional<double> upper = shifted(crit, std::fabs(s));
        if (lower && upper) power = 1.0 + *lower - *upper;
    }
    if (!power) return std::nullopt;
    return RoundTo(*power, decimals);
}

}  // namespace

double RoundTo(double x, int decimals) {
    // For example, 0.18587 to 4 decimals becomes floor(1858.7 + 0.5) / 10000 = 0.1859.
    const double scale = std::pow(10.0, decimals);
    return std::floor(scale * x + 0.5) / scale;
}

TestOutcome NormalTestAt(double z, double alpha, Sides sides) {
    TestOutcome outcome;
    // Set before the quantile is asked for, so a failing quantile costs the power but not the
    // p-value.
    outcome.p = PValueOf(NormalBelow, z, sides);
    const std::optional<double> quantile = NormalQuantile(alpha / TailsOf(sides));
    if (!quantile) return outcome;
    const auto shifted = [](double x, double s) { return NormalBelow(x - s); };
    // The quantile of a small alpha is negative, -1.96 for 0.05 on two sides, and PowerOf expects
    // the positive critical value.
    outcome.power = PowerOf(shifted, -*quantile, z, sides, kNormalPowerDecimals);
    return outcome;
}

TestOutcome TTestAt(double t, double df, double alpha, Sides sides) {
    TestOutcome outcome;
    outcome.p = PValueOf([df](double x) { return TBelow(x, df); }, t, sides);
    const std::optional<double> quantile = TQuantile(alpha / TailsOf(sides), df);
    if (!quantile) return outcome;
    const auto shifted = [df](double x, double s) { return NoncentralTBelow(x, df, s); };
    outcome.power = PowerOf(shifted, -*quantile, t, sides, kTPowerDecimals);
    return outcome;
}

void ShowNumber(Fields &fields, const NumberResult &result, std::optional<double> x) {
    if (x && std::isfinite(*x))
        ShowResult(fields, result, *x);
    else
        fields.SetText(result.id, "Error");
}

}  // namespace kelvor
