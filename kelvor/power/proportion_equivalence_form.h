#pragma once
// The sample size per group that shows the equivalence of two proportions (template 4500): range
// A, level and coverage, the two proportions, and the type; with a warning when the normal
// approximation may not hold at the n found.
#include "kelvor/fields/fields.h"

namespace kelvor {

namespace proportion_equivalence_ids {
inline constexpr int kStandardProp = 102;
inline constexpr int kLevel = 103;
inline constexpr int kCoverage = 104;
inline constexpr int kTestProp = 105;
}  // namespace proportion_equivalence_ids

// Set-up (after the compute button is named): the inputs' defaults, the Type list, an empty n and
// "Enter Data".
void SetupProportionEquivalence(Fields &fields);

// One press of "&Go".
void RunProportionEquivalence(Fields &fields);

}  // namespace kelvor
