#pragma once
// A dialog whose "&Go" starts one of the console power programs in its own maximised
// window. The calculator passes it nothing and reads nothing back.
#include "kelvor/dialogbase/problem_dialog.h"

namespace kelvor {

struct LaunchedProgram {
    const char *commandLine;  // the program's file name alone
    unsigned long helpContext;
};

class LauncherDlg : public ProblemDialog {
public:
    LauncherDlg(QWidget *parent, int resId, platform::TModule *module, LaunchedProgram program);

protected:
    void Compute(Fields &fields) override;

private:
    LaunchedProgram program_;
};

}  // namespace kelvor
