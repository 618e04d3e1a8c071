#pragma once
// A dialog whose "&Go" starts one of the console power programs in its own maximised
// window. The calculator passes it nothing and reads nothing back.
#include "platform/dialogkit/pv_dialog.h"

namespace kelvor {

struct LaunchedProgram {
    const char *commandLine; // the program's file name alone
    unsigned long helpContext;
};

class LauncherDlg : public platform::PVDialog {
public:
    LauncherDlg(QWidget *parent, int resId, platform::TModule *module, LaunchedProgram program);
    ~LauncherDlg() override;

    bool Find(int command) override;

protected:
    void SetupWindow() override;

private:
    void CmGo();
    void CmQuit();
    void CmHelp();

    LaunchedProgram program_;
};

} // namespace kelvor
