// The Power menu's two launcher commands open their dialogs, with caption, sentence and buttons.
#include "kelvor/shell/command_table.h"
#include "platform/dialogkit/testing/dialog_driver.h"
#include "platform/dialogkit/pv_dialog.h"
#include "platform/framework/deferred_delete.h"
#include "platform/system/testing/gui_test_app.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace kelvor {
namespace {

struct LauncherCase {
    int command;
    const char *caption;
    const char *label;
};

// The sentences are compared whole with the label text, so each must match the dialog letter for
// letter.
const LauncherCase launchers[] = {
    {1032,
     "Fishers Exact Test Power",
     "This diaglog starts a standalone program for calculating the power function of Fisher's Exact Test"},
    {1030, "One Way Anova Power", "This dialog starts up a standalone program for the One Way Analysis of Variance"},
};

TEST(LauncherMenu, MenuCommandsOpenTheLaunchersWithTheirCaptionAndSentence) {
    // Qt needs its application object before the first QWidget is constructed, so this call comes
    // before mainWindow.
    platform::testing::GuiTestApp();
    QWidget mainWindow;
    for (const LauncherCase &c : launchers) {
        const DialogCommand *row = FindDialogCommand(c.command);
        ASSERT_NE(row, nullptr);
        ASSERT_NE(row->open, nullptr);
        row->open(mainWindow, row->templateId);
        // back() on an empty list is undefined, hence the ASSERT. The last open dialog is taken as
        // the one just opened, which holds because each round closes its own.
        ASSERT_FALSE(platform::OpenDialogs().empty());
        platform::DialogDriver d(*platform::OpenDialogs().back());
        EXPECT_EQ(d.Caption(), c.caption);
        // The sentence is looked for among the texts of all labels in the window, so the test
        // depends on no control id for it.
        QStringList labels;
        for (const QLabel *label : d.Window()->findChildren<QLabel *>()) labels << label->text();
        EXPECT_TRUE(labels.contains(c.label)) << c.caption;
        EXPECT_EQ(d.Text(101), "&Go");
        EXPECT_EQ(d.Text(1), "&Q");
        EXPECT_EQ(d.Text(103), "&H");
        d.Press(1);
        // Runs the pending deletion, so that IsDeleted can be checked and the next round starts
        // without this dialog.
        platform::RunDeferredDeletions();
        EXPECT_TRUE(d.IsDeleted()) << c.caption;
    }
}

}  // namespace
}  // namespace kelvor
