// The longest computations the discrete dialogs accept, on plain field texts: the multinomial
// distribution function at k 10 with counts 5 (about 1e7 terms), and the largest binomial,
// negative binomial and hypergeometric distribution functions their bounds let through. The sums
// run once each; they take from seconds to about a minute.
#include <benchmark/benchmark.h>

#include "kelvor/distributions/discrete_forms.h"
#include "kelvor/distributions/multinomial.h"
#include "kelvor/fields/text_fields.h"

namespace {

using kelvor::FieldTexts;
using kelvor::TextFields;

void Press(benchmark::State &state, const kelvor::DiscreteForm &form, const FieldTexts &typed) {
    for (auto _ : state) {
        TextFields fields(typed);
        kelvor::RunDiscreteForm(form, fields);
        benchmark::DoNotOptimize(fields.TextOf(form.distribution.id));
    }
}

void MultinomialDistributionFunction(benchmark::State &state) {
    using namespace kelvor::multinomial;
    FieldTexts typed{{kCategories, "10"}, {kFind, "DistF"}};
    for (int i = 0; i < kMaxCategories; ++i) {
        typed[kProbabilityIds[i]] = "0.1";
        typed[kCountIds[i]] = "5";
    }
    for (auto _ : state) {
        TextFields fields(typed);
        RunMultinomial(fields);
        benchmark::DoNotOptimize(fields.TextOf(kResult));
    }
}
BENCHMARK(MultinomialDistributionFunction)->Unit(benchmark::kSecond)->Iterations(1);

// n at its bound: one incomplete beta function of shapes near 5e7.
void LargestBinomial(benchmark::State &state) {
    Press(state, kelvor::forms::kBinomial, {{136, "50001000"}, {137, "1e8"}, {138, "0.5"}});
}
BENCHMARK(LargestBinomial)->Unit(benchmark::kMillisecond);

// x at its bound, with every term inside the range of a double: 1e9 terms.
void LargestNegativeBinomialSum(benchmark::State &state) {
    Press(state, kelvor::forms::kNegativeBinomial, {{136, "1e9"}, {137, "1"}, {138, "1e-9"}});
}
BENCHMARK(LargestNegativeBinomialSum)->Unit(benchmark::kSecond)->Iterations(1);

// M at its bound and the longest sum it allows: x from 0 to 5e7.
void LargestHypergeometricSum(benchmark::State &state) {
    Press(state, kelvor::forms::kHypergeometric, {{136, "5e7"}, {137, "5e7"}, {138, "5e7"}, {139, "1e8"}});
}
BENCHMARK(LargestHypergeometricSum)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
