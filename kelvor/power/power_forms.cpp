/*
 * Holds the constant data that sets the four t and z power dialogs apart, so that one routine,
 * RunPowerForm, can serve a press in each. The initializers are positional, in PowerForm's member
 * order.
 */
#include "kelvor/power/power_forms.h"

#include "kelvor/power/power_reads.h"
#include "ormund.h"

namespace kelvor::forms {

using namespace power_ids;
using power::NumberEdit;

namespace {

constexpr unsigned long kTPowerHelp = 1022;
constexpr unsigned long kZPowerHelp = 1014;

// Shown in the result field when the library refuses the inputs, such as a power of 1 in dialog
// 1900.
constexpr const char *kTFailure = "ERR: range";
constexpr const char *kZFailure = "Overflow";

constexpr ControlObject Radio(int id) { return {ObjectKind::RadioButton, id}; }

// The edits first, then the radio buttons, the sides from 2-sided back to Left.
constexpr std::array<ControlObject, kPowerControlCount> kEditsFirst = {
    NumberEdit(kAlpha),
    NumberEdit(kPower),
    NumberEdit(kN),
    NumberEdit(kStdDev),
    NumberEdit(kDifference),
    Radio(kTwoSided),
    Radio(kRight),
    Radio(kLeft),
    Radio(kSolveN),
    Radio(kSolvePower),
};

}  // namespace

const PowerForm kTwoSampleTPower = {1900, 2.0, Power_t, Nsamps_t, kTFailure, kTPowerHelp, kEditsFirst};

// Radio buttons come first here, with Left before Right and Power before N, unlike kEditsFirst. A
// dropped entry would still compile, leaving a default control last.
const PowerForm kOneSampleTPower = {
    2000,
    1.0,
    Power_t,
    Nsamps_t,
    kTFailure,
    kTPowerHelp,
    {Radio(kTwoSided),
     Radio(kLeft),
     Radio(kRight),
     Radio(kSolvePower),
     Radio(kSolveN),
     NumberEdit(kAlpha),
     NumberEdit(kPower),
     NumberEdit(kN),
     NumberEdit(kStdDev),
     NumberEdit(kDifference)},
};

const PowerForm kOneSampleZPower = {2100, 1.0, Power_z, Nsamps_z, kZFailure, kZPowerHelp, kEditsFirst};

const PowerForm kTwoSampleZPower = {2200, 2.0, Power_z, Nsamps_z, kZFailure, kZPowerHelp, kEditsFirst};

}  // namespace kelvor::forms
