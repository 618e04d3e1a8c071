// Fisher's exact test and the r x c table as a user meets them: what set-up shows, which fields
// take typing, the template's font, the help lines, Enter, the check box, two dialogs at once.
#include "kelvor/tests/test_dialogs.h"

#include "platform/dialogkit/pv_dialog.h"
#include "platform/dialogkit/testing/dialog_driver.h"
#include "platform/framework/deferred_delete.h"

#include <QFont>
#include <QWidget>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace kelvor {
namespace {

using platform::DialogDriver;

constexpr int kFisherInputs[] = {101, 102, 103, 104};
constexpr int kFisherResults[] = {105, 106, 107, 108, 109, 110, 111, 112, 113, 114,
                                  115, 116, 117, 118, 119, 120, 124, 125, 126, 127};
constexpr int kTableResults[] = {129, 131, 142, 147, 151};

class ContingencyDialogs : public ::testing::Test {
protected:
    DialogDriver Open(const TestForm &form) {
        auto *dialog = new TestDialog(nullptr, form.templateId, form);
        dialog->Create();
        return DialogDriver(*dialog);
    }
    void TearDown() override {
        for (platform::PVDialog *d : platform::OpenDialogs()) d->CloseView(2);
        platform::RunDeferredDeletions();
    }
};

TEST_F(ContingencyDialogs, FisherOpensEmptyInItsOwnFont) {
    DialogDriver d = Open(forms::kFisherExact);
    EXPECT_EQ(d.Caption(), "Fisher's Exact Test");
    for (int id : kFisherInputs) {
        EXPECT_EQ(d.Text(id), "") << id;
        EXPECT_FALSE(d.IsReadOnly(id)) << id;
    }
    for (int id : kFisherResults) {
        EXPECT_EQ(d.Text(id), "") << id;
        EXPECT_TRUE(d.IsReadOnly(id)) << id;
    }
    // The template's "System" face is a bold one, in the cells as in the buttons.
    EXPECT_TRUE(d.Control(101)->font().bold());
    EXPECT_TRUE(d.Control(121)->font().bold());
    EXPECT_EQ(d.Text(121), "&Go");
    d.Focus(102);
    EXPECT_EQ(d.HelpLine(), "n 12");
    d.Focus(126);
    EXPECT_EQ(d.HelpLine(), "p11*p22/(p12*p21)");
}

TEST_F(ContingencyDialogs, TheTableOpensWithThreeByThreeAndItsStatus) {
    DialogDriver d = Open(forms::kContingencyTable);
    EXPECT_EQ(d.Caption(), "rxc Contingency Table");
    for (int id : {136, 137, 143, 101, 130}) EXPECT_EQ(d.Text(id), "") << id;  // the template's "Edit" goes
    EXPECT_EQ(d.Text(153), "3");
    EXPECT_EQ(d.Text(155), "3");
    EXPECT_EQ(d.Text(124), "0.05");
    EXPECT_FALSE(d.IsChecked(125));
    for (int id : kTableResults) {
        EXPECT_EQ(d.Text(id), "") << id;
        EXPECT_TRUE(d.IsReadOnly(id)) << id;
    }
    EXPECT_EQ(d.Text(133), "Enter rows, columns, alpha and cell frequencies");
    EXPECT_FALSE(d.IsEnabled(133));
    d.Focus(136);
    EXPECT_EQ(d.HelpLine(), "frequency in the 1,1 cell");
    d.Focus(137);
    EXPECT_EQ(d.HelpLine(), "");
    d.Focus(125);
    EXPECT_EQ(d.HelpLine(),
              "Normally, the Pearson Chi-Square is used, but use the Likelihood ratio statistic instead.");
}

// Quit is the table's default button, yet Enter computes and leaves the dialog open.
TEST_F(ContingencyDialogs, EnterComputesWhereverTheFocusIs) {
    DialogDriver f = Open(forms::kFisherExact);
    for (auto [id, text] : std::vector<std::pair<int, const char *>>{{101, "0"}, {102, "5"}, {103, "5"}, {104, "0"}})
        f.SetText(id, text);
    f.Focus(103);
    f.PressEnter();
    EXPECT_EQ(f.Text(112), "0.0079");
    EXPECT_EQ(f.Text(127), "-----");

    DialogDriver t = Open(forms::kContingencyTable);
    for (auto [id, text] : std::vector<std::pair<int, const char *>>{
             {153, "2"}, {155, "2"}, {136, "10"}, {137, "20"}, {144, "30"}, {145, "40"}})
        t.SetText(id, text);
    t.Focus(145);
    t.PressEnter();
    EXPECT_TRUE(t.IsOpen());
    EXPECT_EQ(t.Text(147), "  0.79");
    // The check box, clicked as a user does, switches to the likelihood ratio.
    t.Press(125);
    t.Press(149);
    EXPECT_EQ(t.Text(147), "  0.80");
    EXPECT_EQ(t.Text(129), "0.3698");
}

TEST_F(ContingencyDialogs, TwoDialogsKeepTheirOwnFields) {
    DialogDriver a = Open(forms::kFisherExact);
    DialogDriver b = Open(forms::kFisherExact);
    for (auto [id, text] : std::vector<std::pair<int, const char *>>{{101, "3"}, {102, "1"}, {103, "1"}, {104, "3"}})
        a.SetText(id, text);
    for (auto [id, text] : std::vector<std::pair<int, const char *>>{{101, "0"}, {102, "1"}, {103, "4"}, {104, "3"}})
        b.SetText(id, text);
    a.Press(121);
    b.Press(121);
    EXPECT_EQ(a.Text(112), "0.4857");
    EXPECT_EQ(b.Text(112), "1.0000");
    EXPECT_EQ(a.Text(101), "3");
}

}  // namespace
}  // namespace kelvor
