// The exact tests for one binomial proportion: x successes in N trials against p0, in p-value
// mode (the test that rejects where the p-value is below alpha) or as the randomised UMPU test,
// with its critical values, actual size, power at p1 and the exact confidence limits.
#include "kelvor/fields/inputs.h"
#include "kelvor/fields/number_texts.h"
#include "kelvor/tests/exactp1.h"
#include "kelvor/fields/sides.h"
#include "kelvor/tests/test_forms.h"
#include "kelvor/tests/test_rules.h"
#include "platform/system/crt_random.h"

#include <limits>
#include <string>

namespace kelvor::forms {
namespace {

enum Id {
    kX = 101,
    kSize = 102,
    kP0 = 103,
    kP1 = 104,
    kAlpha = 105,
    kSides = 106,
    kActualAlpha = 108,
    kPower = 109,
    kPValue = 110,
    kGo = 112,
    kHelp = 114,
    kLower = 136,
    kUpper = 137,
    kStatus = 138,
    kLeftCritical = 139,
    kRightCritical = 140,
    kUmpu = 141,
    kDelta = 142,
    kLeftRejection = 143,
    kRightRejection = 144,
    kPHat = 145,
    kDecision = 162,
};

constexpr unsigned long kHelpContext = 1007;

constexpr const char *kNone = "------";
constexpr const char *kWhole = "1.0";

// Places in the array v that Press reads into. They must follow the order of kInputs, because
// ReadInputs matches values to inputs by position.
enum Value { vX, vSize, vP0, vP1, vAlpha, kValues };

constexpr Range kCount = Range::AtLeast(0.0).AndWhole();
// No lower end, so this judges size alone: an N of 0 or less passes it and is left to the other
// rule on that field.
constexpr Range kUpToMaxTrials = Range::Closed(-std::numeric_limits<double>::infinity(), kMaxTrials);

const NumberInput kInputs[] = {
    Ruled(kX, 0.0, {kCount, "x>0"}),
    Ruled(kSize, 0.0, {kWholeFromOne, "N>=1"}, {kUpToMaxTrials, "N<=1e7"}),
    Ruled(kP0, 0.5, {kUnitOpen, "0<p0<1"}),
    Ruled(kP1, 0.5, {kUnitOpen, "0<p1<1"}),
    Ruled(kAlpha, 0.05, kAlphaRule),
};

// Field, width and decimals. The width only pads: 0.25 under 5, 4 comes out as 0.2500, six
// characters.
constexpr NumberResult kPHatResult{kPHat, 5, 4};
constexpr NumberResult kDeltaResult{kDelta, 5, 4};
constexpr NumberResult kPValueResult{kPValue, 5, 4};
constexpr NumberResult kDecisionResult{kDecision, 4, 3};
constexpr NumberResult kActualAlphaResult{kActualAlpha, 5, 4};
constexpr NumberResult kPowerResult{kPower, 5, 4};
// Critical values are counts of successes, hence no decimals.
constexpr NumberResult kLeftCriticalResult{kLeftCritical, 6, 0};
constexpr NumberResult kRightCriticalResult{kRightCritical, 6, 0};
constexpr NumberResult kLeftRejectionResult{kLeftRejection, 5, 4};
constexpr NumberResult kRightRejectionResult{kRightRejection, 5, 4};
constexpr NumberResult kLowerResult{kLower, 5, 4};
constexpr NumberResult kUpperResult{kUpper, 5, 4};
// What a refused input empties.
constexpr NumberResult kResults[] = {kDecisionResult,
                                     kActualAlphaResult,
                                     kPowerResult,
                                     kPValueResult,
                                     kDeltaResult,
                                     kLowerResult,
                                     kUpperResult,
                                     kLeftCriticalResult,
                                     kRightCriticalResult,
                                     kLeftRejectionResult,
                                     kRightRejectionResult,
                                     kPHatResult};

constexpr ControlObject kControls[] = {
    {ObjectKind::Edit, kX},
    {ObjectKind::Edit, kSize},
    {ObjectKind::Edit, kP0},
    {ObjectKind::Edit, kP1},
    {ObjectKind::Edit, kAlpha},
    {ObjectKind::ComboBox, kSides},
    {ObjectKind::CheckBox, kUmpu},
    {ObjectKind::Edit, kDecision},
    {ObjectKind::Edit, kActualAlpha},
    {ObjectKind::Edit, kPValue},
    {ObjectKind::Edit, kPower},
    {ObjectKind::Edit, kDelta},
    {ObjectKind::Edit, kLower},
    {ObjectKind::Edit, kUpper},
    {ObjectKind::Edit, kStatus},
    {ObjectKind::Edit, kLeftCritical},
    {ObjectKind::Edit, kRightCritical},
    {ObjectKind::Edit, kLeftRejection},
    {ObjectKind::Edit, kRightRejection},
    {ObjectKind::Edit, kPHat},
};

// The check box keeps the template's state (off).
void SetUp(Fields &fields) {
    fields.SetItems(kSides, kSidesItems, 0);
    // x and N start empty and must be typed; p0, p1 and alpha start with values that pass their
    // rules.
    fields.SetText(kX, "");
    fields.SetText(kSize, "");
    fields.SetText(kP0, "0.5");
    fields.SetText(kP1, "0.4");
    fields.SetText(kAlpha, "0.05");
    for (const NumberResult &r : kResults) fields.SetText(r.id, "");
    fields.SetText(kStatus, "Input Data");
}

// The UMPU test's decision for x; a randomised one quotes a uniform deviate for the user to compare.
std::string ShowUmpu(Fields &fields, const exactp1 &e) {
    // umputest is the probability with which the test rejects at this x: 1 or 0 is a settled
    // decision, and a value between them appears as it is in the decision field.
    ShowResult(fields, kDecisionResult, e.umputest);
    ShowResult(fields, kActualAlphaResult, e.UMPUalpha);
    ShowResult(fields, kPowerResult, e.UMPUpower);
    // The counts at the edges of the rejection region; the probability of rejecting at each goes
    // into its own field below.
    ShowResult(fields, kLeftCriticalResult, e.lcv);
    ShowResult(fields, kRightCriticalResult, e.rcv);
    ShowResult(fields, kLeftRejectionResult, e.testa1);
    ShowResult(fields, kRightRejectionResult, e.testa2);
    ShowResult(fields, kPValueResult, e.pval);
    // 1 has to be tested first, since the next check would take it for a randomised decision.
    if (e.umputest == 1.0) return "The UMPU test decision is to reject H0. ";
    // For example, 0.37 is quoted as 0.3700 beside a deviate drawn at each press, so the same
    // input can give another status text. The form does not compare the two itself.
    if (e.umputest > 0.0)
        return "The UMPU test decision is to reject with probability " + FormatDouble(5, 4, e.umputest) +
               " since x equals a critical value. A uniform random deviate is " +
               FormatDouble(5, 4, platform::crt_uniform()) + ".";
    return "The UMPU test decision is to fail to reject H0. ";
}

// The p-value test: it rejects the counts whose p-value is below alpha, x among them or not.
std::string ShowPValueTest(Fields &fields, const exactp1 &e) {
    ShowResult(fields, kPValueResult, e.pval);
    // Strictly below: a p-value equal to alpha does not reject.
    const bool reject = e.pval < e.alpha;
    std::string status =
        reject ? "The pvalue test decision is to reject HO. " : "The pvalue test decision is to fail to reject H0. ";
    ShowResult(fields, kDecisionResult, reject ? 1.0 : 0.0);
    ShowResult(fields, kActualAlphaResult, e.PVALalpha);
    ShowResult(fields, kPowerResult, e.PVALpower);
    // A negative value stands for no critical value on the left. 0 is a real one, since x may be
    // 0.
    if (e.PVALlcv < 0.0) {
        fields.SetText(kLeftCritical, kNone);
        fields.SetText(kLeftRejection, kNone);
        status += "No left critical value gives alpha <0.05. ";
    } else {
        ShowResult(fields, kLeftCriticalResult, e.PVALlcv);
        // This test is not randomised, so a count at the critical value is rejected with
        // probability 1.
        fields.SetText(kLeftRejection, kWhole);
    }
    // The mirror of the left side: a value above n means none, while n itself is still a count
    // that x can take.
    if (e.PVALrcv > e.n) {
        fields.SetText(kRightCritical, kNone);
        fields.SetText(kRightRejection, kNone);
        status += "No right critical value gives alpha <0.05. ";
    } else {
        ShowResult(fields, kRightCriticalResult, e.PVALrcv);
        fields.SetText(kRightRejection, kWhole);
    }
    return status;
}

void Show(Fields &fields, const exactp1 &e, Sides sides, bool umpu) {
    ShowResult(fields, kPHatResult, e.phat);
    // Signed: a phat of 0.3 against a p0 of 0.5 shows as -0.2000.
    ShowResult(fields, kDeltaResult, e.phat - e.p0);
    const std::string status = umpu ? ShowUmpu(fields, e) : ShowPValueTest(fields, e);
    ShowResult(fields, kLowerResult, e.lci);
    ShowResult(fields, kUpperResult, e.uci);
    // This must follow the calls above, which write the fields of both sides whichever side is
    // tested. A one-sided test then gets dashes on the side it does not use, the confidence limit
    // included.
    if (sides == Sides::Left)
        for (int id : {kUpper, kRightCritical, kRightRejection}) fields.SetText(id, kNone);
    if (sides == Sides::Right)
        for (int id : {kLower, kLeftCritical, kLeftRejection}) fields.SetText(id, kNone);
    fields.SetText(kStatus, status + " Enter more data.");
}

// A refused field leaves the engine nothing to compute; the engine refuses x > N itself.
void Press(Fields &fields) {
    double v[kValues] = {};
    const int errors = ReadInputs(fields, kInputs, v);
    const Sides sides = ReadSides(fields, kSides);
    const bool umpu = fields.IsChecked(kUmpu);
    fields.SetText(kStatus, "Computing");
    if (errors == 0) {
        const double alpha = v[vAlpha];
        const auto code = static_cast<std::int16_t>(static_cast<int>(sides) - 1);  // the engine counts from 0
        // The constructor does the whole computation. 1 - alpha serves as the confidence
        // coefficient, so an alpha of 0.05 goes with 95% limits.
        const exactp1 e(v[vX], v[vSize], v[vP0], v[vP1], code, alpha, 1.0 - alpha, fields);
        // A stopped run has no results to show and is no input error, so it skips both endings
        // below.
        if (e.stopped) return;
        if (e.nerrors == 0) {
            Show(fields, e, sides, umpu);
            return;
        }
    }
    // Reached by a refused field and by errors the engine counted, so both end with this status.
    fields.SetText(kStatus, "There was an input error");
    // Without this the results of the press before would stand beside the error.
    WriteEach(fields, kResults, "");
}

}  // namespace

const TestForm kExactOneProportion = {
    .templateId = 4100,
    .commands = {kGo, kHelp, kHelpContext},
    .controls = kControls,
    .inputs = kInputs,
    .setUp = SetUp,
    .press = Press,
};

}  // namespace kelvor::forms
