// The two-sample z and t tests of a difference of means against a constant, from each group's
// mean, standard deviation and size: the t test with equal (pooled) or unequal (Satterthwaite)
// variances and the F test of the variances beside it; the z test with the pooled standard error.
#include "kelvor/fields/inputs.h"
#include "kelvor/tests/test_forms.h"
#include "kelvor/tests/test_outcome.h"
#include "kelvor/tests/test_rules.h"
#include "kelvor/tests/variance_ratio.h"

#include <algorithm>
#include <cmath>

namespace kelvor::forms {
namespace {

// One set of ids serves both dialogs, and 117 stands twice: kF is a result field of the t form,
// kZHelp a command of the z form. This works because SetUpZ, PressZ and kZControls never touch kF,
// so an F result added to the z form would need another id.
enum Id {
    kMean1 = 101,
    kStd1 = 102,
    kSize1 = 103,
    kMean2 = 104,
    kStd2 = 105,
    kSize2 = 106,
    kStatistic = 107,
    kStdError = 108,
    kPower = 109,
    kPValue = 110,
    kGo = 112,
    kDelta = 113,
    kConstant = 114,
    kSides = 115,
    kAlpha = 116,
    kF = 117,
    kFDf1 = 118,
    kFDf2 = 119,
    kFPValue = 120,
    kVariances = 121,
    kTHelp = 122,
    kTDf = 123,
    kZHelp = 117,
};

constexpr unsigned long kHelpContext = 1024;

// Positions in the array v that ReadAll fills. The order must match the rows of kInputs, since the
// calculations pick their numbers by these names; a new input goes into both at the same place,
// before kValues, which is the array's length. The sides and the variances are choices, read apart
// from v.
enum Value { vMean1, vStd1, vSize1, vMean2, vStd2, vSize2, vConstant, vAlpha, kValues };

const NumberInput kInputs[] = {
    Free(kMean1, 0.0),
    Ruled(kStd1, 0.0, kStdRule),
    Ruled(kSize1, 0.0, kSampleSizeRule),
    Free(kMean2, 0.0),
    Ruled(kStd2, 0.0, kStdRule),
    Ruled(kSize2, 0.0, kSampleSizeRule),
    Free(kConstant, 0.0),
    Ruled(kAlpha, 0.0, kAlphaRule),
};

constexpr NumberResult kStatisticResult{kStatistic, 8, 4};
constexpr NumberResult kStdErrorResult{kStdError, 8, 4};
constexpr NumberResult kPowerResult{kPower, 5, 4};
constexpr NumberResult kPValueResult{kPValue, 5, 4};
constexpr NumberResult kDeltaResult{kDelta, 8, 4};
constexpr NumberResult kFResult{kF, 8, 4};
constexpr NumberResult kFDf1Result{kFDf1, 5, 0};
constexpr NumberResult kFDf2Result{kFDf2, 5, 0};
constexpr NumberResult kFPValueResult{kFPValue, 8, 4};
// Both formats write to the one field kTDf, and PressT picks by the variances choice: the pooled
// degrees of freedom are whole for whole sizes, Satterthwaite's seldom are.
constexpr NumberResult kEqualDfResult{kTDf, 8, 0};
constexpr NumberResult kUnequalDfResult{kTDf, 8, 1};
constexpr NumberResult kRefusedResults[] = {kPValueResult, kPowerResult};

constexpr ControlObject kZControls[] = {
    {ObjectKind::Edit, kMean1},
    {ObjectKind::Edit, kStd1},
    {ObjectKind::Edit, kSize1},
    {ObjectKind::Edit, kMean2},
    {ObjectKind::Edit, kStd2},
    {ObjectKind::Edit, kSize2},
    {ObjectKind::Edit, kConstant},
    {ObjectKind::ComboBox, kSides},
    {ObjectKind::Edit, kAlpha},
    {ObjectKind::Edit, kStatistic},
    {ObjectKind::Edit, kStdError},
    {ObjectKind::Edit, kPValue},
    {ObjectKind::Edit, kPower},
    {ObjectKind::Edit, kDelta},
};

constexpr ControlObject kTControls[] = {
    {ObjectKind::Edit, kMean1},     {ObjectKind::Edit, kStd1},
    {ObjectKind::Edit, kSize1},     {ObjectKind::Edit, kMean2},
    {ObjectKind::Edit, kStd2},      {ObjectKind::Edit, kSize2},
    {ObjectKind::Edit, kConstant},  {ObjectKind::Edit, kAlpha},
    {ObjectKind::ComboBox, kSides}, {ObjectKind::ComboBox, kVariances},
    {ObjectKind::Edit, kStatistic}, {ObjectKind::Edit, kStdError},
    {ObjectKind::Edit, kPValue},    {ObjectKind::Edit, kPower},
    {ObjectKind::Edit, kDelta},     {ObjectKind::Edit, kF},
    {ObjectKind::Edit, kFDf1},      {ObjectKind::Edit, kFDf2},
    {ObjectKind::Edit, kFPValue},   {ObjectKind::Edit, kTDf},
};

// The variances list: "u" (in lower case only) is unequal; anything else is equal, and "equal"
// is written back.
enum Variances { kEqual, kUnequal };
constexpr ListChoice kUnequalChoice[] = {{'u', kUnequal, true}};

// Touches only ids that both forms have; SetUpT clears the F and degrees-of-freedom fields itself.
// The starting constant of 0.0 makes the test one of equal means.
void SetUpCommon(Fields &fields) {
    for (int id : {kMean1, kStd1, kSize1, kMean2, kStd2, kSize2}) fields.SetText(id, "");
    for (int id : {kStatistic, kStdError, kPower, kPValue, kDelta}) fields.SetText(id, "");
    fields.SetText(kConstant, "0.0");
    fields.SetText(kAlpha, "0.05");
}

void SetUpZ(Fields &fields) {
    SetUpCommon(fields);
    fields.SetItems(kSides, kSortedSidesItems, kSortedTwo);
}

void SetUpT(Fields &fields) {
    SetUpCommon(fields);
    for (int id : {kF, kFDf1, kFDf2, kFPValue, kTDf}) fields.SetText(id, "");
    fields.SetItems(kSides, kSortedSidesItems, kSortedTwo);
    // The starting index 0 is "equal", the same choice ReadAll falls back to.
    fields.SetItems(kVariances, {"equal", "unequal"}, 0);
}

// What Pooled and Separate both return, so PressT can go on the same way after either.
struct Standardised {
    double se;
    double df;
};

// The pooled standard error of the difference, with n1 + n2 - 2 degrees of freedom.
Standardised Pooled(const double *v) {
    const double df = v[vSize1] + v[vSize2] - 2.0;
    // Each variance is weighted by its own degrees of freedom. Deviations 2 and 3 with sizes 10
    // and 12 give (9·4 + 11·9) / 20 = 6.75, and a standard error of sqrt((1/10 + 1/12)·6.75),
    // about 1.112.
    const double pooled = ((v[vSize1] - 1.0) * v[vStd1] * v[vStd1] + (v[vSize2] - 1.0) * v[vStd2] * v[vStd2]) / df;
    return {std::sqrt((1.0 / v[vSize1] + 1.0 / v[vSize2]) * pooled), df};
}

// Each group's own variance of its mean, with Satterthwaite's degrees of freedom (not rounded),
// formed on the variances over the larger one so that no square overflows.
Standardised Separate(const double *v) {
    const double g1 = v[vStd1] * v[vStd1] / v[vSize1];
    const double g2 = v[vStd2] * v[vStd2] / v[vSize2];
    const double larger = std::max(g1, g2);
    const double r1 = g1 / larger;
    const double r2 = g2 / larger;
    // Dividing by the larger variance leaves the result unchanged, as numerator and denominator
    // both scale with its square. Deviations 2 and 3 with sizes 10 and 12 give g1 = 0.4, g2 = 0.75
    // and about 19.2 degrees of freedom, against 20 when pooled.
    const double df = (r1 + r2) * (r1 + r2) / (r1 * r1 / (v[vSize1] - 1.0) + r2 * r2 / (v[vSize2] - 1.0));
    return {std::sqrt(g1 + g2), df};
}

// Reads the inputs and the sides; on a refused input "Error" into the p-value and the power.
bool ReadAll(Fields &fields, double *v, Sides &sides, int *variances) {
    const int errors = ReadInputs(fields, kInputs, std::span(v, kValues));
    // The choices are read before the errors are looked at, so they are read even when a number is
    // refused.
    sides = ReadSides(fields, kSides);
    // PressZ passes null because its form has no variances list.
    if (variances != nullptr) *variances = fields.ReadChoice(kVariances, kUnequalChoice, kEqual, "equal");
    if (errors == 0) return true;
    WriteEach(fields, kRefusedResults, "Error");
    return false;
}

void ShowTest(Fields &fields, double statistic, double se, double d, const TestOutcome &outcome) {
    ShowNumber(fields, kStatisticResult, statistic);
    ShowNumber(fields, kStdErrorResult, se);
    ShowNumber(fields, kPowerResult, outcome.power);
    ShowNumber(fields, kPValueResult, outcome.p);
    ShowNumber(fields, kDeltaResult, d);
}

void PressT(Fields &fields) {
    double v[kValues] = {};
    Sides sides = Sides::Two;
    int variances = kEqual;
    if (!ReadAll(fields, v, sides, &variances)) return;
    const Standardised st = variances == kUnequal ? Separate(v) : Pooled(v);
    // The constant is taken off here, so the statistic and the difference shown are both measured
    // from it: means 10 and 7 with constant 1 give 2.
    const double d = v[vMean1] - v[vMean2] - v[vConstant];
    const double t = d / st.se;
    ShowTest(fields, t, st.se, d, TTestAt(t, st.df, v[vAlpha], sides));
    // The F test runs under either variances choice and does not influence it. It takes
    // deviations, not variances, and puts the larger on top, so df1 may belong to group 2:
    // deviations 2 and 3 with sizes 10 and 12 give F = 2.25 with 11 and 9.
    const VarianceRatio ratio = VarianceRatioTest(v[vStd1], v[vSize1], v[vStd2], v[vSize2]);
    ShowNumber(fields, kFResult, ratio.f);
    ShowNumber(fields, kFDf1Result, ratio.df1);
    ShowNumber(fields, kFDf2Result, ratio.df2);
    ShowNumber(fields, kFPValueResult, ratio.p);
    ShowNumber(fields, variances == kUnequal ? kUnequalDfResult : kEqualDfResult, st.df);
}

void PressZ(Fields &fields) {
    double v[kValues] = {};
    Sides sides = Sides::Two;
    if (!ReadAll(fields, v, sides, nullptr)) return;
    // The pooled degrees of freedom are dropped: z equals the equal-variances t for the same
    // inputs, and only the distribution it is referred to differs.
    const double se = Pooled(v).se;
    const double d = v[vMean1] - v[vMean2] - v[vConstant];
    const double z = d / se;
    ShowTest(fields, z, se, d, NormalTestAt(z, v[vAlpha], sides));
}

}  // namespace

// The controls list has to cover the fields that SetUpT and PressT use, and the inputs must be the
// table ReadAll reads.
const TestForm kTwoSampleT = {
    .templateId = 2600,
    .commands = {kGo, kTHelp, kHelpContext},
    .controls = kTControls,
    .inputs = kInputs,
    .setUp = SetUpT,
    .press = PressT,
};

const TestForm kTwoSampleZ = {
    .templateId = 2700,
    .commands = {kGo, kZHelp, kHelpContext},
    .controls = kZControls,
    .inputs = kInputs,
    .setUp = SetUpZ,
    .press = PressZ,
};

}  // namespace kelvor::forms
