// fennick's group-size search: one central F quantile and one non-central F per step, n from 2.
// The small-effect designs take tens of thousands of steps; the search gives up at its bound.
#include <benchmark/benchmark.h>

#include <vector>

#include "console/fennick/group_means.h"
#include "console/fennick/group_size_search.h"

namespace {

struct Design {
    float a;
    std::vector<float> means;
    float alpha;
    float beta;
};

// 3 units per group; 48175 (means 0, 0.01, 0.02); 69769 (means 0, 0.015); out of reach at the bound.
const Design kDesigns[] = {
    {3.0f, {-1.0f, -1.0f, 2.0f}, 0.05f, 0.2f},
    {3.0f, {0.0f, 0.01f, 0.02f}, 0.05f, 0.2f},
    {2.0f, {0.0f, 0.015f}, 0.05f, 0.2f},
    {2.0f, {0.0f, 0.001f}, 0.05f, 0.2f},
};

void BM_GroupSizeSearch(benchmark::State &state) {
    const Design &d = kDesigns[state.range(0)];
    const float ncp = fennick::ncpperunit(d.a, d.means, 1.0f);
    fennick::SearchResult result{};
    for (auto _ : state) {
        result = fennick::searchn(
            d.a, ncp, d.alpha, d.beta, [](const fennick::SearchStep &) {}, [] {});
        benchmark::DoNotOptimize(&result);
        benchmark::ClobberMemory();
    }
    state.counters["n"] = result.n;
}
BENCHMARK(BM_GroupSizeSearch)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
