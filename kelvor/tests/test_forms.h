#pragma once
// The dialogs of the menu Tests as their data.
#include "kelvor/tests/test_form.h"

namespace kelvor::forms {

extern const TestForm kOneSampleZ;      // 2400, PVztest1_dlgDlg
extern const TestForm kOneSampleT;      // 2500, PVttest1_dlgDlg
extern const TestForm kTwoSampleT;      // 2600, PVttest_dlgDlg
extern const TestForm kTwoSampleZ;      // 2700, PVztest_dlgDlg
extern const TestForm kTwoProportions;  // 4200, PVptest_dlgDlg
extern const TestForm kOneProportion;   // 4300, PVptest1_dlgDlg

extern const TestForm kExactOneProportion;  // 4100, PVexactp1_dlgDlg

}  // namespace kelvor::forms
