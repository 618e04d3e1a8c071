/*
 * Drives the real normal dialog through DialogDriver: fields are filled, buttons or keys pressed,
 * and the texts left in the controls compared exactly. The fixture opens dialogs on request and
 * clears away whatever a test leaves open. The cases run from reference values and bad input to
 * field length, reuse after errors, independent dialogs, closing and help.
 */
#include "kelvor/distributions/continuous_dialogs.h"

#include "platform/dialogkit/testing/dialog_driver.h"
#include "platform/framework/deferred_delete.h"
#include "platform/system/help_engine.h"
#include "testsupport/reference_table.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelvor {
namespace {

using platform::DialogDriver;

class NormalDialogTest : public ::testing::Test {
protected:
    DialogDriver Open() {
        auto *dialog = new PVdialog2Dlg(nullptr, 100);
        dialog->Create();
        opened.push_back(dialog->LifeToken());
        return DialogDriver(*dialog);
    }
    // Closing a dialog only schedules its deletion, so the deferred deletions must run after the
    // loop. Quitting help last keeps a viewer opened by one test from being found by the next.
    void TearDown() override {
        for (platform::PVDialog *d : platform::OpenDialogs()) d->CloseView(2);
        platform::RunDeferredDeletions();
        platform::WinHelp(nullptr, "dist.hlp", platform::HelpCommand::Quit, 0);
    }
    static void Type(DialogDriver &d, const char *x, const char *mean, const char *sd) {
        d.SetText(101, x);
        d.SetText(102, mean);
        d.SetText(103, sd);
    }
    std::vector<std::weak_ptr<const void>> opened;
};

struct Reference {
    std::string x, mean, sd, shown;
};

// P(X < x) from mpmath, to 3 decimals (tools/refdata/normal_dialog.py).
std::vector<Reference> References() {
    std::vector<Reference> rows;
    for (const testsupport::ReferenceRow &row : testsupport::ReadReferenceTable("normal_dialog.csv"))
        rows.push_back({row.Text("x"), row.Text("mean"), row.Text("sd"), row.Text("shown")});
    return rows;
}

TEST_F(NormalDialogTest, OpensAsItsTemplateSays) {
    DialogDriver d = Open();
    EXPECT_TRUE(d.IsOpen());
    EXPECT_EQ(d.Caption(), "N( mean, std dev)");
    for (int id : {101, 102, 103}) EXPECT_EQ(d.Text(id), "") << id;
    EXPECT_TRUE(d.IsReadOnly(104));
    EXPECT_EQ(d.Text(105), "&go");
    EXPECT_EQ(d.Text(1), "&Q");
    EXPECT_EQ(d.Text(107), "&H");
}

TEST_F(NormalDialogTest, ComputesTheProbabilityBelowX) {
    DialogDriver d = Open();
    const auto refs = References();
    // Without this check an empty reference table would let the loop below pass having tested
    // nothing.
    ASSERT_FALSE(refs.empty());
    for (const Reference &r : refs) {
        // One dialog serves all rows, so each press must also replace the result of the row
        // before.
        Type(d, r.x.c_str(), r.mean.c_str(), r.sd.c_str());
        d.Press(105);
        EXPECT_EQ(d.Text(104).toStdString(), r.shown) << r.x << " " << r.mean << " " << r.sd;
    }
}

struct BadInput {
    const char *x, *mean, *sd;
    const char *shownX, *shownMean, *shownSd;
};

// Each row gives the three typed texts, then what those fields show after the press. A valid field
// keeps its text, and the last row shows that several bad fields are marked by a single press. An
// sd of 0 or -2 reads as a number and fails only the range check, hence its different mark.
const BadInput kBadInputs[] = {
    {"1.96", "0", "0", "1.96", "0", "s>0.0"},
    {"1.96", "0", "-2", "1.96", "0", "s>0.0"},
    {"1.96", "0", "", "1.96", "0", "Error"},
    {"1.96", "0", "abc", "1.96", "0", "Error"},  // keeps its "Error": sd is still 1
    {"12a", "0", "1", "Error", "0", "1"},
    {"1", " ", "1", "1", "Error", "1"},
    {"1.5 ", "0", "1", "Error", "0", "1"},
    {"1", "0", "1e999", "1", "0", "Error"},  // beyond the range of a double
    {"inf", "0", "1", "Error", "0", "1"},
    {"", "", "", "Error", "Error", "Error"},
};

TEST_F(NormalDialogTest, BadInputMarksItsFieldAndTheResult) {
    DialogDriver d = Open();
    for (const BadInput &c : kBadInputs) {
        // Every row ends in the same "Error", so the result is blanked first; otherwise the text
        // of the previous row could satisfy the check.
        d.SetText(104, "");
        Type(d, c.x, c.mean, c.sd);
        d.Press(105);
        EXPECT_EQ(d.Text(101), c.shownX) << c.x << "|" << c.mean << "|" << c.sd;
        EXPECT_EQ(d.Text(102), c.shownMean) << c.x << "|" << c.mean << "|" << c.sd;
        EXPECT_EQ(d.Text(103), c.shownSd) << c.x << "|" << c.mean << "|" << c.sd;
        EXPECT_EQ(d.Text(104), "Error") << c.x << "|" << c.mean << "|" << c.sd;
    }
}

// A field takes the nine characters a press reads, typed or pasted, so what it shows is what is
// computed: 5.0000e-10 cannot stand in x as such (it would be read as 5.0000e-1).
TEST_F(NormalDialogTest, AFieldHoldsWhatAPressReads) {
    DialogDriver d = Open();
    // This text has ten characters; the field drops the final 0, which turns the exponent -10 into
    // -1 and x into 0.5.
    d.Type(101, "5.0000e-10");
    d.SetText(102, "0");
    // The tenth character here is the trailing space. Kept, it would make the number unreadable,
    // as "1.5 " is among the bad inputs.
    d.Paste(103, "1.0000e-9 ");
    EXPECT_EQ(d.Text(101), "5.0000e-1");
    EXPECT_EQ(d.Text(103), "1.0000e-9");
    d.Press(105);
    // z is 0.5 / 1e-9 = 5e8, far into the upper tail, so the probability rounds to 1.
    EXPECT_EQ(d.Text(104), "1");  // P(X < 0.5) with sd 1e-9
    d.SetText(101, "");
    // The short spelling fits the field whole. With the mean and sd still in place, z = 5e-10 /
    // 1e-9 = 0.5.
    d.Type(101, "5e-10");
    d.Press(105);
    EXPECT_EQ(d.Text(104), "0.691");  // R: pnorm(5e-10, 0, 1e-9) = 0.6915
}

TEST_F(NormalDialogTest, RepeatsAndRecoversAfterAnError) {
    DialogDriver d = Open();
    Type(d, "1.96", "0", "1");
    d.Press(105);
    // A second press on unchanged fields must give the same answer, so the first may not disturb
    // the inputs.
    d.Press(105);
    EXPECT_EQ(d.Text(104), "0.975");
    d.SetText(101, "12a");
    d.Press(105);
    EXPECT_EQ(d.Text(101), "Error");
    EXPECT_EQ(d.Text(104), "Error");
    // Only x is typed again: the failed press must have left the mean and sd as they were.
    d.SetText(101, "1.96");
    d.Press(105);
    EXPECT_EQ(d.Text(104), "0.975");
}

TEST_F(NormalDialogTest, TwoDialogsKeepTheirOwnFields) {
    DialogDriver a = Open();
    DialogDriver b = Open();
    Type(a, "1.96", "0", "1");
    Type(b, "1", "1", "2");
    a.Press(105);
    b.Press(105);
    EXPECT_EQ(a.Text(104), "0.975");
    // Here z = (1 - 1) / 2 = 0, which gives one half. The other dialog's fields would give 0.975,
    // so mixed-up controls would show.
    EXPECT_EQ(b.Text(104), "0.5");
    a.Press(1);
    platform::RunDeferredDeletions();
    EXPECT_TRUE(a.IsDeleted());
    // The second dialog is used again after the first has been deleted, to show that it depends on
    // nothing the first one owned.
    b.SetText(101, "-1.96");
    b.SetText(102, "0");
    b.SetText(103, "1");
    b.Press(105);
    EXPECT_EQ(b.Text(104), "0.025");
}

TEST_F(NormalDialogTest, EnterComputesAndEscapeCloses) {
    DialogDriver d = Open();
    Type(d, "1.96", "0", "1");
    // Focus is on an edit, not on the button, so Enter has to reach the compute button that
    // SetupWindow registers.
    d.Focus(103);
    d.PressEnter();
    EXPECT_EQ(d.Text(104), "0.975");
    EXPECT_TRUE(d.IsOpen());
    d.PressEscape();
    EXPECT_FALSE(d.IsOpen());
    EXPECT_FALSE(d.IsDeleted());  // deleted only after the message that closed it
    platform::RunDeferredDeletions();
    EXPECT_TRUE(d.IsDeleted());
}

TEST_F(NormalDialogTest, QuitAndTheCloseBoxEndTheDialog) {
    DialogDriver quit = Open();
    quit.Press(1);
    EXPECT_FALSE(quit.IsOpen());
    DialogDriver box = Open();
    // The close box takes a different route from the quit button but must end the same way: closed
    // at once, deleted by the deferred run below.
    box.CloseBySystem();
    EXPECT_FALSE(box.IsOpen());
    platform::RunDeferredDeletions();
    EXPECT_TRUE(quit.IsDeleted());
    EXPECT_TRUE(box.IsDeleted());
}

TEST_F(NormalDialogTest, HelpOpensItsTopic) {
    DialogDriver d = Open();
    d.Press(107);
    // An ASSERT rather than an EXPECT, because the checks that follow mean nothing without a
    // viewer.
    ASSERT_NE(platform::HelpViewer(), nullptr);
    const auto shown = platform::HelpViewerShows();
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->file, "dist.hlp");
    EXPECT_EQ(shown->context, 1013u);
    EXPECT_TRUE(shown->found);
    const std::string text = platform::HelpViewerText();
    EXPECT_NE(text.find("N( mean, std dev)"), std::string::npos) << text;
}

TEST_F(NormalDialogTest, ShowsTheHelpLineOfTheFocusedControl) {
    DialogDriver d = Open();
    // The button comes last and has no help line, so focusing it must clear the line left by field
    // 104.
    const std::pair<int, const char *> lines[] = {
        {101, "Normal variate with mean and std dev"},
        {102, "mean of x"},
        {103, "standard deviation of x"},
        {104, "prob( X < x )"},
        {105, ""},
    };
    for (const auto &[id, line] : lines) {
        d.Focus(id);
        EXPECT_EQ(d.HelpLine(), line) << id;
    }
}

}  // namespace
}  // namespace kelvor
