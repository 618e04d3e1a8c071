// The five dialogs of the menu Discrete as the menu opens them: the template and caption of each
// command, the edits empty or with their starting texts, results read-only, a press that
// computes, Help at topic 1005.
#include <QApplication>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kelvor/shell/command_table.h"
#include "kelvor/shell/frame_test_support.h"
#include "kelvor/shell/sdi_frame.h"
#include "platform/dialogkit/pv_dialog.h"
#include "platform/dialogkit/testing/dialog_driver.h"
#include "platform/framework/deferred_delete.h"
#include "platform/system/help_engine.h"

namespace kelvor {
namespace {

// The vectors pair up by index: typed[i] goes into inputs[i] and shown[i] is expected in
// results[i]. Each pair must have equal lengths, because the loops run over the ids and index the
// texts unchecked.
struct MenuDialog {
    int command;
    int templateId;
    const char *caption;
    std::vector<int> inputs;
    std::vector<int> results;
    std::vector<std::string> typed;  // inputs that compute
    std::vector<std::string> shown;  // the results they give
};

// The expected values follow by hand. Binomial 2 of 5 at 0.5 is 10 / 32 = 0.31250, and up to 2 it
// is 16 / 32 = 0.50000. Multinomial counts 1, 1, 2 give 12 * 0.2 * 0.3 * 0.25 = 0.18000, with
// their sum 4 padded to six characters.
const MenuDialog kMenuDialogs[] = {
    {1021, 3600, "Binomial", {136, 137, 138}, {139, 140}, {"2", "5", "0.5"}, {"0.31250", "0.50000"}},
    {1022, 4000, "Poisson", {136, 137}, {138, 139}, {"2", "1"}, {"0.18394", "0.91970"}},
    {1023, 3900, "Negative Binomial", {136, 137, 138}, {139, 140}, {"1", "2", "0.5"}, {"0.25000", "0.50000"}},
    {1024, 3700, "Hypergeometric", {136, 137, 138, 139}, {140, 143}, {"1", "2", "2", "4"}, {"0.66667", "0.83333"}},
    {1025,
     3800,
     "Multinomial Probs",
     {136, 137, 138, 110, 111, 112},
     {150, 135},
     {"0.2", "0.3", "0.5", "1", "1", "2"},
     {"0.18000", "     4"}},
};

void PrintTo(const MenuDialog &m, std::ostream *os) { *os << "command " << m.command; }

class DiscreteMenu : public testing::MenuDialogTest<MenuDialog> {};

// The empty and read-only checks come before the typing, since they describe the dialog as it
// opens; the press then has to fill both results from the typed inputs.
TEST_P(DiscreteMenu, OpensOnItsTemplateAndComputes) {
    const MenuDialog &m = GetParam();
    platform::PVDialog *dialog = Open(m.command);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetResourceId(), m.templateId);
    EXPECT_EQ(dialog->GetOwner(), frame_);
    platform::DialogDriver d(*dialog);
    EXPECT_EQ(d.Caption().toStdString(), m.caption);
    for (int id : m.inputs) {
        EXPECT_EQ(d.Text(id), "") << id;
        EXPECT_FALSE(d.IsReadOnly(id)) << id;
    }
    for (int id : m.results) {
        EXPECT_EQ(d.Text(id), "") << id;
        EXPECT_TRUE(d.IsReadOnly(id)) << id;
    }
    for (std::size_t i = 0; i < m.inputs.size(); ++i) d.SetText(m.inputs[i], QString::fromStdString(m.typed[i]));
    // The same button id computes in all five dialogs, so the rows carry none; the help button 125
    // below is shared likewise.
    d.Press(156);
    for (std::size_t i = 0; i < m.results.size(); ++i) EXPECT_EQ(d.Text(m.results[i]).toStdString(), m.shown[i]);
    d.Press(1);
    platform::RunDeferredDeletions();
    EXPECT_TRUE(d.IsDeleted());
}

// The topic is common to the five dialogs, so it is fixed here instead of being a column of the
// rows.
TEST_P(DiscreteMenu, HelpOpensTopic1005) {
    platform::PVDialog *dialog = Open(GetParam().command);
    ASSERT_NE(dialog, nullptr);
    platform::DialogDriver d(*dialog);
    d.Press(125);
    ASSERT_NE(platform::HelpViewer(), nullptr);
    const auto shown = platform::HelpViewerShows();
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->file, "dist.hlp");
    EXPECT_EQ(shown->context, 1005u);
    EXPECT_TRUE(shown->found);
}

// Command numbers are unique in the array, so the generated names are too, as gtest requires.
INSTANTIATE_TEST_SUITE_P(Discrete, DiscreteMenu, ::testing::ValuesIn(kMenuDialogs), [](const auto &info) {
    return "command_" + std::to_string(info.param.command);
});

// The multinomial dialog starts with three categories, the two things to find and "Prob" chosen,
// and its status line disabled.
TEST(MultinomialSetup, ThreeCategoriesAndProbChosen) {
    // A plain test outside the parameterised fixture, so it makes its own frame. That frame is
    // declared before the driver and therefore outlives it.
    testing::ShownFrame shown;
    const std::vector<platform::PVDialog *> opened = shown.Run(1025);
    ASSERT_EQ(opened.size(), 1u);
    platform::DialogDriver d(*opened.front());
    // Three categories match the six inputs of row 1025: three probabilities followed by three
    // counts.
    EXPECT_EQ(d.Text(146), "3");
    // Compares the whole list, so an added, missing or reordered choice fails, not just a wrong
    // selection.
    EXPECT_EQ(d.Items(147), (QStringList{"Prob", "DistF"}));
    EXPECT_EQ(d.Text(147), "Prob");
    EXPECT_FALSE(d.IsEnabled(132));
    EXPECT_EQ(d.Text(132), "");
}

}  // namespace
}  // namespace kelvor
