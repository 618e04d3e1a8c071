// The one-sample z test of a proportion p against p0, from the observed proportion and the
// sample size: the statistic with its standard error under H0, the p-value, the power against
// the alternative p1, the difference (corrected when asked) and the confidence limits of p.
#include "kelvor/fields/inputs.h"
#include "kelvor/tests/continuity.h"
#include "kelvor/tests/library_calls.h"
#include "kelvor/tests/proportion_limits.h"
#include "kelvor/tests/test_forms.h"
#include "kelvor/tests/test_outcome.h"
#include "kelvor/tests/test_rules.h"

#include <cmath>

namespace kelvor::forms {
namespace {

// The press tests address these controls by number, so a renumbering here has to be repeated
// there.
enum Id {
    kP = 101,
    kSize = 102,
    kP0 = 103,
    kP1 = 104,
    kAlpha = 105,
    kSides = 106,
    kStdError = 108,
    kPower = 109,
    kPValue = 110,
    kGo = 112,
    kHelp = 114,
    kLower = 136,
    kUpper = 137,
    kStatus = 138,
    kStatistic = 139,
    kCorrection = 141,
    kDelta = 162,
};

constexpr unsigned long kHelpContext = 1015;

// The expected counts below which the normal approximation is doubtful.
constexpr double kLeastExpected = 5.0;
constexpr const char *kSmallCounts =
    "Either n*p0 < 5 or n*(1-p0) < 5, so test assumptions may not be satisfied. You may wish to use the exact test.";
constexpr const char *kNoLimit = "------";

// Indexes into the values read, in the order of kInputs: a new input goes into both at the same
// place. kValues stays last, as it sizes the array in Press.
enum Value { vP, vSize, vP0, vP1, vAlpha, kValues };

// The second argument is the value an empty field starts from. An empty p0 keeps 0.5, which passes
// its rule, so the field shows "Error"; an empty p keeps 0, which breaks its rule, so the rule's
// own text is shown. Both count as errors.
const NumberInput kInputs[] = {
    Ruled(kP, 0.0, kProportionRule),
    Ruled(kSize, 0.0, {kWholeFromOne, "N>=1"}),
    Ruled(kP0, 0.5, {kUnitOpen, "0<p0<1"}),
    Ruled(kP1, 0.5, {kUnitOpen, "0<p1<1"}),
    Ruled(kAlpha, 0.0, kAlphaRule),
};

// Width, then decimals. The width is a minimum: 1.4142 is padded to "  1.4142" in a width of 8,
// while 0.1573 takes six characters in a width of 5.
constexpr NumberResult kStatisticResult{kStatistic, 8, 4};
constexpr NumberResult kStdErrorResult{kStdError, 8, 4};
constexpr NumberResult kPowerResult{kPower, 5, 4};
constexpr NumberResult kPValueResult{kPValue, 5, 4};
constexpr NumberResult kDeltaResult{kDelta, 8, 4};
constexpr NumberResult kLowerResult{kLower, 5, 4};
constexpr NumberResult kUpperResult{kUpper, 5, 4};
constexpr NumberResult kRefusedResults[] = {kPValueResult, kPowerResult};

constexpr ControlObject kControls[] = {
    {ObjectKind::Edit, kP},
    {ObjectKind::Edit, kSize},
    {ObjectKind::Edit, kP0},
    {ObjectKind::Edit, kP1},
    {ObjectKind::Edit, kAlpha},
    {ObjectKind::ComboBox, kSides},
    {ObjectKind::CheckBox, kCorrection},
    {ObjectKind::Edit, kStdError},
    {ObjectKind::Edit, kPValue},
    {ObjectKind::Edit, kPower},
    {ObjectKind::Edit, kDelta},
    {ObjectKind::Edit, kLower},
    {ObjectKind::Edit, kUpper},
    {ObjectKind::Edit, kStatus},
    {ObjectKind::Edit, kStatistic},
};

void SetUp(Fields &fields) {
    fields.SetItems(kSides, kSidesItems, 0);
    fields.SetText(kP, "");
    fields.SetText(kSize, "");
    fields.SetText(kP0, "0.5");
    fields.SetText(kP1, "0.5");
    fields.SetText(kAlpha, "0.05");
    for (int id : {kStdError, kPower, kPValue, kDelta, kLower, kUpper, kStatus, kStatistic}) fields.SetText(id, "");
}

// The power at p1 of the test of p0: the correction does not enter it.
std::optional<double> PowerAt(double p0, double p1, double n, double crit, Sides sides) {
    // The critical points lie crit standard errors under p0 from p0; r turns them into standard
    // errors under p1. For p0 0.5, p1 0.6, n 50 and crit 1.96, r is 1.0206 and a is -1.4434, so
    // the two-sided power is 1 - P(Z <= 0.557) + P(Z <= -3.444), about 0.289.
    const double r = std::sqrt(p0 * (1.0 - p0) / (p1 * (1.0 - p1)));
    const double a = (p0 - p1) / std::sqrt(p1 * (1.0 - p1) / n);
    const std::optional<double> below = NormalBelow(a - crit * r);
    const std::optional<double> above = NormalBelow(a + crit * r);
    // Stays empty when a tail that the chosen side needs could not be computed; a one-sided power
    // does not depend on the other tail.
    std::optional<double> power;
    if (sides == Sides::Left && below) power = *below;
    if (sides == Sides::Right && above) power = 1.0 - *above;
    if (sides == Sides::Two && below && above) power = 1.0 - *above + *below;
    if (!power) return std::nullopt;
    return RoundTo(*power, kNormalPowerDecimals);
}

// A refused input leaves every field but the p-value and the power as it was.
void Press(Fields &fields) {
    double v[kValues] = {};
    const int errors = ReadInputs(fields, kInputs, v);
    // Read before the errors are judged, so a sides text that is not recognised is written back as
    // "Two" even when the press is refused.
    const Sides sides = ReadSides(fields, kSides);
    const bool corrected = fields.IsChecked(kCorrection);
    if (errors != 0) {
        WriteEach(fields, kRefusedResults, "Error");
        return;
    }
    const double p = v[vP], n = v[vSize], p0 = v[vP0];
    // With p0 0.5, n 8 expects 4 successes and warns; an expected count of exactly 5 does not. The
    // status is written either way, so an earlier warning does not outlast its cause.
    const bool small = n * p0 < kLeastExpected || n * (1.0 - p0) < kLeastExpected;
    fields.SetText(kStatus, small ? kSmallCounts : "");

    const double se0 = std::sqrt(p0 * (1.0 - p0) / n);
    // For p 0.6, p0 0.5 and n 50 the correction is 0.01 and d becomes 0.09. A difference smaller
    // than the correction is left as it is: 0.003 at n 100 stays 0.003.
    const double d = CorrectTowardZero(p - p0, corrected ? 0.5 / n : 0.0).d;
    const double z = d / se0;
    // The lower-tail point, -1.96 for a two-sided alpha of 0.05, so it is negated wherever an
    // upper point is wanted.
    const std::optional<double> quantile = NormalQuantile(v[vAlpha] / TailsOf(sides));
    ShowNumber(fields, kStatisticResult, z);
    ShowNumber(fields, kStdErrorResult, se0);
    ShowNumber(fields, kPowerResult, quantile ? PowerAt(p0, v[vP1], n, -*quantile, sides) : std::nullopt);
    ShowNumber(fields, kPValueResult, PValueOf(NormalBelow, z, sides));
    ShowNumber(fields, kDeltaResult, d);
    // Without the quantile there are no limits, but the statistic, its standard error, the p-value
    // and the difference do not need it and are already shown.
    if (!quantile) {
        fields.SetText(kLower, "Error");
        fields.SetText(kUpper, "Error");
        return;
    }
    // Takes the observed p, not the corrected difference: the correction enters the limits through
    // its own flag, and p0 does not enter them.
    const ProportionLimits limits = LimitsOfProportion(p, n, -*quantile, corrected);
    if (sides == Sides::Right)
        fields.SetText(kLower, kNoLimit);
    else
        ShowNumber(fields, kLowerResult, limits.lower);
    if (sides == Sides::Left)
        fields.SetText(kUpper, kNoLimit);
    else
        ShowNumber(fields, kUpperResult, limits.upper);
}

}  // namespace

const TestForm kOneProportion = {
    .templateId = 4300,
    .commands = {kGo, kHelp, kHelpContext},
    .controls = kControls,
    .inputs = kInputs,
    .setUp = SetUp,
    .press = Press,
};

}  // namespace kelvor::forms
