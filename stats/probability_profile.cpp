#include "stats/probability_profile.h"

#include <cmath>

namespace stats {

template <typename Real>
int checkprofile(std::span<const Real> p) {
    int faults = 0;
    Real sum = 0;
    // Written so that an entry or a sum that is not a number is a fault.
    for (const Real entry : p) {
        if (!(entry >= Real(0) && entry <= Real(1))) ++faults;
        sum += entry;
    }
    if (!(static_cast<double>(std::fabs(sum - Real(1))) <= kProfileSumTolerance)) ++faults;
    return faults;
}

template int checkprofile<float>(std::span<const float> p);
template int checkprofile<double>(std::span<const double> p);

}  // namespace stats
