// The simulated power of the rank-sum test at its heaviest: ten columns of 10,000 tables at N 1000
// and 1000 over ten categories (2e8 draws), on plain field texts and through the dialog, where a
// waiting message is let through every 1000 draws; and a column of tiny tables where the interim
// display every 100 tables dominates, through the dialog. Each press runs once.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <string>

#include "kelvor/fields/text_fields.h"
#include "kelvor/power/pvwilcoxpdlg.h"
#include "kelvor/power/rank_sum_power.h"
#include "platform/dialogkit/testing/dialog_driver.h"
#include "platform/framework/deferred_delete.h"
#include "platform/system/numeric_locale.h"

namespace {

using kelvor::FieldTexts;
using namespace kelvor::rank_sum_power;

// Ten categories, the alternative shifted up; every column at the same sizes.
FieldTexts Typed(const char *nref, const char *nalt, const char *tables, int columns) {
    FieldTexts typed{{kCategories, "10"}, {kAlpha, "0.05"}};
    for (int i = 0; i < kelvor::two_by_k::kMaxCategories; ++i) {
        typed[kelvor::two_by_k::kReferenceIds[i]] = "0.1";
        typed[kelvor::two_by_k::kAlternativeIds[i]] = i < 5 ? "0.08" : "0.12";
    }
    for (int c = 0; c < columns; ++c) {
        const ColumnIds column = ColumnOf(c);
        typed[column.nref] = nref;
        typed[column.nalt] = nalt;
        typed[column.tables] = tables;
    }
    return typed;
}

void PressTexts(benchmark::State &state, const FieldTexts &typed) {
    for (auto _ : state) {
        kelvor::TextFields fields(typed);
        SetupRankSumPower(fields);
        for (const auto &[id, text] : typed) fields.SetText(id, text);
        RunRankSumPower(fields);
        benchmark::DoNotOptimize(fields.TextOf(ColumnOf(0).power));
    }
}

void PressDialog(benchmark::State &state, const FieldTexts &typed) {
    for (auto _ : state) {
        state.PauseTiming();
        auto *dialog = new kelvor::PVwilcoxpDlg(nullptr, 3300);
        dialog->Create();
        platform::DialogDriver driver(*dialog);
        for (const auto &[id, text] : typed) driver.SetText(id, QString::fromStdString(text));
        state.ResumeTiming();
        driver.Press(kGo);
        state.PauseTiming();
        benchmark::DoNotOptimize(driver.Text(ColumnOf(0).power));
        driver.Press(1);
        platform::RunDeferredDeletions();
        state.ResumeTiming();
    }
}

const FieldTexts kHeaviest = Typed("1000", "1000", "10000", kColumns);
// One column of a million tables of one observation each: 10,000 interim displays.
const FieldTexts kTinyTables = Typed("1", "1", "1000000", 1);

void HeaviestOnTexts(benchmark::State &state) { PressTexts(state, kHeaviest); }
BENCHMARK(HeaviestOnTexts)->Unit(benchmark::kSecond)->Iterations(1);

void HeaviestThroughTheDialog(benchmark::State &state) { PressDialog(state, kHeaviest); }
BENCHMARK(HeaviestThroughTheDialog)->Unit(benchmark::kSecond)->Iterations(1);

void TinyTablesOnTexts(benchmark::State &state) { PressTexts(state, kTinyTables); }
BENCHMARK(TinyTablesOnTexts)->Unit(benchmark::kMillisecond)->Iterations(1);

void TinyTablesThroughTheDialog(benchmark::State &state) { PressDialog(state, kTinyTables); }
BENCHMARK(TinyTablesThroughTheDialog)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::UseCNumberFormat();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
