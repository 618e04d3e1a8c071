#pragma once
// The results of the two normal quantile dialogs, which show a bound instead of a number
// when the probability lies within 1e-6 of 0 or 1.

#include <string>

namespace kelvor {

// The standard normal quantile of p (0 <= p <= 1): "<=-5.0", ">=5.0", or z at width 7, 4 decimals.
std::string StandardNormalQuantileText(double p);

// The quantile x = mean + sd * z: x at width 7, 3 decimals, or the bound "<=" / ">=" with x at
// width 8, 4 decimals.
std::string NormalQuantileText(double p, double mean, double sd);

// A bound's text as the dialog's 40-byte buffer holds it: sign and x in fixed notation, or, when
// that text would not fit (huge x), sign and x in exponent form.
std::string BoundText(const char *sign, double x);

}  // namespace kelvor
