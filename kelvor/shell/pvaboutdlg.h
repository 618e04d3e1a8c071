#pragma once
// The About box (template 2800): the program's name, version and icon; no button of its own.
#include "platform/dialogkit/pv_dialog.h"

namespace kelvor {

class PVaboutDlg : public platform::PVDialog {
public:
    PVaboutDlg(QWidget *parent, int resId, platform::TModule *module = nullptr);
    ~PVaboutDlg() override;

    bool Find(int command) override;

protected:
    void SetupWindow() override;

private:
    void CmQuit();
};

} // namespace kelvor
