// Latency of the continuous distribution dialogs' computations at the extreme inputs their
// fields accept, in a process that runs the GUI toolkit as the calculator does. Prints the
// slowest call of each dialog's function after the runs.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "kelvor/distributions/continuous_forms.h"
#include "kelvor/distributions/continuous_press_inputs.h"
#include "kelvor/fields/number_texts.h"
#include "platform/system/numeric_locale.h"

namespace {

using kelvor::ContinuousForm;
using kelvor::FormValues;

// The library function behind each dialog's result.
const std::map<int, const char *> kFunctionOf = {
    {100, "Probnorm"}, {2900, "Probnorm"}, {200, "probnormi"}, {300, "probnormi"}, {400, "Probt"},
    {500, "Probti"},   {600, "Nct"},       {700, "Ncti"},      {800, "Probchi"},   {900, "Probchii"},
    {1000, "Ncchi"},   {1100, "Ncchii"},   {1200, "Ncgamma"},  {1300, "Ncgammai"}, {1400, "Probf"},
    {1500, "Probfi"},  {1600, "Ncf"},      {1700, "Ncfinv"},   {1800, "Betai"},    {3500, "Ncbetainv"},
};

// Each case repeats for at least this long; a case slower than this runs once.
constexpr double kMinSecondsPerCase = 0.05;

// The returned text becomes the part of a case's name before the first slash, which is the key
// SlowestReporter groups by. Dialogs 100 and 2900 both give "Probnorm", so they compete for one
// line of the summary.
std::string FunctionOf(int templateId) {
    const auto found = kFunctionOf.find(templateId);
    return found != kFunctionOf.end() ? found->second : "template " + std::to_string(templateId);
}

struct Case {
    const ContinuousForm *form;
    FormValues values;
};

// Every extreme in every field whose rule accepts it, the other fields holding good inputs.
void RegisterCases() {
    // Index i serves both e.good and form->inputs, so the two must list a dialog's fields in the
    // same order.
    for (const kelvor::EmptyField &e : kelvor::kEmptyFields) {
        const ContinuousForm *form = kelvor::forms::FindForm(e.templateId);
        if (form == nullptr) {
            std::fprintf(stderr, "no dialog of template %d\n", e.templateId);
            std::exit(1);
        }
        for (std::size_t i = 0; i < e.good.size(); ++i) {
            for (const char *extreme : kelvor::kExtremeInputs) {
                Case c{form, {}};
                bool readable = true;
                // ParseDouble returns 0 on success. After the first failure the && stops further
                // parsing, which leaves c.values partly filled, but such a case is skipped below.
                // Only the field under test goes through Accepts; the good inputs are taken as
                // they are.
                for (std::size_t j = 0; j < e.good.size(); ++j)
                    readable = readable && kelvor::ParseDouble(j == i ? extreme : e.good[j].c_str(), c.values[j]) == 0;
                if (!readable || !form->inputs[i].Accepts(c.values[i])) continue;
                const std::string name = FunctionOf(e.templateId) + "/" + std::to_string(e.templateId) + "/field" +
                                         std::to_string(form->inputs[i].id) + "=" + extreme;
                // The lambda captures c by value because the benchmark runs after RegisterCases
                // has returned, when this loop's local is gone.
                benchmark::RegisterBenchmark(name.c_str(),
                                             [c](benchmark::State &state) {
                                                 for (auto _ : state)
                                                     benchmark::DoNotOptimize(c.form->compute(c.values));
                                             })
                    ->MinTime(kMinSecondsPerCase)
                    ->Unit(benchmark::kMillisecond);
            }
        }
    }
}

// The usual table, then the slowest case of each function.
class SlowestReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            const std::string &name = run.run_name.function_name;
            const std::string function = name.substr(0, name.find('/'));
            // The accumulated time is in seconds over all iterations, whatever unit the table
            // shows, so this is a mean per call: 0.06 s over 3 iterations gives 0.02 s, printed as
            // 20.000 ms.
            const double seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
            // A function seen for the first time gets an entry of 0 seconds, which its first
            // measurable run replaces. On a tie the earlier case stays.
            Slowest &s = slowest_[function];
            if (seconds > s.seconds) s = {seconds, name};
        }
    }

    void Finalize() override {
        // The map is ordered by function name, so its entries are copied to a vector to be sorted
        // by time, slowest first.
        std::vector<std::pair<std::string, Slowest>> sorted(slowest_.begin(), slowest_.end());
        std::sort(sorted.begin(), sorted.end(), [](const auto &a, const auto &b) {
            return a.second.seconds > b.second.seconds;
        });
        std::printf("\nSlowest call of each function:\n");
        for (const auto &[function, s] : sorted)
            std::printf("  %-10s %10.3f ms  %s\n", function.c_str(), 1e3 * s.seconds, s.name.c_str());
        ConsoleReporter::Finalize();
    }

private:
    struct Slowest {
        double seconds = 0.0;
        std::string name;
    };
    std::map<std::string, Slowest> slowest_;
};

}  // namespace

int main(int argc, char **argv) {
    // Qt picks its platform plugin while QApplication is constructed, so the variable must be set
    // before that. A value already in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // On Unix the QApplication constructor adopts the user's locale, so the number format is set
    // after it and before RegisterCases parses any text.
    platform::UseCNumberFormat();
    benchmark::Initialize(&argc, argv);
    // QApplication and Initialize have each removed the options they know from argv, so whatever
    // remains is an error.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RegisterCases();
    SlowestReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
