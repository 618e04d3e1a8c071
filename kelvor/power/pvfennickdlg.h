#pragma once
// Starts fennick, the group size of a one-way analysis of variance (template 3200).
#include "kelvor/power/launcher_dlg.h"

namespace kelvor {

class PVfennickDlg : public LauncherDlg {
public:
    PVfennickDlg(QWidget *parent, int resId, platform::TModule *module = nullptr)
        : LauncherDlg(parent, resId, module, {"fennick.exe", 1017}) {}
};

}  // namespace kelvor
