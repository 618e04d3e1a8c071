#include "kelvor/shell/pvaboutdlg.h"

#include "platform/framework/event_handler.h"

namespace kelvor {

PVaboutDlg::PVaboutDlg(QWidget *parent, int resId, platform::TModule *module)
    : PVDialog(parent, resId, module) {}

PVaboutDlg::~PVaboutDlg() = default;

bool PVaboutDlg::Find(int command) {
    static constexpr platform::Response<PVaboutDlg> table[] = {{1, &PVaboutDlg::CmQuit}};
    return platform::Respond(*this, table, command) || PVDialog::Find(command);
}

// No compute button to name: the box only shows its text.
void PVaboutDlg::SetupWindow() { PVDialog::SetupWindow(); }

void PVaboutDlg::CmQuit() { CloseView(1); }

} // namespace kelvor
