// The dialog base: the family's three commands, Help at the dialog's topic, the set-up through
// the fields with the compute button named before or after it.
#include "kelvor/dialogbase/problem_dialog.h"

#include "kelvor/dialogbase/probe_dialog_test_support.h"
#include "platform/dialogkit/testing/dialog_driver.h"
#include "platform/framework/deferred_delete.h"
#include "platform/system/help_engine.h"

#include <gtest/gtest.h>

namespace kelvor {
namespace {

using namespace testing;

class ProblemDialogTest : public ::testing::Test {
protected:
    void TearDown() override {
        for (platform::PVDialog *d : platform::OpenDialogs()) d->CloseView(2);
        platform::RunDeferredDeletions();
        platform::WinHelp(nullptr, kHelpFile, platform::HelpCommand::Quit, 0);
    }
};

TEST_F(ProblemDialogTest, ComputePressesRunThePressOnTheDialogsFields) {
    auto *dialog = new ProbeDialog;
    int presses = 0;
    dialog->press = [&](Fields &f) {
        ++presses;
        double x = 0;
        f.SetText(kResult, f.ReadNumber(kInput, Width::Nine, x) == 0 ? "read" : "refused");
    };
    dialog->Create();
    platform::DialogDriver d(*dialog);
    d.SetText(kInput, "1.5");
    d.Press(kGo);
    EXPECT_EQ(d.Text(kResult), "read");
    d.SetText(kInput, "x");
    d.Focus(kInput);
    d.PressEnter();  // Enter presses the compute button
    EXPECT_EQ(d.Text(kInput), "Error");
    EXPECT_EQ(d.Text(kResult), "refused");
    EXPECT_EQ(presses, 2);
}

TEST_F(ProblemDialogTest, HelpOpensTheDialogsTopicAndQuitCloses) {
    auto *dialog = new ProbeDialog;
    dialog->Create();
    platform::DialogDriver d(*dialog);
    d.Press(kHelp);
    ASSERT_NE(platform::HelpViewer(), nullptr);
    const auto shown = platform::HelpViewerShows();
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->file, "dist.hlp");
    EXPECT_EQ(shown->command, platform::HelpCommand::Context);
    EXPECT_EQ(shown->context, kProbeHelpContext);
    EXPECT_FALSE(shown->found);  // the help file has no topic of that number
    d.Press(1);
    EXPECT_FALSE(d.IsOpen());
    platform::RunDeferredDeletions();
    EXPECT_TRUE(d.IsDeleted());
}

TEST_F(ProblemDialogTest, SetUpGivesTheFieldsTheirStartAndNamesTheComputeButton) {
    for (bool first : {false, true}) {
        FamilyCommands commands = kProbeCommands;
        commands.computeNamedFirst = first;
        auto *dialog = new ProbeDialog(commands);
        int namedDuringSetup = -1;
        dialog->setup = [&](Fields &f) {
            namedDuringSetup = dialog->ComputeButton();
            f.SetText(kInput, "0.05");
            f.SetChecked(kRadioB, true);
            f.SetItems(kCombo, {"Two", "Left", "Right"}, 0);
        };
        dialog->Create();
        platform::DialogDriver d(*dialog);
        EXPECT_EQ(namedDuringSetup, first ? kGo : 0);
        EXPECT_EQ(dialog->ComputeButton(), kGo);
        EXPECT_EQ(d.Text(kInput), "0.05");
        EXPECT_TRUE(d.IsChecked(kRadioB));
        EXPECT_FALSE(d.IsChecked(kRadioA));
        EXPECT_EQ(d.Text(kCombo), "Two");
        EXPECT_EQ(d.Items(kCombo).size(), 3);
    }
}

// The About box's shape: no compute button and no Help; Enter is command 1.
TEST_F(ProblemDialogTest, WithoutComputeAndHelpOnlyQuitIsACommand) {
    auto *dialog = new ProbeDialog(FamilyCommands{});
    int presses = 0;
    dialog->press = [&](Fields &) { ++presses; };
    dialog->Create();
    platform::DialogDriver d(*dialog);
    EXPECT_EQ(dialog->ComputeButton(), 0);
    EXPECT_FALSE(dialog->Find(0));
    d.Press(kGo);
    d.Press(kHelp);
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(platform::HelpViewer(), nullptr);
    d.PressEnter();
    EXPECT_FALSE(d.IsOpen());
}

}  // namespace
}  // namespace kelvor
