#pragma once
// The check of a probability profile typed into a dialog: every entry a probability, and the
// entries summing to 1 within a tolerance. One rule for both number types the dialogs hold their
// profiles in; the sum is formed in that type, so a float profile can pass or fail where the same
// numbers in double do the other (0.3, 0.3, 0.401 passes in double and fails in float; 0.5, 0.499
// the reverse).
#include <span>

namespace stats {

// How far the sum of a profile may lie from 1.
inline constexpr double kProfileSumTolerance = 0.001;

// The faults of the profile: one for each entry below 0 or above 1 (0 and 1 are accepted), and
// one more when the entries, summed in order in Real, lie more than kProfileSumTolerance from 1.
template <typename Real>
int checkprofile(std::span<const Real> p);

extern template int checkprofile<float>(std::span<const float> p);
extern template int checkprofile<double>(std::span<const double> p);

}  // namespace stats
