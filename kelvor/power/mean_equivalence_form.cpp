#include "kelvor/power/mean_equivalence_form.h"

#include "kelvor/fields/inputs.h"
#include "kelvor/power/equivalence.h"

#include <cmath>
#include <iterator>

namespace kelvor {

using namespace equivalence_ids;
using namespace mean_equivalence_ids;

namespace {

// An unreadable field keeps "Error" and its default, which its rule accepts.
const NumberInput kRuledInputs[] = {
    Ruled(kRange, 1.0, {kPositive, "A > 0"}),
    Ruled(kStdDev, 1.0, {kPositive, "std > 0"}),
    Ruled(kLevel, 0.95, {kUnitOpen, "0<Level<1"}),
    Ruled(kCoverage, 0.90, {kUnitOpen, "0<Beta<1"}),
};

constexpr int kOneGroup = 1;
constexpr int kTwoGroups = 2;

// A mean that cannot be read shows "Err" and counts as 0.
int ReadMean(Fields &fields, int id, double &mean) {
    if (fields.ReadEditDouble(id, mean) == 0) return 0;
    fields.SetText(id, "Err");
    mean = 0.0;
    return 1;
}

}  // namespace

void SetupMeanEquivalence(Fields &fields) {
    fields.SetText(kRange, "1.0");
    fields.SetText(kStdDev, "1.0");
    fields.SetText(kLevel, "0.95");
    fields.SetText(kCoverage, "0.90");
    fields.SetText(kStandardMean, "0");
    fields.SetText(kTestMean, "0");
    fields.SetItems(kGroups, {"Two", "One"}, 0);
    SetupTypeList(fields);
    fields.SetText(kN, " ");
    fields.SetText(kStatus, kEnterData);
}

void RunMeanEquivalence(Fields &fields) {
    double values[std::size(kRuledInputs)];
    int errors = ReadInputs(fields, kRuledInputs, values);
    const double a = values[0], sd = values[1], level = values[2], coverage = values[3];

    const ListChoice groupChoices[] = {{'O', kOneGroup}};
    const int groups = fields.ReadChoice(kGroups, groupChoices, kTwoGroups, "Two");
    const EquivalenceType type = ReadType(fields);

    double ms = 0.0, mt = 0.0;
    errors += ReadMean(fields, kStandardMean, ms);
    errors += ReadMean(fields, kTestMean, mt);
    // One group has no test mean; a test mean that could not be read still counts.
    if (groups == kOneGroup) {
        fields.SetText(kTestMean, "0");
        mt = 0.0;
    }

    // The difference is taken one-sided: only a standard above the test uses up the range.
    const double d = a - (ms - mt);
    const RangeLeft left = RangeLeftOf(d);
    if (left != RangeLeft::Some) ++errors;
    if (errors != 0) {
        fields.SetText(kStatus, ErrorStatus(left, "ms-mt"));
        fields.SetText(kN, "Error");
        return;
    }

    const double z = QuantileSum(type, level, coverage, ms - mt);
    ShowSampleSize(fields, std::ceil(groups * std::pow(z * sd / d, 2.0)));
    fields.SetText(kStatus, "Enter more data");
}

}  // namespace kelvor
