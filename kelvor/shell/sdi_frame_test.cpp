// Menu commands of the main window open modeless dialogs owned by it, any number at once.
#include "kelvor/shell/sdi_frame.h"
#include "kelvor/shell/pvaboutdlg.h"
#include "kelvor/shell/frame_test_support.h"
#include "kelvor/shell/command_table.h"
#include "platform/dialogkit/testing/dialog_driver.h"
#include "platform/dialogkit/pv_dialog.h"
#include "platform/framework/deferred_delete.h"
#include "platform/system/testing/gui_test_app.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace kelvor {
namespace {

class FrameCommands : public ::testing::Test {
protected:
    std::vector<platform::PVDialog *> Run(int command) { return shown.Run(command); }

    testing::ShownFrame shown;
    // Must stay declared after `shown`: members are initialised in declaration order, and this one
    // reads from it.
    SDIFrame *const frame = shown.get();
};

// The rows whose dialog classes exist here.
const int builtCommands[] = {1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011, 1012,
                             1013, 1014, 1015, 1016, 1017, 1018, 1019, 1020, 1030, 1032, 1048};

TEST_F(FrameCommands, EachCommandOpensOneModelessDialogOwnedByTheMainWindowOnItsTemplate) {
    for (int command : builtCommands) {
        const std::vector<platform::PVDialog *> opened = Run(command);
        // A command without a table row opens nothing and stops here, so the row lookup below is
        // not reached with a null result.
        ASSERT_EQ(opened.size(), 1u) << command;
        platform::PVDialog &dialog = *opened.front();
        EXPECT_EQ(dialog.GetResourceId(), FindDialogCommand(command)->templateId) << command;
        EXPECT_EQ(dialog.GetOwner(), frame) << command;
        ASSERT_NE(dialog.GetHandle(), nullptr) << command;
        EXPECT_TRUE(dialog.GetHandle()->isVisible()) << command;
        EXPECT_FALSE(dialog.GetHandle()->isModal()) << command;
        // A dialog run with exec() would show up here as the active modal widget.
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << command;
    }
}

TEST_F(FrameCommands, TheSameCommandTwiceGivesTwoIndependentDialogs) {
    for (int command : builtCommands) {
        const std::vector<platform::PVDialog *> first = Run(command);
        // The second dialog of each round stays open, so later rounds start with others on the
        // screen; Run must still return just the new one.
        const std::vector<platform::PVDialog *> second = Run(command);
        ASSERT_EQ(first.size(), 1u);
        ASSERT_EQ(second.size(), 1u);
        ASSERT_NE(first.front(), second.front());
        platform::DialogDriver one(*first.front()), two(*second.front());
        // Only the first is closed; the second must survive the deferred deletions that destroy
        // its twin.
        one.CloseBySystem();
        platform::RunDeferredDeletions();
        EXPECT_TRUE(one.IsDeleted()) << command;
        EXPECT_TRUE(two.IsOpen()) << command;
    }
}

TEST_F(FrameCommands, TwoMeanStdProbsDialogsKeepTheirOwnInputsAndResults) {
    const std::vector<platform::PVDialog *> first = Run(1002), second = Run(1002);
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    platform::DialogDriver one(*first.front()), two(*second.front());
    EXPECT_EQ(one.Caption(), "N( mean, std dev)");
    one.SetText(101, "1.96");
    one.SetText(102, "0");
    one.SetText(103, "1");
    one.Press(105);
    // The standard normal distribution has 0.975 of its area below 1.96, and 0.5 below its mean of
    // 0, which the second dialog computes further down.
    EXPECT_EQ(one.Text(104), "0.975");
    // Checked before anything is typed into the second dialog, so text found here could only have
    // come from the first.
    for (int id : {101, 102, 103, 104}) EXPECT_EQ(two.Text(id), "") << id;
    // The first dialog is destroyed before the second computes, which shows that the second does
    // not lean on the first one's state.
    one.Press(1);
    platform::RunDeferredDeletions();
    EXPECT_TRUE(one.IsDeleted());
    two.SetText(101, "0");
    two.SetText(102, "0");
    two.SetText(103, "1");
    two.Press(105);
    EXPECT_EQ(two.Text(104), "0.5");
}

// SDIFrame::Find still accepts such a command, because the row exists; CmOpenDialog then skips the
// null opener.
TEST_F(FrameCommands, ARowWithoutItsDialogClassYetOpensNothing) {
    for (const DialogCommand &row : DialogCommands())
        if (row.open == nullptr) {
            EXPECT_TRUE(Run(row.command).empty()) << row.command;
        }
}

TEST_F(FrameCommands, ClosingTheMainWindowClosesItsDialogs) {
    // The drivers are kept past the deletion of their dialogs, so that IsDeleted() can be asked
    // afterwards. The commands cover two dialogs of one kind and one of another.
    std::vector<platform::DialogDriver> drivers;
    for (int command : {1048, 1048, 1030}) drivers.emplace_back(*Run(command).front());
    frame->close();
    platform::RunDeferredDeletions();
    for (const platform::DialogDriver &d : drivers) EXPECT_TRUE(d.IsDeleted());
}

TEST_F(FrameCommands, ADialogThatRefusesToCloseKeepsTheMainWindowOpen) {
    // SDIFrame::CanClose asks each open dialog it owns and stops at the first refusal, so this one
    // override is enough to hold the window.
    struct Stubborn : PVaboutDlg {
        using PVaboutDlg::PVaboutDlg;
        bool CanClose() override { return false; }
    };
    // Built directly rather than by a command, so the frame has to be passed as parent: a dialog
    // with another owner is not asked.
    auto *stubborn = new Stubborn(frame, 2800);
    stubborn->Create();
    platform::DialogDriver d(*stubborn);
    const std::vector<platform::PVDialog *> other = Run(1048);
    frame->close();
    EXPECT_TRUE(frame->isVisible());
    EXPECT_TRUE(d.IsOpen());
    // Asking a dialog whether it can close must not close it, so the willing one is still open
    // too.
    EXPECT_TRUE(platform::DialogDriver(*other.front()).IsOpen());
}

}  // namespace
}  // namespace kelvor
