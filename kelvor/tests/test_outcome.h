#pragma once
// What the z and t tests show beside their statistic: the p-value and the power of the test at
// the observed statistic, and how a test dialog writes its numbers.
#include "kelvor/fields/fields.h"
#include "kelvor/fields/inputs.h"
#include "kelvor/fields/sides.h"

#include <cmath>
#include <optional>
#include <span>

namespace kelvor {

// The decimals p-values and powers are brought to before they are shown.
inline constexpr int kPValueDecimals = 4;
inline constexpr int kNormalPowerDecimals = 3;
inline constexpr int kTPowerDecimals = 4;

// x brought to `decimals` decimals, halves upward.
double RoundTo(double x, int decimals);

// Nothing where the library could not give one; both already rounded.
struct TestOutcome {
    std::optional<double> p;
    std::optional<double> power;
};

// The z test of statistic z: p from the standard normal, the critical value from the normal
// quantile of alpha (halved for two sides), the power against a shift of z.
TestOutcome NormalTestAt(double z, double alpha, Sides sides);

// The t test of statistic t with df degrees of freedom: p from the t distribution, the critical
// value from its quantile, the power from the non-central t with non-centrality t.
TestOutcome TTestAt(double t, double df, double alpha, Sides sides);

// The p-value of statistic s whose distribution function is `below`, brought to 4 decimals.
template <typename Below>
std::optional<double> PValueOf(Below below, double s, Sides sides) {
    const std::optional<double> f = below(sides == Sides::Two ? -std::fabs(s) : s);
    if (!f) return std::nullopt;
    const double p = sides == Sides::Left ? *f : sides == Sides::Right ? 1.0 - *f : 2.0 * *f;
    return RoundTo(p, kPValueDecimals);
}

// x in its result field when it is a finite number, else "Error".
void ShowNumber(Fields &fields, const NumberResult &result, std::optional<double> x);

}  // namespace kelvor
