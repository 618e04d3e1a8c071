// The dialogs of the menu Tests that are built, as their commands open them: the template
// and caption of each, owned by the main window, computing after a reopen.
#include <gtest/gtest.h>

#include <string>

#include "kelvor/shell/command_table.h"
#include "kelvor/shell/frame_test_support.h"
#include "kelvor/shell/sdi_frame.h"
#include "kelvor/tests/test_forms.h"
#include "platform/dialogkit/pv_dialog.h"
#include "platform/dialogkit/testing/dialog_driver.h"
#include "platform/framework/deferred_delete.h"

namespace kelvor {
namespace {

struct MenuDialog {
    int command;
    const TestForm *form;
    const char *caption;
};

const MenuDialog kMenuDialogs[] = {
    {1036, &forms::kOneSampleZ, "One Sample Z-Test"},
    {1037, &forms::kOneSampleT, "One Sample T-Test"},
    {1038, &forms::kTwoSampleZ, "Z Test and Power"},
    {1039, &forms::kTwoSampleT, "T Test and Power"},
    {1040, &forms::kOneProportion, "One Sample Z-Test on P"},
    {1041, &forms::kExactOneProportion, "Exact Tests for 1 Sample Proportion"},
    {1042, &forms::kTwoProportions, "Z Test and Power for P1,P2"},
};

void PrintTo(const MenuDialog &m, std::ostream *os) { *os << "command " << m.command; }

class TestsMenu : public testing::MenuDialogTest<MenuDialog> {};

// An empty press refuses the empty inputs: "Error" in the p-value, or the status line says so.
TEST_P(TestsMenu, OpensOnItsTemplateAndRefusesEmptyInputsAfterAReopen) {
    const MenuDialog &m = GetParam();
    for (int round = 0; round < 2; ++round) {
        const std::vector<platform::PVDialog *> opened = shown_.Run(m.command);
        ASSERT_EQ(opened.size(), 1u);
        platform::PVDialog *dialog = opened.front();
        EXPECT_EQ(dialog->GetResourceId(), m.form->templateId);
        EXPECT_EQ(dialog->GetOwner(), frame_);
        platform::DialogDriver d(*dialog);
        EXPECT_EQ(d.Caption().toStdString(), m.caption);
        d.Press(m.form->commands.compute);
        if (m.form == &forms::kTwoProportions)
            EXPECT_EQ(d.Text(136), "Input more data. Input Error");
        else if (m.form == &forms::kExactOneProportion)
            EXPECT_EQ(d.Text(138), "There was an input error");
        else
            EXPECT_EQ(d.Text(110), "Error");
        d.Press(1);
        platform::RunDeferredDeletions();
        EXPECT_TRUE(d.IsDeleted());
    }
}

INSTANTIATE_TEST_SUITE_P(Tests, TestsMenu, ::testing::ValuesIn(kMenuDialogs), [](const auto &info) {
    return "command_" + std::to_string(info.param.command);
});

}  // namespace
}  // namespace kelvor
