// The power and sample-size dialogs as the Power menu opens them: the template and caption of each
// command, Help at the dialog's topic, and Enter pressing "&Go" wherever the focus is.
#include "kelvor/shell/frame_test_support.h"
#include "platform/dialogkit/testing/dialog_driver.h"
#include "platform/system/help_engine.h"

#include <gtest/gtest.h>

#include <string>

namespace kelvor {
namespace {

struct MenuDialog {
    int command;
    int templateId;
    const char *caption;
    int help;
    const char *helpContext;
    int focus;   // a field the focus is in when Enter is pressed
    int result;  // the field the template's inputs are answered in
    const char *answer;
};

const MenuDialog kMenuDialogs[] = {
    {1029, 1900, "Power and N ", 114, "1022", 108, 105, "17"},
    {1028, 2000, "Power and N ", 114, "1022", 103, 105, "10"},
    {1026, 2100, "Power and N ", 114, "1014", 107, 105, "8"},
    {1027, 2200, "Power and N ", 114, "1014", 104, 105, "16"},
    {1031, 2300, "Power and N ", 106, "1003", 103, 108, "474"},
    {1034, 4400, "Equivalence of Means", 125, "1025", 106, 108, "    27"},
    {1035, 4500, "Equivalence for Proportions", 125, "1025", 101, 108, "     7"},
};

void PrintTo(const MenuDialog &m, std::ostream *os) { *os << "command " << m.command; }

class PowerMenu : public testing::MenuDialogTest<MenuDialog> {};

TEST_P(PowerMenu, OpensOnItsTemplateWithItsCaption) {
    const MenuDialog &m = GetParam();
    platform::PVDialog *dialog = Open(m.command);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetResourceId(), m.templateId);
    EXPECT_EQ(dialog->GetOwner(), shown_.get());
    platform::DialogDriver d(*dialog);
    EXPECT_EQ(d.Caption().toStdString(), m.caption);
    d.Press(1);
    platform::RunDeferredDeletions();
    EXPECT_TRUE(d.IsDeleted());
}

TEST_P(PowerMenu, EnterPressesGo) {
    const MenuDialog &m = GetParam();
    platform::PVDialog *dialog = Open(m.command);
    ASSERT_NE(dialog, nullptr);
    platform::DialogDriver d(*dialog);
    d.Focus(m.focus);
    d.PressEnter();
    EXPECT_EQ(d.Text(m.result).toStdString(), m.answer);
    EXPECT_TRUE(d.IsOpen());
}

TEST_P(PowerMenu, HelpOpensTheDialogsTopic) {
    const MenuDialog &m = GetParam();
    platform::PVDialog *dialog = Open(m.command);
    ASSERT_NE(dialog, nullptr);
    platform::DialogDriver d(*dialog);
    d.Press(m.help);
    ASSERT_NE(platform::HelpViewer(), nullptr);
    const auto shown = platform::HelpViewerShows();
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->file, "dist.hlp");
    EXPECT_EQ(std::to_string(shown->context), m.helpContext);
    EXPECT_TRUE(shown->found);
}

// Two dialogs of one kind keep their own inputs and results.
TEST(PowerMenuTwice, TwoDialogsOfOneKindKeepTheirOwnFields) {
    testing::ShownFrame shown;
    const std::vector<platform::PVDialog *> first = shown.Run(1029), second = shown.Run(1029);
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    platform::DialogDriver a(*first.front()), b(*second.front());
    b.SetText(108, "0.5");
    a.Press(111);
    b.Press(111);
    EXPECT_EQ(a.Text(105), "17");
    EXPECT_EQ(b.Text(105), "64");
    EXPECT_EQ(a.Text(108), "1.0");
}

INSTANTIATE_TEST_SUITE_P(Power, PowerMenu, ::testing::ValuesIn(kMenuDialogs), [](const auto &info) {
    return "command_" + std::to_string(info.param.command);
});

}  // namespace
}  // namespace kelvor
