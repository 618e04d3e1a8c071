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
extern const TestForm kRankSum2xk;      // 3400, PVwilcox2xktestDlg

// The contingency tables.
extern const TestForm kFisherExact;       // 3100, PVfetwDlg
extern const TestForm kContingencyTable;  // 4700, PVrxctableDlg

extern const TestForm kExactOneProportion;  // 4100, PVexactp1_dlgDlg

}  // namespace kelvor::forms
