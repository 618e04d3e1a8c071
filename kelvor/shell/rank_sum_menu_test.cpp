// The two rank-sum dialogs as their menu commands open them: the template and caption, the lists
// set up and the template's texts kept, Help at the dialog's topic, and a first press as a user
// would make it, typing one table.
#include "kelvor/shell/frame_test_support.h"
#include "platform/dialogkit/testing/dialog_driver.h"
#include "platform/system/help_engine.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace kelvor {
namespace {

// The items are compared in order, and the list must not be empty, because the set-up test calls
// front() on it.
struct List {
    int id;
    QStringList items;
};

struct MenuDialog {
    int command;
    int templateId;
    const char *caption;
    int go;
    int help;
    const char *helpContext;
    std::vector<List> lists;               // shown with their first item
    std::map<int, QString> templateTexts;  // kept by set-up
    // A map runs in ascending id order, so cells such as 101 are typed before 123 or 181, whatever
    // order the row is written in.
    std::map<int, QString> typed;          // a user's first table
    std::map<int, QString> shown;          // what the press shows
};

// In the first row, probabilities of 1 and 0 leave nothing to chance, so the power can be compared
// exactly as 1.0000. In the second, the counts 3, 1 and 1, 3 give average ranks 2.5 and 6.5: a
// rank sum of 14 against an expected 18, with standard deviation 3.024, so -4 / 3.024 = -1.323,
// and 0.1859 two-sided.
const MenuDialog kMenuDialogs[] = {
    {1033,
     3300,
     "Power Function for Wilcoxon Rank Sum in 2xK Tables",
     184,
     186,
     "1026",
     {{183, {"Two", "Left", "Right"}}},
     {{171, "500"},
      {180, "500"},
      {181, "3"},
      {182, "0.05"},
      {187, "Input number of columns, probs, n's, and numbers of tables to generate."}},
     {{181, "2"}, {101, "1"}, {102, "0"}, {111, "0"}, {112, "1"}, {151, "5"}, {161, "5"}},
     {{121, "  1.0000"}, {131, "  1.0000"}, {141, "  1.0000"}, {187, "Ready to evaluate the next table"}}},
    {1044,
     3400,
     "Wilcoxon 2xk Test",
     126,
     128,
     "1020",
     {{124, {"Two", "Left", "Right"}}, {125, {"Probs", "n's"}}},
     {{123, "3"}, {131, "Enter k, reference and alternative distributions."}},
     {{123, "2"}, {125, "n's"}, {101, "3"}, {102, "1"}, {111, "1"}, {112, "3"}},
     {{121, "     4"}, {122, "     4"}, {129, "  -1.323"}, {130, "0.1859"}, {131, "Ready for the next table"}}},
};

// GoogleTest finds this overload by argument-dependent lookup and names the command in a failure
// instead of dumping the struct's bytes.
void PrintTo(const MenuDialog &m, std::ostream *os) { *os << "command " << m.command; }

class RankSumMenu : public testing::MenuDialogTest<MenuDialog> {};

TEST_P(RankSumMenu, OpensOnItsTemplateSetUp) {
    const MenuDialog &m = GetParam();
    platform::PVDialog *dialog = Open(m.command);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetResourceId(), m.templateId);
    EXPECT_EQ(dialog->GetOwner(), shown_.get());
    platform::DialogDriver d(*dialog);
    EXPECT_EQ(d.Caption().toStdString(), m.caption);
    for (const List &list : m.lists) {
        EXPECT_EQ(d.Items(list.id), list.items) << list.id;
        EXPECT_EQ(d.Text(list.id), list.items.front()) << list.id;
    }
    for (const auto &[id, text] : m.templateTexts) EXPECT_EQ(d.Text(id), text) << id;
    d.Press(1);
    // Closing only queues the deletion; IsDeleted() holds once the queue has run.
    platform::RunDeferredDeletions();
    EXPECT_TRUE(d.IsDeleted());
}

TEST_P(RankSumMenu, ComputesATypedTable) {
    const MenuDialog &m = GetParam();
    platform::PVDialog *dialog = Open(m.command);
    ASSERT_NE(dialog, nullptr);
    platform::DialogDriver d(*dialog);
    // Lists are set the same way as edit fields. Command 1044 needs "n's" in 125, since that list
    // opens on "Probs" and the typed cells are counts.
    for (const auto &[id, text] : m.typed) d.SetText(id, text);
    d.Press(m.go);
    for (const auto &[id, text] : m.shown) EXPECT_EQ(d.Text(id), text) << id;
    EXPECT_TRUE(d.IsOpen());
}

TEST_P(RankSumMenu, HelpOpensTheDialogsTopic) {
    const MenuDialog &m = GetParam();
    platform::PVDialog *dialog = Open(m.command);
    ASSERT_NE(dialog, nullptr);
    platform::DialogDriver d(*dialog);
    d.Press(m.help);
    ASSERT_NE(platform::HelpViewer(), nullptr);
    const auto shown = platform::HelpViewerShows();
    // Stops here when the viewer shows nothing, because the optional is dereferenced below.
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(std::to_string(shown->context), m.helpContext);
    EXPECT_TRUE(shown->found);
}

// The command number keeps the test names unique, and the underscore is used because GoogleTest
// allows only letters, digits and underscores in them.
INSTANTIATE_TEST_SUITE_P(RankSum, RankSumMenu, ::testing::ValuesIn(kMenuDialogs), [](const auto &info) {
    return "command_" + std::to_string(info.param.command);
});

}  // namespace
}  // namespace kelvor
