#pragma once
// The field rules the test dialogs share, with the texts they write into a field that breaks them.
#include "kelvor/fields/rules.h"

namespace kelvor {

inline constexpr Range kWholeAboveOne = Range::Above(1.0).AndWhole();
inline constexpr Range kWholeFromOne = Range::AtLeast(1.0).AndWhole();
inline constexpr Range kOpenDifference = Range::Open(-1.0, 1.0);

inline constexpr Rule kStdRule{kPositive, "Std>0"};
inline constexpr Rule kSampleSizeRule{kWholeAboveOne, "N>1"};
inline constexpr Rule kAlphaRule{kUnitOpen, "0<a<1"};
inline constexpr Rule kProportionRule{kUnitOpen, "0<p<1"};

}  // namespace kelvor
