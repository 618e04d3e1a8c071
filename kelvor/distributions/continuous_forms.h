#pragma once
// The continuous distribution dialogs of the menus Normal, T dist, Chi square and F and Beta,
// each as its data: template, buttons, result field, help context, inputs and computation.

#include "kelvor/distributions/continuous_form.h"

namespace kelvor::forms {

extern const ContinuousForm kStandardNormalProb;      // 2900, PVdialog1Dlg
extern const ContinuousForm kMeanStdProb;             // 100,  PVdialog2Dlg
extern const ContinuousForm kStandardNormalQuantile;  // 200,  PVdialog3Dlg
extern const ContinuousForm kNormalQuantile;          // 300,  PVdialog4Dlg
extern const ContinuousForm kCentralTProb;            // 400,  PVdialog5Dlg
extern const ContinuousForm kCentralTQuantile;        // 500,  PVdialog6Dlg
extern const ContinuousForm kNoncentralTProb;         // 600,  PVdialog7Dlg
extern const ContinuousForm kNoncentralTQuantile;     // 700,  PVdialog8Dlg
extern const ContinuousForm kChiSquareProb;           // 800,  PVdialog9Dlg
extern const ContinuousForm kChiSquareQuantile;       // 900,  PVdialog10Dlg
extern const ContinuousForm kNoncentralChiProb;       // 1000, PVdialog11Dlg
extern const ContinuousForm kNoncentralChiQuantile;   // 1100, PVdialog12Dlg
extern const ContinuousForm kGammaProb;               // 1200, PVdialog14Dlg
extern const ContinuousForm kGammaQuantile;           // 1300, PVdialog15Dlg
extern const ContinuousForm kCentralFProb;            // 1400, PVdialog16Dlg
extern const ContinuousForm kCentralFQuantile;        // 1500, PVdialog17Dlg
extern const ContinuousForm kNoncentralFProb;         // 1600, PVdialog18Dlg
extern const ContinuousForm kNoncentralFQuantile;     // 1700, PVdialog19Dlg
extern const ContinuousForm kBetaProb;                // 1800, PVdialog20Dlg
extern const ContinuousForm kBetaQuantile;            // 3500, PVbetaqdlgDlg

}  // namespace kelvor::forms
