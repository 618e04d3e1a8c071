#pragma once
// The rules of the cells of the contingency tables: a count is a whole number, none negative, of
// at most kMaxCellCount.
#include "kelvor/fields/rules.h"

#include <limits>

namespace kelvor {

// Every count of nine digits: the sums of Fisher's test stay short (some 1e5 terms at most) and
// exact in their steps, and an r x c table's statistic stays where the library answers for it.
inline constexpr double kMaxCellCount = 1e9;

inline constexpr Range kCount = Range::AtLeast(0.0).AndWhole();
// The bound alone: a negative count is the count rule's to refuse.
inline constexpr Range kWithinCellBound = Range::Closed(-std::numeric_limits<double>::max(), kMaxCellCount);

}  // namespace kelvor
