#include "kelvor/shell/sdi_frame.h"

#include "kelvor/help/help_book.h"
#include "kelvor/shell/command_table.h"
#include "platform/dialogkit/pv_dialog.h"
#include "platform/framework/event_handler.h"
#include "platform/system/help_engine.h"

namespace kelvor {

// The 47 dialog commands come from the command table, Help Contents from the table
// here; anything else goes to the base.
bool SDIFrame::Find(int command) {
    static constexpr platform::Response<SDIFrame> table[] = {{24341, &SDIFrame::CmHelpContents}};
    if (platform::Respond(*this, table, command)) return true;
    if (FindDialogCommand(command) != nullptr) {
        CmOpenDialog(command);
        return true;
    }
    return TDecoratedFrame::Find(command);
}

bool SDIFrame::CanClose() {
    for (platform::PVDialog *dialog : platform::OpenDialogs())
        if (dialog->GetOwner() == this && !dialog->CanClose()) return false;
    return TDecoratedFrame::CanClose();
}

void SDIFrame::SetupWindow() { TDecoratedFrame::SetupWindow(); }

void SDIFrame::GetWindowClass(platform::WindowClass &wc) {
    TDecoratedFrame::GetWindowClass(wc);
    wc.background = QBrush(QColor(192, 192, 192));
}

void SDIFrame::CmOpenDialog(int command) {
    const DialogCommand *row = FindDialogCommand(command);
    // A row whose dialog class has not been written yet opens nothing.
    if (row != nullptr && row->open != nullptr) row->open(*this, row->templateId);
}

void SDIFrame::CmHelpContents() {
    help::InstallHelp();
    platform::WinHelp(this, help::kHelpFile, platform::HelpCommand::Contents, static_cast<unsigned long>(-1));
}

}  // namespace kelvor
