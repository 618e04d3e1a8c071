#include "kelvor/power/rank_sum_draws.h"

#include "kelvor/fields/step_counter.h"
#include "platform/system/crt_random.h"
#include "stats/rank_sum.h"

#include <cstddef>

namespace kelvor::rank_sum_power {

void cumprobs(std::span<float> p) {
    if (p.empty()) return;
    float sum = 0.0f;
    for (std::size_t i = 0; i + 1 < p.size(); ++i) {
        sum += p[i];
        p[i] = sum;
    }
    p.back() = 1.0f;
}

std::optional<int> drawcategory(Fields &fields, std::span<const float> cum) {
    if (!fields.Step(steps::RankSumDraws())) return std::nullopt;
    const float u = static_cast<float>(platform::crt_rand() / static_cast<double>(platform::kCrtRandMax));
    // The running sums before the last rise, so the first category at or above u is the number of
    // them below u; counted without a branch per category, as the draws make those unforeseeable.
    const std::size_t last = cum.size() - 1;
    std::size_t below = 0;
    for (std::size_t i = 0; i < last; ++i) below += cum[i] < u;
    return static_cast<int>(below);
}

std::optional<double> simtable(Fields &fields,
                               two_by_k::Rows &table,
                               std::span<const float> refcum,
                               std::span<const float> altcum,
                               int nref,
                               int nalt) {
    table = {};
    for (int i = 0; i < nref; ++i) {
        const std::optional<int> category = drawcategory(fields, refcum);
        if (!category) return std::nullopt;
        table.reference[*category] += 1.0f;
    }
    for (int i = 0; i < nalt; ++i) {
        const std::optional<int> category = drawcategory(fields, altcum);
        if (!category) return std::nullopt;
        table.alternative[*category] += 1.0f;
    }
    const int k = static_cast<int>(refcum.size());
    return stats::ranksumz(table.Reference(k), table.Alternative(k));
}

}  // namespace kelvor::rank_sum_power
