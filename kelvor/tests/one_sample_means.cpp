// The one-sample z and t tests of a mean against a constant, from the sample's mean, standard
// deviation and size: the statistic, its standard error, the p-value, the power at the observed
// statistic and the difference of the mean from the constant.
#include "kelvor/fields/inputs.h"
#include "kelvor/tests/test_forms.h"
#include "kelvor/tests/test_outcome.h"
#include "kelvor/tests/test_rules.h"

#include <cmath>

namespace kelvor::forms {
namespace {

// Both forms below use these ids, so the templates 2400 and 2500 have to number their controls
// alike.
enum Id {
    kMean = 101,
    kStd = 102,
    kSize = 103,
    kConstant = 104,
    kAlpha = 105,
    kSides = 106,
    kStatistic = 107,
    kStdError = 108,
    kPower = 109,
    kPValue = 110,
    kGo = 112,
    kDelta = 113,
    kHelp = 114,
};

constexpr unsigned long kHelpContext = 1016;

// Follows the order of kInputs, since Press picks the values by these indexes; kValues, last,
// gives their number.
enum Value { vMean, vStd, vSize, vConstant, vAlpha, kValues };

// The mean and the constant may be any number, negative ones included; the other three have to
// pass a rule.
const NumberInput kInputs[] = {
    Free(kMean, 0.0),
    Ruled(kStd, 0.0, kStdRule),
    Ruled(kSize, 0.0, kSampleSizeRule),
    Free(kConstant, 0.0),
    Ruled(kAlpha, 0.0, kAlphaRule),
};

constexpr NumberResult kStatisticResult{kStatistic, 8, 4};
constexpr NumberResult kStdErrorResult{kStdError, 8, 4};
constexpr NumberResult kPowerResult{kPower, 5, 4};
constexpr NumberResult kPValueResult{kPValue, 5, 4};
constexpr NumberResult kDeltaResult{kDelta, 8, 4};
constexpr NumberResult kRefusedResults[] = {kPValueResult, kPowerResult};

constexpr ControlObject kControls[] = {
    {ObjectKind::Edit, kMean},
    {ObjectKind::Edit, kStd},
    {ObjectKind::Edit, kSize},
    {ObjectKind::Edit, kConstant},
    {ObjectKind::Edit, kAlpha},
    {ObjectKind::ComboBox, kSides},
    {ObjectKind::Edit, kStatistic},
    {ObjectKind::Edit, kStdError},
    {ObjectKind::Edit, kPValue},
    {ObjectKind::Edit, kPower},
    {ObjectKind::Edit, kDelta},
};

// The constant and alpha start with usable texts, while the sample's own figures have to be typed
// before a press can succeed.
void SetUp(Fields &fields) {
    fields.SetItems(kSides, kSidesItems, 0);
    for (int id : {kMean, kStd, kSize}) fields.SetText(id, "");
    fields.SetText(kConstant, "0.0");
    fields.SetText(kAlpha, "0.05");
    for (int id : {kStatistic, kStdError, kPower, kPValue, kDelta}) fields.SetText(id, "");
}

enum class Distribution { Normal, T };

// A refused input leaves the statistic, its standard error and the difference as they were.
void Press(Fields &fields, Distribution distribution) {
    double v[kValues] = {};
    const int errors = ReadInputs(fields, kInputs, v);
    const Sides sides = ReadSides(fields, kSides);
    // Leaving here keeps refused values out of the division and the root below.
    if (errors != 0) {
        WriteEach(fields, kRefusedResults, "Error");
        return;
    }
    // A mean of 5.5 against 5 with a standard deviation of 2 and a size of 16 gives se 0.5, d 0.5
    // and s 1. The statistic is positive when the mean lies above the constant.
    const double se = v[vStd] / std::sqrt(v[vSize]);
    const double d = v[vMean] - v[vConstant];
    const double s = d / se;
    // The distribution changes the p-value and the power alone; s, se and d are the same in both
    // tests. The t test has n - 1 degrees of freedom, 15 for a size of 16.
    const TestOutcome outcome = distribution == Distribution::Normal ? NormalTestAt(s, v[vAlpha], sides)
                                                                     : TTestAt(s, v[vSize] - 1.0, v[vAlpha], sides);
    ShowNumber(fields, kStatisticResult, s);
    ShowNumber(fields, kStdErrorResult, se);
    ShowNumber(fields, kPowerResult, outcome.power);
    ShowNumber(fields, kPValueResult, outcome.p);
    ShowNumber(fields, kDeltaResult, d);
}

}  // namespace

const TestForm kOneSampleZ = {
    .templateId = 2400,
    .commands = {kGo, kHelp, kHelpContext},
    .controls = kControls,
    .inputs = kInputs,
    .setUp = SetUp,
    .press = [](Fields &fields) { Press(fields, Distribution::Normal); },
};

// Differs from the z form in its template and in the distribution its press passes on; a change to
// the shared tables or to SetUp reaches both dialogs.
const TestForm kOneSampleT = {
    .templateId = 2500,
    .commands = {kGo, kHelp, kHelpContext},
    .controls = kControls,
    .inputs = kInputs,
    .setUp = SetUp,
    .press = [](Fields &fields) { Press(fields, Distribution::T); },
};

}  // namespace kelvor::forms
