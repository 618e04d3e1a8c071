#pragma once
// The twenty continuous distribution dialog classes the menus Normal, T dist, Chi square
// and F and Beta open.

#include "kelvor/distributions/continuous_dialog.h"
#include "kelvor/distributions/continuous_forms.h"

namespace kelvor {

using PVdialog1Dlg = ContinuousDialogOf<forms::kStandardNormalProb>;
using PVdialog2Dlg = ContinuousDialogOf<forms::kMeanStdProb>;
using PVdialog3Dlg = ContinuousDialogOf<forms::kStandardNormalQuantile>;
using PVdialog4Dlg = ContinuousDialogOf<forms::kNormalQuantile>;
using PVdialog5Dlg = ContinuousDialogOf<forms::kCentralTProb>;
using PVdialog6Dlg = ContinuousDialogOf<forms::kCentralTQuantile>;
using PVdialog7Dlg = ContinuousDialogOf<forms::kNoncentralTProb>;
using PVdialog8Dlg = ContinuousDialogOf<forms::kNoncentralTQuantile>;
using PVdialog9Dlg = ContinuousDialogOf<forms::kChiSquareProb>;
using PVdialog10Dlg = ContinuousDialogOf<forms::kChiSquareQuantile>;
using PVdialog11Dlg = ContinuousDialogOf<forms::kNoncentralChiProb>;
using PVdialog12Dlg = ContinuousDialogOf<forms::kNoncentralChiQuantile>;
using PVdialog14Dlg = ContinuousDialogOf<forms::kGammaProb>;
using PVdialog15Dlg = ContinuousDialogOf<forms::kGammaQuantile>;
using PVdialog16Dlg = ContinuousDialogOf<forms::kCentralFProb>;
using PVdialog17Dlg = ContinuousDialogOf<forms::kCentralFQuantile>;
using PVdialog18Dlg = ContinuousDialogOf<forms::kNoncentralFProb>;
using PVdialog19Dlg = ContinuousDialogOf<forms::kNoncentralFQuantile>;
using PVdialog20Dlg = ContinuousDialogOf<forms::kBetaProb>;
using PVbetaqdlgDlg = ContinuousDialogOf<forms::kBetaQuantile>;

}  // namespace kelvor
