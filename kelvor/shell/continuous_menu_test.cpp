// The twenty continuous distribution dialogs as the menus open them: the template and caption
// of each command, every edit empty, the result field read-only, Help at the dialog's topic.
#include <QApplication>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kelvor/distributions/continuous_press_harness.h"
#include "kelvor/shell/command_table.h"
#include "kelvor/shell/frame_test_support.h"
#include "kelvor/shell/sdi_frame.h"
#include "platform/dialogkit/testing/dialog_driver.h"
#include "platform/dialogkit/pv_dialog.h"
#include "platform/framework/deferred_delete.h"
#include "platform/system/help_engine.h"

namespace kelvor {
namespace {

// What the menu must produce for one command. Field and button ids are not repeated here; the
// tests take them from the form found by templateId.
struct MenuDialog {
    int command;
    int templateId;
    const char *caption;
    // Kept as decimal text, so the numeric context of the help viewer is converted with to_string
    // before comparing.
    const char *helpContext;
};

const MenuDialog kMenuDialogs[] = {
    {1001, 2900, "Standard Normal Prob", "1013"},
    {1002, 100, "N( mean, std dev)", "1013"},
    {1003, 200, "Standard Normal Quantile", "1013"},
    {1004, 300, "INVERSE N( mean, std dev)", "1013"},
    {1005, 400, "Central t", "1021"},
    {1006, 500, "Central t quantiles", "1021"},
    {1007, 600, "non-central t probs", "1021"},
    {1008, 700, "non-central t quantiles", "1021"},
    {1009, 800, "Chi Square", "1001"},
    {1010, 900, "Chi-square quantiles", "1001"},
    {1011, 1000, "non-central chi-square", "1001"},
    {1012, 1100, "non-central chi-square quantiles", "1001"},
    {1013, 1200, "gamma(alpha,beta) probs", "1001"},
    {1014, 1300, "inverse gamma(alpha,beta)", "1001"},
    {1015, 1400, "central f", "1008"},
    {1016, 1500, "central f quantiles", "1008"},
    {1017, 1600, "non-central f", "1008"},
    {1018, 1700, "inverse non-central f", "1008"},
    {1019, 1800, "beta dist", "1008"},
    {1020, 3500, "beta quantiles", "1008"},
};

// Lets gtest print a parameter as its command number instead of the bytes of the struct.
void PrintTo(const MenuDialog &m, std::ostream *os) { *os << "command " << m.command; }

class ContinuousMenu : public testing::MenuDialogTest<MenuDialog> {};

// Lists the input ids in form order with the result id last. The loop stops at InputCount(), which
// sets how many entries of inputs are in use, so a form with two inputs yields three ids.
std::vector<int> EditIds(const ContinuousForm &form) {
    std::vector<int> ids;
    for (std::size_t i = 0; i < form.InputCount(); ++i) ids.push_back(form.inputs[i].id);
    ids.push_back(form.resultId);
    return ids;
}

// Ties three sources together: the command comes from the menu, the template and caption from the
// row above, and the ids from the form of that template. For 1001 that means the form of template
// 2900.
TEST_P(ContinuousMenu, OpensEmptyOnItsTemplateAndComputesAfterAReopen) {
    const MenuDialog &m = GetParam();
    const ContinuousForm *form = forms::FindForm(m.templateId);
    ASSERT_NE(form, nullptr);
    // Two rounds, because the first ends with a refused press and a deletion; the second shows
    // that neither leaves text in the newly opened dialog.
    for (int round = 0; round < 2; ++round) {
        platform::PVDialog *dialog = Open(m.command);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->GetResourceId(), m.templateId);
        EXPECT_EQ(dialog->GetOwner(), frame_);
        platform::DialogDriver d(*dialog);
        EXPECT_EQ(d.Caption().toStdString(), m.caption);
        for (int id : EditIds(*form)) EXPECT_EQ(d.Text(id), "") << id;
        EXPECT_TRUE(d.IsReadOnly(form->resultId));
        for (std::size_t i = 0; i < form->InputCount(); ++i)
            EXPECT_FALSE(d.IsReadOnly(form->inputs[i].id)) << form->inputs[i].id;
        EXPECT_EQ(d.Text(form->computeId), "&go");
        EXPECT_EQ(d.Text(form->helpId), "&H");
        // A press on the empty fields refuses them, and the next open starts empty again.
        d.Press(form->computeId);
        // The form decides how a refusal looks: with errorIntoResult set the result field reads
        // "Error", otherwise it stays blank.
        EXPECT_EQ(d.Text(form->resultId), form->errorIntoResult ? "Error" : "");
        d.Press(1);
        // Closing does not have to delete at once, so pending deletions are run before the check.
        // The driver is still asked afterwards, but the dialog pointer is no longer used.
        platform::RunDeferredDeletions();
        EXPECT_TRUE(d.IsDeleted());
    }
}

// Presses help on a dialog with empty fields, so the topic must open without any valid input.
// Besides file and number, found is checked, which tells a topic that exists from one that was
// merely asked for.
TEST_P(ContinuousMenu, HelpOpensTheDialogsTopic) {
    const MenuDialog &m = GetParam();
    const ContinuousForm *form = forms::FindForm(m.templateId);
    ASSERT_NE(form, nullptr);
    platform::PVDialog *dialog = Open(m.command);
    ASSERT_NE(dialog, nullptr);
    platform::DialogDriver d(*dialog);
    d.Press(form->helpId);
    // Checked first, so a press that opens no viewer fails here rather than in the comparisons
    // below.
    ASSERT_NE(platform::HelpViewer(), nullptr);
    const auto shown = platform::HelpViewerShows();
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->file, "dist.hlp");
    EXPECT_EQ(std::to_string(shown->context), m.helpContext);
    EXPECT_TRUE(shown->found);
}

// Runs both tests above once for each row, under names such as command_1001.
INSTANTIATE_TEST_SUITE_P(FourMenus, ContinuousMenu, ::testing::ValuesIn(kMenuDialogs), [](const auto &info) {
    return "command_" + std::to_string(info.param.command);
});

}  // namespace
}  // namespace kelvor
