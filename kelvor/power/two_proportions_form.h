#pragma once
// The power and sample size for comparing two proportions with a two-sided test (template 2300):
// P1, P2 and the total alpha, with N per group or the power as input and the other as result.
#include "kelvor/dialogbase/problem_dialog.h"
#include "kelvor/fields/fields.h"

namespace kelvor {

namespace proportions_ids {
inline constexpr int kP1 = 103;
inline constexpr int kP2 = 104;
inline constexpr int kAlpha = 105;  // the total type I error; the library halves it
inline constexpr int kPower = 107;  // input when solving for N, result when solving for power
inline constexpr int kN = 108;      // N per group: input when solving for power, else result
inline constexpr int kSolvePower = 109;
inline constexpr int kSolveN = 110;
inline constexpr int kGo = 111;
inline constexpr int kHelp = 106;
}  // namespace proportions_ids

inline constexpr unsigned long kTwoProportionsHelp = 1003;

// Set-up: N checked; the edits keep their template texts.
void SetupTwoProportions(Fields &fields);

// One press of "&Go".
void RunTwoProportions(Fields &fields);

}  // namespace kelvor
