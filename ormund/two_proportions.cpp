// Sample size and power for comparing two proportions with a two-sided, continuity-corrected test.
#include "two_proportions.h"

#include <cmath>

#include "internal.h"
#include "ormund.h"

namespace ormund {

double continuityCorrectedSize(double nbase, double d) {
    // No uncorrected size left (the two z terms cancel): the correction tends to 1/d.
    if (d * nbase == 0.0) return 1.0 / d;
    const double r = std::sqrt(1.0 + 4.0 / (d * nbase));
    return nbase * (1.0 + r) * (1.0 + r) / 4.0;
}

}  // namespace ormund

double getN(double alpha, double power, double p1, double p2) {
    ormund::ErrorState &state = ormund::errorState();
    if (p1 == p2) return state.lastn;
    const double za = probnormi(1.0 - alpha / 2.0);
    const double zb = probnormi(1.0 - power);
    const double pbar = (p1 + p2) / 2.0;
    const double root =
        (za * std::sqrt(2.0 * pbar * (1.0 - pbar)) - zb * std::sqrt(p1 * (1.0 - p1) + p2 * (1.0 - p2))) / (p2 - p1);
    const double n = ormund::continuityCorrectedSize(root * root, std::fabs(p2 - p1));
    state.lastn = std::floor(n + 0.5);
    return state.lastn;
}

double getPower(double alpha, double n, double p1, double p2) {
    const double z = probnormi(1.0 - alpha / 2.0);
    const double pbar = (p1 + p2) / 2.0;
    const double d = std::fabs(p1 - p2);
    double pw;
    if (p1 == p2 || n - 2.0 / d <= 0.0) {
        pw = alpha;  // no effect, or too few for the continuity correction
    } else {
        const double m = n - 2.0 / d;
        const double excess = z * std::sqrt(2.0 * pbar * (1.0 - pbar)) - std::sqrt(m) * d;
        const double sd = std::sqrt(p1 * (1.0 - p1) + p2 * (1.0 - p2));
        if (sd == 0.0) {
            // {p1, p2} = {0, 1}: no spread, so the statistic is infinite; the limit of 1 - Phi.
            pw = excess < 0.0 ? 1.0 : excess > 0.0 ? 0.0 : 0.5;
        } else {
            pw = 1.0 - probnorm(excess / sd);
        }
    }
    return std::floor(10000.0 * pw + 0.5) / 10000.0;
}
