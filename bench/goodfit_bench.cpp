// The longest presses the goodness-of-fit dialog accepts, on plain field texts: ten negative
// binomial bins each summed term by term up to the largest value summed so, the same bins past it
// (the incomplete beta form), and Poisson and binomial fits whose bins lie near 1e9, where the
// gamma series and the incomplete beta fraction take their longest runs.
#include <benchmark/benchmark.h>

#include "kelvor/fields/text_fields.h"
#include "kelvor/fit/fit_library.h"
#include "kelvor/fit/goodfit_form.h"

#include <string>

namespace {

using namespace kelvor::goodfit;
using kelvor::FieldTexts;

// Ten bins: the given values and counts, fitted as `fit`.
FieldTexts Typed(const char *fit, const std::string (&x)[kColumns], const char *const (&counts)[kColumns]) {
    FieldTexts typed{{kBinCount, "10"}, {kFitTo, fit}, {kAlpha, "0.2"}};
    for (int i = 0; i < kColumns; ++i) {
        typed[kBinIds[i]] = x[i];
        typed[kObservedIds[i]] = counts[i];
    }
    return typed;
}

void Press(benchmark::State &state, const FieldTexts &typed) {
    for (auto _ : state) {
        kelvor::TextFields fields(typed);
        RunGoodfit(fields);
        benchmark::DoNotOptimize(fields.TextOf(kChiSq));
    }
}

const char *const kCounts[kColumns] = {"1", "50", "60", "70", "80", "80", "70", "60", "50", "1"};

// Bin values spread evenly up to `top`.
void Spread(double top, std::string (&x)[kColumns]) {
    for (int i = 0; i < kColumns; ++i) x[i] = std::to_string(static_cast<long long>(top * (i + 1) / kColumns));
}

void NegBinSummed(benchmark::State &state) {
    std::string x[kColumns];
    Spread(kelvor::fit_library::kMostSummedNegBinTerms, x);
    Press(state, Typed("Neg Bin", x, kCounts));
}
BENCHMARK(NegBinSummed)->Unit(benchmark::kMillisecond);

void NegBinBetaForm(benchmark::State &state) {
    std::string x[kColumns];
    Spread(999999990, x);
    Press(state, Typed("Neg Bin", x, kCounts));
}
BENCHMARK(NegBinBetaForm)->Unit(benchmark::kMillisecond);

// Large counts, so the mean (from which bin 0 is left out) stays among the bins.
const char *const kLargeCounts[kColumns] = {
    "1", "500000", "600000", "700000", "800000", "800000", "700000", "600000", "500000", "1"};

// Nine-digit bin values about a standard deviation apart round the fitted mean: the gamma series
// and the incomplete beta fraction at shapes near 1e9, where they run longest.
void NearABillion(const char *fit, double first, const char *last, benchmark::State &state) {
    std::string x[kColumns];
    for (int i = 0; i < kColumns; ++i) x[i] = std::to_string(static_cast<long long>(first) + 20000 * i);
    x[kColumns - 1] = last;
    Press(state, Typed(fit, x, kLargeCounts));
}

void PoissonNearABillion(benchmark::State &state) { NearABillion("Poisson", 999800000, "999990000", state); }
BENCHMARK(PoissonNearABillion)->Unit(benchmark::kMillisecond);

// n = 999999999, p near 1/2.
void BinomialNearABillion(benchmark::State &state) { NearABillion("Binom", 499900000, "999999999", state); }
BENCHMARK(BinomialNearABillion)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
