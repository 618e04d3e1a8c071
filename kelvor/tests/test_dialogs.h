#pragma once
// The dialog classes of the menu Tests.
#include "kelvor/tests/test_dialog.h"
#include "kelvor/tests/test_forms.h"

namespace kelvor {

using PVztest1_dlgDlg = TestDialogOf<forms::kOneSampleZ>;
using PVttest1_dlgDlg = TestDialogOf<forms::kOneSampleT>;
using PVttest_dlgDlg = TestDialogOf<forms::kTwoSampleT>;
using PVztest_dlgDlg = TestDialogOf<forms::kTwoSampleZ>;
using PVptest_dlgDlg = TestDialogOf<forms::kTwoProportions>;
using PVptest1_dlgDlg = TestDialogOf<forms::kOneProportion>;
using PVfetwDlg = TestDialogOf<forms::kFisherExact>;
using PVrxctableDlg = TestDialogOf<forms::kContingencyTable>;
using PVwilcox2xktestDlg = TestDialogOf<forms::kRankSum2xk>;
using PVexactp1_dlgDlg = TestDialogOf<forms::kExactOneProportion>;

}  // namespace kelvor
