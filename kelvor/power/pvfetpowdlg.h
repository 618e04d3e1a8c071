#pragma once
// Starts sablet, the power of Fisher's exact test (template 3000).
#include "kelvor/power/launcher_dlg.h"

namespace kelvor {

class PVfetpowDlg : public LauncherDlg {
public:
    PVfetpowDlg(QWidget *parent, int resId, platform::TModule *module = nullptr)
        : LauncherDlg(parent, resId, module, {"sablet.exe", 1010}) {}
};

}  // namespace kelvor
