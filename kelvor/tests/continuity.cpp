/*
 * Shrinks a difference toward zero by the correction, never letting it change sign.
 */
#include "kelvor/tests/continuity.h"

#include <cmath>

namespace kelvor {

Corrected CorrectTowardZero(double d, double cc) {
    const double sign = d < 0.0 ? -1.0 : 1.0;
    if (std::fabs(d) < cc) cc = 0.0;
    return {sign * (std::fabs(d) - cc), cc};
}

}  // namespace kelvor
