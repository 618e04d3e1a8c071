#include "group_size_search.h"

#include <cmath>

#include "ormund.h"

namespace fennick {

FDistribution ormundF() { return {&ncfinv, &ncf}; }

SearchResult searchn(float a,
                     float ncpUnit,
                     float alpha,
                     float beta,
                     const std::function<void(const SearchStep &)> &onStep,
                     const std::function<void()> &poll,
                     FDistribution f) {
    const float df1 = a - 1.0f;
    const float p = 1.0f - alpha;
    float n = 1.0f;
    float cur = 1.1f;  // above any beta, so at least one step is taken
    int steps = 0;
    // Without an effect the type II error is p at every n.
    const bool noeffect = ncpUnit == 0.0f;
    if (noeffect && beta < p) return {SearchEnd::NoEffect, n, cur};
    // A NaN from the library is no answer: it keeps the search going like a failure does.
    while (!(cur <= beta)) {
        if (n >= static_cast<float>(kMaxGroupSize)) return {SearchEnd::Bound, n, cur};
        n = n + 1.0f;
        const float df2 = a * (n - 1.0f);
        const float lambda = ncpUnit * n;
        const float phi = std::sqrt(lambda / a);
        const float crit = static_cast<float>(f.quantile(p, df1, df2, 0.0));
        cur = static_cast<float>(f.cdf(crit, df1, df2, lambda));
        onStep({n, df2, cur, phi, 1.0f - cur});
        if (++steps % 3 == 0) poll();
        if (noeffect && !(cur <= beta)) return {SearchEnd::NoEffect, n, cur};
    }
    return {SearchEnd::Reached, n, cur};
}

}  // namespace fennick
