// The Wilcoxon rank-sum test of a 2xk table: the rows typed as counts, or as probability profiles
// with the size of each sample, and the tie-corrected standardised rank sum of the reference row
// with its normal p-value. A positive statistic puts the reference sample in the higher
// categories; the left-sided p-value is the lower tail.
#include "kelvor/fields/inputs.h"
#include "kelvor/fields/two_by_k_table.h"
#include "kelvor/tests/test_forms.h"
#include "kelvor/tests/test_outcome.h"
#include "ormund.h"
#include "stats/probability_profile.h"
#include "stats/rank_sum.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace kelvor::forms {
namespace {

using namespace two_by_k;

enum Id {
    kReferenceN = 121,
    kAlternativeN = 122,
    kCategories = 123,
    kSides = 124,
    kValues = 125,
    kGo = 126,
    kHelp = 128,
    kStatistic = 129,
    kPValue = 130,
    kStatus = 131,
};

constexpr unsigned long kHelpContext = 1020;

// What the rows hold, read by the first letter of the list's text; anything else is taken as
// probabilities and written back in lower case.
enum Values { kProbabilities = 0, kCounts = 1 };
constexpr ListChoice kValueChoices[] = {{'N', kCounts}};
const std::vector<std::string> kValueItems = {"Probs", "n's"};

// k, then the sample sizes of the rows: any positive number, whole or not, although the text
// reads "n>1".
constexpr Rule kSizeRule{kPositive, "n>1"};
const NumberInput kInputs[] = {
    Ruled(kCategories, 0.0, kCategoriesRule), Ruled(kReferenceN, 0.0, kSizeRule), Ruled(kAlternativeN, 0.0, kSizeRule)};
const std::span<const NumberInput> kCategoriesInput(kInputs, 1);
const std::span<const NumberInput> kSizes(kInputs + 1, 2);

constexpr NumberResult kStatisticResult{kStatistic, 8, 3};
constexpr NumberResult kPValueResult{kPValue, 5, 4};
constexpr NumberResult kTotalResults[] = {{kReferenceN, 6, 0}, {kAlternativeN, 6, 0}};

// The edits of both rows, both N's and k; the two lists; the statistic, the p-value, the status.
constexpr auto kControls = [] {
    std::array<ControlObject, 28> controls{};
    std::size_t n = 0;
    for (int id = 101; id <= kCategories; ++id) controls[n++] = {ObjectKind::Edit, id};
    controls[n++] = {ObjectKind::ComboBox, kSides};
    controls[n++] = {ObjectKind::ComboBox, kValues};
    for (int id : {kStatistic, kPValue, kStatus}) controls[n++] = {ObjectKind::Edit, id};
    return controls;
}();

void SetUp(Fields &fields) {
    fields.SetItems(kSides, kSidesItems, 0);
    fields.SetItems(kValues, kValueItems, 0);
}

// Probabilities: each row a profile, scaled by its sample size into counts (not rounded).
int ScaleProfiles(Fields &fields, int k, Rows &rows) {
    double n[2] = {};
    int errors = ReadInputs(fields, kSizes, n);
    for (std::span<const float> row : {rows.Reference(k), rows.Alternative(k)}) {
        if (stats::checkprofile<float>(row) != 0) {
            ++errors;
            fields.SetText(kStatus, kProfileFault);
        }
    }
    for (int i = 0; i < k; ++i) {
        rows.reference[i] = static_cast<float>(rows.reference[i] * n[0]);
        rows.alternative[i] = static_cast<float>(rows.alternative[i] * n[1]);
    }
    return errors;
}

// Counts: used as typed, negative or fractional; each row's total must be positive and is shown
// in its N field.
int ShowTotals(Fields &fields, int k, const Rows &rows) {
    const std::span<const float> row[2] = {rows.Reference(k), rows.Alternative(k)};
    int errors = 0;
    for (int r = 0; r < 2; ++r) {
        double total = 0.0;
        for (const float count : row[r]) total += count;
        if (!(total > 0.0)) {
            fields.SetText(kStatus, "Row totals must be >= 0");
            ++errors;
        } else {
            ShowNumber(fields, kTotalResults[r], total);
        }
    }
    return errors;
}

double PValue(double z, Sides sides) {
    switch (sides) {
    case Sides::Left: return probnorm(z);
    case Sides::Right: return 1.0 - probnorm(z);
    case Sides::Two: break;
    }
    return 2.0 * probnorm(-std::fabs(z));
}

// A refused input leaves the statistic, the p-value and the status as they were.
void Press(Fields &fields) {
    double k = 0.0;
    int errors = ReadInputs(fields, kCategoriesInput, std::span(&k, 1));
    const Sides sides = ReadSides(fields, kSides);
    const int values = fields.ReadChoice(kValues, kValueChoices, kProbabilities, "probs");
    if (errors != 0) return;  // the rows are read only under a good k
    const int categories = static_cast<int>(k);
    Rows rows;
    errors += ReadRows(fields, categories, rows);
    errors += values == kCounts ? ShowTotals(fields, categories, rows) : ScaleProfiles(fields, categories, rows);
    if (errors != 0) return;
    const double z = stats::ranksumz(rows.Reference(categories), rows.Alternative(categories));
    ShowNumber(fields, kStatisticResult, z);
    ShowNumber(fields, kPValueResult, PValue(z, sides));
    fields.SetText(kStatus, "Ready for the next table");
}

}  // namespace

const TestForm kRankSum2xk = {
    .templateId = 3400,
    .commands = {kGo, kHelp, kHelpContext},
    .controls = kControls,
    .inputs = kInputs,
    .setUp = SetUp,
    .press = Press,
};

}  // namespace kelvor::forms
