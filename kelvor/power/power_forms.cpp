#include "kelvor/power/power_forms.h"

#include "ormund.h"

namespace kelvor::forms {

using namespace power_ids;

namespace {

constexpr unsigned long kTPowerHelp = 1022;
constexpr unsigned long kZPowerHelp = 1014;

constexpr const char *kTFailure = "ERR: range";
constexpr const char *kZFailure = "Overflow";

constexpr ControlObject Edit(int id) { return {ObjectKind::Edit, id}; }
constexpr ControlObject Radio(int id) { return {ObjectKind::RadioButton, id}; }

// The edits first, then the radio buttons, the sides from 2-sided back to Left.
constexpr std::array<ControlObject, kPowerControlCount> kEditsFirst = {
    Edit(kAlpha),
    Edit(kPower),
    Edit(kN),
    Edit(kStdDev),
    Edit(kDifference),
    Radio(kTwoSided),
    Radio(kRight),
    Radio(kLeft),
    Radio(kSolveN),
    Radio(kSolvePower),
};

}  // namespace

const PowerForm kTwoSampleTPower = {1900, 2.0, Power_t, Nsamps_t, kTFailure, kTPowerHelp, kEditsFirst};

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
     Edit(kAlpha),
     Edit(kPower),
     Edit(kN),
     Edit(kStdDev),
     Edit(kDifference)},
};

const PowerForm kOneSampleZPower = {2100, 1.0, Power_z, Nsamps_z, kZFailure, kZPowerHelp, kEditsFirst};

const PowerForm kTwoSampleZPower = {2200, 2.0, Power_z, Nsamps_z, kZFailure, kZPowerHelp, kEditsFirst};

}  // namespace kelvor::forms
