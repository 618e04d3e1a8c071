// Fisher's exact test and the r x c table as the menu Tests opens them: the template and caption
// of each command, owned by the main window, computing from what is typed, Help at its topic.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "kelvor/shell/frame_test_support.h"
#include "kelvor/shell/sdi_frame.h"
#include "platform/dialogkit/pv_dialog.h"
#include "platform/dialogkit/testing/dialog_driver.h"
#include "platform/framework/deferred_delete.h"
#include "platform/system/help_engine.h"

namespace kelvor {
namespace {

// One menu command with a full session: texts typed by control id, the button that computes, the
// texts expected afterwards, and the help button with its topic. Results are compared exactly, so
// leading and trailing blanks in the expected strings matter.
struct MenuDialog {
    int command;
    int templateId;
    const char *caption;
    std::vector<std::pair<int, const char *>> typed;
    int go;
    std::vector<std::pair<int, const char *>> shown;
    int help;
    const char *topic;
};

// The Fisher row can be checked by hand: for the table 3, 1 / 1, 3 the total is 8, the upper tail
// is (16 + 1) / 70 = 0.2429, the lower 69 / 70 = 0.9857 and both tails 34 / 70 = 0.4857.
const MenuDialog kMenuDialogs[] = {
    {1043,
     3100,
     "Fisher's Exact Test",
     {{101, "3"}, {102, "1"}, {103, "1"}, {104, "3"}},
     121,
     {{109, "    8"}, {110, "0.9857"}, {111, "0.2429"}, {112, "0.4857"}},
     123,
     "1009"},
    {1046,
     4700,
     "rxc Contingency Table",
     {{153, "2"}, {155, "2"}, {136, "10"}, {137, "20"}, {144, "30"}, {145, "40"}},
     149,
     {{142, "  100"}, {129, "0.3730"}, {131, "0.1447"}, {133, "Enter more data. "}},
     141,
     "1002"},
};

// Found by gtest through the argument's type; it names the command in messages about a parameter.
void PrintTo(const MenuDialog &m, std::ostream *os) { *os << "command " << m.command; }

class ContingencyMenu : public testing::MenuDialogTest<MenuDialog> {};

TEST_P(ContingencyMenu, OpensOnItsTemplateComputesAndOpensItsHelp) {
    const MenuDialog &m = GetParam();
    // The second round opens the dialog anew after the first was deleted, so state left behind by
    // one session would show.
    for (int round = 0; round < 2; ++round) {
        const std::vector<platform::PVDialog *> opened = shown_.Run(m.command);
        ASSERT_EQ(opened.size(), 1u);
        platform::PVDialog *dialog = opened.front();
        EXPECT_EQ(dialog->GetResourceId(), m.templateId);
        EXPECT_EQ(dialog->GetOwner(), frame_);
        platform::DialogDriver d(*dialog);
        EXPECT_EQ(d.Caption().toStdString(), m.caption);
        for (auto [id, text] : m.typed) d.SetText(id, text);
        d.Press(m.go);
        for (auto [id, text] : m.shown) EXPECT_EQ(d.Text(id).toStdString(), text) << id;
        d.Press(m.help);
        ASSERT_NE(platform::HelpViewer(), nullptr);
        const auto help = platform::HelpViewerShows();
        ASSERT_TRUE(help.has_value());
        EXPECT_EQ(std::to_string(help->context), m.topic);
        EXPECT_TRUE(help->found);
        d.Press(1);
        // Carries out the pending deletion now, so the next line can check it; after this the
        // dialog pointer must not be used.
        platform::RunDeferredDeletions();
        EXPECT_TRUE(d.IsDeleted());
    }
}

// The suffix must be unique within the suite, which holds because no command occurs twice in the
// array.
INSTANTIATE_TEST_SUITE_P(Contingency, ContingencyMenu, ::testing::ValuesIn(kMenuDialogs), [](const auto &info) {
    return "command_" + std::to_string(info.param.command);
});

}  // namespace
}  // namespace kelvor
