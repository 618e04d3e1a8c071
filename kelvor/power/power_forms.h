#pragma once
// The four t and z power dialogs of the Power menu, each as its data.
#include "kelvor/power/power_form.h"

namespace kelvor::forms {

extern const PowerForm kTwoSampleTPower;  // 1900, PVpowerDlg
extern const PowerForm kOneSampleTPower;  // 2000, PVpowert1Dlg
extern const PowerForm kOneSampleZPower;  // 2100, PVpower1zDlg
extern const PowerForm kTwoSampleZPower;  // 2200, PVpower2zDlg

}  // namespace kelvor::forms
