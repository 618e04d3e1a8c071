#pragma once
// The Wilcoxon rank-sum statistic of a 2xk table: two samples, a reference row and an alternative
// row, counted over k ordered categories, every observation of a category tied with the others
// there. Shared by the rank-sum test and the simulation of its power.
#include <span>

namespace stats {

// The tie-corrected standardised rank sum of the reference row: (W - E)/sqrt(V), where W is the
// sum of the midranks of the reference observations, E = nR (N + 1)/2 its expectation and V its
// variance with the correction for the ties of each category; 0 when V is not positive (every
// observation in one category, an empty row) or cannot be formed (a total N of 1, possible with
// fractional counts); not a number when a count is none or infinite. Positive when the reference
// row lies in the higher categories.
//
// The rows hold the counts of the same k categories, as the dialogs keep them (in single
// precision); the statistic is formed in double, so large totals neither overflow the cube of a
// category total nor lose the digits of the difference W - E.
double ranksumz(std::span<const float> reference, std::span<const float> alternative);

}  // namespace stats
