#pragma once
// The draws of the simulated power of the rank-sum test: random 2xK tables from two category
// profiles, drawn with the program's random generator. Every draw is a step of the run on the
// program's draw counter, so one waiting message is let through every 1000 draws.
#include "kelvor/fields/fields.h"
#include "kelvor/fields/two_by_k_table.h"

#include <optional>
#include <span>

namespace kelvor::rank_sum_power {

// The profile p[0] ... p[m] turned into its running sums in place (single precision), the last
// set to exactly 1 so that it takes whatever the rounding leaves.
void cumprobs(std::span<float> p);

// One random category: the first i with cum[i] >= u for a uniform deviate u = rand()/32767.0 in
// single precision (the last category at the latest; `cum` holds at least one). A category of
// probability 0 at the start is still drawn when u is exactly 0. Nothing when the run must stop.
std::optional<int> drawcategory(Fields &fields, std::span<const float> cum);

// One table: nref draws counted into the reference row of `table`, then nalt into the alternative
// row, over the categories of the cumulative profiles; its rank-sum statistic. Nothing when the
// run must stop.
std::optional<double> simtable(Fields &fields,
                               two_by_k::Rows &table,
                               std::span<const float> refcum,
                               std::span<const float> altcum,
                               int nref,
                               int nalt);

}  // namespace kelvor::rank_sum_power
