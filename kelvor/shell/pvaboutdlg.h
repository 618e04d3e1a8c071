#pragma once
// The About box (template 2800): the program's name, version and icon; no button of its own.
#include "kelvor/dialogbase/problem_dialog.h"

namespace kelvor {

class PVaboutDlg : public ProblemDialog {
public:
    PVaboutDlg(QWidget *parent, int resId, platform::TModule *module = nullptr);
};

}  // namespace kelvor
