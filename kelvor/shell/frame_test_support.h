#pragma once
// For tests: a shown main window whose menu commands can be run, and the dialogs each
// command opened; every dialog still open is closed when it goes.
#include "kelvor/help/help_file_name.h"
#include "kelvor/shell/sdi_frame.h"
#include "platform/dialogkit/pv_dialog.h"
#include "platform/framework/deferred_delete.h"
#include "platform/system/help_engine.h"
#include "platform/system/testing/gui_test_app.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace kelvor::testing {

class ShownFrame {
public:
    ShownFrame() {
        platform::testing::GuiTestApp();
        frame_ = std::make_unique<SDIFrame>(nullptr, "Quantara");
        frame_->Create();
        frame_->show();
    }
    ~ShownFrame() {
        for (platform::PVDialog *d : platform::OpenDialogs()) d->CloseView(2);
        platform::RunDeferredDeletions();
    }
    ShownFrame(const ShownFrame &) = delete;
    ShownFrame &operator=(const ShownFrame &) = delete;

    SDIFrame *get() { return frame_.get(); }

    // The dialogs the command opened.
    std::vector<platform::PVDialog *> Run(int command) {
        const std::vector<platform::PVDialog *> before = platform::OpenDialogs();
        EXPECT_TRUE(frame_->Find(command));
        std::vector<platform::PVDialog *> opened;
        for (platform::PVDialog *d : platform::OpenDialogs())
            if (std::find(before.begin(), before.end(), d) == before.end()) opened.push_back(d);
        return opened;
    }

    // The one dialog the command opened, or nullptr if it opened none or several.
    platform::PVDialog *OpenOne(int command) {
        const std::vector<platform::PVDialog *> opened = Run(command);
        return opened.size() == 1 ? opened.front() : nullptr;
    }

private:
    std::unique_ptr<SDIFrame> frame_;
};

// A test of a menu's dialogs on a shown main window; a help window a test opened is closed after it.
template <typename Base>
class MenuDialogFixture : public Base {
protected:
    void TearDown() override { platform::WinHelp(nullptr, help::kHelpFile, platform::HelpCommand::Quit, 0); }
    platform::PVDialog *Open(int command) { return shown_.OpenOne(command); }
    ShownFrame shown_;
    SDIFrame *const frame_ = shown_.get();
};
template <typename Param>
using MenuDialogTest = MenuDialogFixture<::testing::TestWithParam<Param>>;

}  // namespace kelvor::testing
