#pragma once
// The main window: caption "Quantara", menu 99, accelerator table 99, a light-grey
// background, no client window and no status bar. Each menu command opens a new
// modeless dialog (command_table.h) or the help contents.
#include "platform/framework/frame_window.h"

namespace kelvor {

class SDIFrame : public platform::TDecoratedFrame {
public:
    using TDecoratedFrame::TDecoratedFrame;

    bool Find(int command) override;
    // The main window closes only when each dialog it owns agrees.
    bool CanClose() override;

protected:
    void SetupWindow() override;
    void GetWindowClass(platform::WindowClass &wc) override;

private:
    void CmOpenDialog(int command);
    void CmHelpContents();
};

}  // namespace kelvor
