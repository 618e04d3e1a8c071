#pragma once
// "N( mean, std dev)": the probability that a normal variate with the given mean and
// standard deviation lies below x (menu command 1002, template 100).
#include "platform/dialogkit/pv_dialog.h"
#include "platform/framework/edit.h"

namespace kelvor {

class PVdialog2Dlg : public platform::PVDialog {
public:
    PVdialog2Dlg(QWidget *parent, int resourceId, platform::TModule *module = nullptr);
    ~PVdialog2Dlg() override;

    bool Find(int command) override;

    static constexpr int kHelpContext = 1013;

protected:
    void SetupWindow() override;

private:
    void CmGo();
    void CmQuit();
    void CmHelp();

    platform::TEdit *Edit1; // 101 x
    platform::TEdit *Edit2; // 102 mean
    platform::TEdit *Edit3; // 103 standard deviation
    platform::TEdit *Edit4; // 104 P(X < x)
};

} // namespace kelvor
