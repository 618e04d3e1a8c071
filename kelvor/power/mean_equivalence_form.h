#pragma once
// The sample size per group that shows the equivalence of two means (template 4400): range A,
// standard deviation, level and coverage, the two means, one or two groups, and the type.
#include "kelvor/fields/fields.h"

namespace kelvor {

namespace mean_equivalence_ids {
inline constexpr int kStdDev = 102;
inline constexpr int kLevel = 103;
inline constexpr int kCoverage = 104;
inline constexpr int kStandardMean = 105;
inline constexpr int kTestMean = 106;
inline constexpr int kGroups = 107;
}  // namespace mean_equivalence_ids

// Set-up (after the compute button is named): the inputs' defaults, the two lists, an empty n
// and "Enter Data".
void SetupMeanEquivalence(Fields &fields);

// One press of "&Go".
void RunMeanEquivalence(Fields &fields);

}  // namespace kelvor
