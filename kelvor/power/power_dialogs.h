#pragma once
// The power and sample-size dialog classes of the Power menu.
#include "kelvor/power/power_dialog.h"
#include "kelvor/power/power_forms.h"
#include "kelvor/power/pvmarrickp1p2dlg.h"
#include "kelvor/power/pvwestmeandlg.h"
#include "kelvor/power/pvwestpropdlg.h"
#include "kelvor/power/pvwilcoxpdlg.h"

namespace kelvor {

using PVpowerDlg = PowerDialogOf<forms::kTwoSampleTPower>;
using PVpowert1Dlg = PowerDialogOf<forms::kOneSampleTPower>;
using PVpower1zDlg = PowerDialogOf<forms::kOneSampleZPower>;
using PVpower2zDlg = PowerDialogOf<forms::kTwoSampleZPower>;

}  // namespace kelvor
