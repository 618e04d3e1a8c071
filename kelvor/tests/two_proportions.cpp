// The two-sample z test of a difference of proportions p1 - p2 against a constant c, from each
// group's observed proportion and size: the statistic with the pooled standard error under H0,
// the p-value, the power against the observed difference (corrected when asked), the confidence
// limits of p1 - p2, and a status line with the warnings.
#include "kelvor/fields/inputs.h"
#include "kelvor/tests/continuity.h"
#include "kelvor/tests/library_calls.h"
#include "kelvor/tests/test_forms.h"
#include "kelvor/tests/test_outcome.h"
#include "kelvor/tests/test_rules.h"

#include <cmath>
#include <string>

namespace kelvor::forms {
namespace {

enum Id {
    kP1 = 101,
    kSize1 = 103,
    kP2 = 104,
    kSize2 = 106,
    kStatistic = 107,
    kStdError = 108,
    kPower = 109,
    kPValue = 110,
    kGo = 112,
    kConstant = 114,
    kAlpha = 116,
    kHelp = 117,
    kStatus = 136,
    kLower = 137,
    kUpper = 138,
    kDelta = 139,
    kSides = 147,
    kCorrection = 149,
};

constexpr unsigned long kHelpContext = 1023;

// The expected counts below which the normal approximation is doubtful.
constexpr double kLeastExpected = 5.0;
constexpr const char *kStatusStart = "Input more data. ";
constexpr const char *kInputError = "Input Error";
constexpr const char *kSmallCounts = "Warning: n1*p1<5 || n1*q1<5 || n2*p2<5 || n2*q2<5. ";
constexpr const char *kWeakPower = " Warning: power < alpha. ";
constexpr const char *kNoLimit = "----";

enum Value { vP1, vSize1, vP2, vSize2, vConstant, vAlpha, kValues };

const NumberInput kInputs[] = {
    Ruled(kP1, 0.0, kProportionRule),
    Ruled(kSize1, 0.0, kSampleSizeRule),
    Ruled(kP2, 0.0, kProportionRule),
    Ruled(kSize2, 0.0, kSampleSizeRule),
    Ruled(kConstant, 0.0, {kOpenDifference, "-1<c<1"}),
    Ruled(kAlpha, 0.0, kAlphaRule),
};

constexpr NumberResult kStatisticResult{kStatistic, 6, 3};
constexpr NumberResult kStdErrorResult{kStdError, 6, 4};
constexpr NumberResult kPValueResult{kPValue, 5, 4};
constexpr NumberResult kPowerResult{kPower, 5, 4};
constexpr NumberResult kDeltaResult{kDelta, 6, 3};
constexpr NumberResult kLowerResult{kLower, 6, 4};
constexpr NumberResult kUpperResult{kUpper, 6, 4};
constexpr NumberResult kRefusedResults[] = {
    kStatisticResult, kStdErrorResult, kPValueResult, kPowerResult, kLowerResult, kUpperResult, kDeltaResult};

constexpr ControlObject kControls[] = {
    {ObjectKind::Edit, kP1},
    {ObjectKind::Edit, kSize1},
    {ObjectKind::Edit, kP2},
    {ObjectKind::Edit, kSize2},
    {ObjectKind::CheckBox, kCorrection},
    {ObjectKind::Edit, kConstant},
    {ObjectKind::ComboBox, kSides},
    {ObjectKind::Edit, kAlpha},
    {ObjectKind::Edit, kStatistic},
    {ObjectKind::Edit, kStdError},
    {ObjectKind::Edit, kPValue},
    {ObjectKind::Edit, kPower},
    {ObjectKind::Edit, kStatus},
    {ObjectKind::Edit, kLower},
    {ObjectKind::Edit, kUpper},
    {ObjectKind::Edit, kDelta},
};

void SetUp(Fields &fields) {
    fields.SetItems(kSides, kSidesItems, 0);
    for (int id : {kP1, kSize1, kP2, kSize2}) fields.SetText(id, "");
    fields.SetText(kConstant, "0");
    fields.SetText(kAlpha, "0.05");
    for (int id : {kStatistic, kStdError, kPValue, kPower}) fields.SetText(id, "");
    fields.SetText(kStatus, "Input data. ");
    for (int id : {kLower, kUpper, kDelta}) fields.SetText(id, "");
}

// The power against the corrected difference d of the test that rejects beyond crit standard
// errors under H0 (se0), with the difference's own standard error se1.
std::optional<double> PowerAt(double d, double se0, double se1, double crit, Sides sides) {
    const std::optional<double> below = NormalBelow((-crit * se0 - d) / se1);
    const std::optional<double> above = NormalBelow((crit * se0 - d) / se1);
    std::optional<double> power;
    if (sides == Sides::Left && below) power = *below;
    if (sides == Sides::Right && above) power = 1.0 - *above;
    if (sides == Sides::Two && below && above) power = *below + 1.0 - *above;
    if (!power) return std::nullopt;
    return RoundTo(*power, kNormalPowerDecimals);
}

bool SmallCounts(double n, double p) { return n * p < kLeastExpected || n * (1.0 - p) < kLeastExpected; }

// A refused input empties every result; the status line says so.
void Press(Fields &fields) {
    std::string status = kStatusStart;
    double v[kValues] = {};
    const int errors = ReadInputs(fields, kInputs, v);
    const Sides sides = ReadSides(fields, kSides);
    const bool corrected = fields.IsChecked(kCorrection);
    if (errors != 0) {
        WriteEach(fields, kRefusedResults, "");
        fields.SetText(kStatus, status + kInputError);
        return;
    }
    const double p1 = v[vP1], n1 = v[vSize1], p2 = v[vP2], n2 = v[vSize2];
    const double pooled = (n1 * p1 + n2 * p2) / (n1 + n2);
    if (SmallCounts(n1, p1) || SmallCounts(n2, p2)) status += kSmallCounts;

    const double se0 = std::sqrt((1.0 / n1 + 1.0 / n2) * pooled * (1.0 - pooled));
    const double se1 = std::sqrt(p1 * (1.0 - p1) / n1 + p2 * (1.0 - p2) / n2);
    const Corrected corr = CorrectTowardZero(p1 - p2 - v[vConstant], corrected ? 0.5 * (1.0 / n1 + 1.0 / n2) : 0.0);
    const double z = corr.d / se0;
    const std::optional<double> quantile = NormalQuantile(v[vAlpha] / TailsOf(sides));
    const std::optional<double> power =
        quantile ? PowerAt(corr.d, se0, se1, -*quantile, sides) : std::optional<double>();
    if (power && *power < v[vAlpha]) status += kWeakPower;

    ShowNumber(fields, kStatisticResult, z);
    ShowNumber(fields, kStdErrorResult, se0);
    ShowNumber(fields, kPValueResult, PValueOf(NormalBelow, z, sides));
    ShowNumber(fields, kPowerResult, power);
    ShowNumber(fields, kDeltaResult, corr.d);
    // The limits are of p1 - p2: the constant does not enter them.
    const double spread = quantile ? -*quantile * se1 : NAN;
    if (sides == Sides::Right)
        fields.SetText(kLower, kNoLimit);
    else
        ShowNumber(fields, kLowerResult, (p1 - p2 - corr.cc) - spread);
    if (sides == Sides::Left)
        fields.SetText(kUpper, kNoLimit);
    else
        ShowNumber(fields, kUpperResult, (p1 - p2 + corr.cc) + spread);
    fields.SetText(kStatus, status);
}

}  // namespace

const TestForm kTwoProportions = {
    .templateId = 4200,
    .commands = {kGo, kHelp, kHelpContext},
    .controls = kControls,
    .inputs = kInputs,
    .setUp = SetUp,
    .press = Press,
};

}  // namespace kelvor::forms
