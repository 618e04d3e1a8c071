#include "stats/rank_sum.h"

#include <cmath>
#include <cstddef>

namespace stats {

double ranksumz(std::span<const float> reference, std::span<const float> alternative) {
    double nR = 0.0, nA = 0.0;
    double below = 0.0;  // the observations in the categories before this one
    double W = 0.0, S = 0.0;
    for (std::size_t j = 0; j < reference.size(); ++j) {
        const double r = reference[j];
        const double t = r + static_cast<double>(alternative[j]);
        nR += r;
        nA += alternative[j];
        W += r * (below + (t + 1.0) * 0.5);  // every observation of the category at its midrank
        S += t * t * t - t;
        below += t;
    }
    const double N = nR + nA;
    const double tieDivisor = N * 12.0 * (N - 1.0);
    // A total of 1 leaves the tie correction without a divisor: its variance counts as not positive.
    if (tieDivisor == 0.0) return 0.0;
    const double E = nR * (N + 1.0) / 2.0;
    const double V = nR * nA * (N + 1.0) / 12.0 - nR * nA * S / tieDivisor;
    if (std::isnan(V)) return V;  // a count that is no number, or too large for the rows
    if (!(V > 0.0)) return 0.0;
    return (W - E) / std::sqrt(V);
}

}  // namespace stats
