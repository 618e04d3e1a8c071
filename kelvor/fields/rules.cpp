#include "kelvor/fields/rules.h"

#include <cmath>

namespace kelvor {

bool IsWhole(double x) { return x == std::floor(x); }

// Each comparison is false for a value that is not a number.
bool Range::Accepts(double x) const {
    const bool low = lowEnd_ == End::None || (lowEnd_ == End::Closed ? x >= low_ : x > low_);
    const bool high = highEnd_ == End::None || (highEnd_ == End::Closed ? x <= high_ : x < high_);
    return low && high && (!whole_ || IsWhole(x));
}

}  // namespace kelvor
