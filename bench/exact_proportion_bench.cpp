// A whole press of the exact test for one proportion on plain field texts, at n 1e3, 1e5 and the
// largest n it takes, 1e7, with x a little below n p0 (two-sided, p-value mode and UMPU mode).
// R's binom.test on the same inputs, which gives the p-value and the limits only, takes about
// 0.2 ms, 6 ms and 550 ms (its two-sided p-value sums every term beyond the mean).
#include <benchmark/benchmark.h>

#include "kelvor/fields/text_fields.h"
#include "kelvor/tests/test_forms.h"

#include <cmath>
#include <set>
#include <string>

namespace {

void Press(benchmark::State &state, bool umpu) {
    const double n = static_cast<double>(state.range(0));
    const kelvor::FieldTexts typed = {{101, std::to_string(std::llround(0.29 * n))},
                                      {102, std::to_string(std::llround(n))},
                                      {103, "0.3"},
                                      {104, "0.31"},
                                      {105, "0.05"},
                                      {106, "Two"}};
    for (auto _ : state) {
        kelvor::TextFields fields(typed, umpu ? std::set<int>{141} : std::set<int>{});
        kelvor::forms::kExactOneProportion.press(fields);
        benchmark::DoNotOptimize(fields.TextOf(138));
    }
}

void PValueMode(benchmark::State &state) { Press(state, false); }
void UmpuMode(benchmark::State &state) { Press(state, true); }

BENCHMARK(PValueMode)->Arg(1000)->Arg(100000)->Arg(10000000)->Unit(benchmark::kMillisecond);
BENCHMARK(UmpuMode)->Arg(1000)->Arg(100000)->Arg(10000000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
