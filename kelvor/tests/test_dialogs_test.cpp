// The test dialogs as a user meets them: what set-up shows, which fields take typing, the
// lists, the help topic and help lines, Enter, and two dialogs at once.
#include "kelvor/tests/test_dialogs.h"

#include "kelvor/fields/text_fields.h"

#include "platform/dialogkit/pv_dialog.h"
#include "platform/dialogkit/testing/dialog_driver.h"
#include "platform/framework/deferred_delete.h"
#include "platform/system/help_engine.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelvor {
namespace {

using platform::DialogDriver;

// What one dialog must look like when it opens, and where its help button leads.
struct Opening {
    const TestForm *form;
    const char *caption;
    // Fields with no particular expectation may be left out; the ids mean different things in
    // different dialogs, as 113 takes typing in one and shows a result in another.
    FieldTexts texts;           // what set-up shows
    int sides;                  // the sides list
    QStringList sideItems;      // its items as shown
    std::vector<int> readOnly;  // result fields
    std::vector<int> typed;     // fields that take typing
    int help;
    const char *topic;
};

// The order matters to tests that pick by index: item 0 is "Two" in this list but "Left" in the
// sorted one. Both kinds of list open on "Two".
const QStringList kInOrder = {"Two", "Left", "Right"};
const QStringList kSorted = {"Left", "Right", "Two"};

// Covers seven of the ten forms; the rank-sum test and the two contingency tables have no row
// here. Texts are compared exactly, including the trailing blank of "Input data. ".
const Opening kOpenings[] = {
    {&forms::kOneSampleZ,
     "One Sample Z-Test",
     {{101, ""},
      {102, ""},
      {103, ""},
      {104, "0.0"},
      {105, "0.05"},
      {106, "Two"},
      {107, ""},
      {108, ""},
      {109, ""},
      {110, ""},
      {113, ""}},
     106,
     kInOrder,
     {107, 108, 109, 110},
     {101, 102, 103, 104, 105, 113},
     114,
     "1016"},
    {&forms::kOneSampleT,
     "One Sample T-Test",
     {{101, ""}, {102, ""}, {103, ""}, {104, "0.0"}, {105, "0.05"}, {106, "Two"}, {113, ""}},
     106,
     kInOrder,
     {107, 108, 109, 110, 113},
     {101, 102, 103, 104, 105},
     114,
     "1016"},
    {&forms::kTwoSampleT,
     "T Test and Power",
     {{101, ""}, {106, ""}, {114, "0.0"}, {116, "0.05"}, {115, "Two"}, {121, "equal"}, {117, ""}, {123, ""}},
     115,
     kSorted,
     {107, 108, 109, 110, 113, 117, 118, 119, 120, 123},
     {101, 102, 103, 104, 105, 106, 114, 116},
     122,
     "1024"},
    {&forms::kTwoSampleZ,
     "Z Test and Power",
     {{101, ""}, {106, ""}, {114, "0.0"}, {116, "0.05"}, {115, "Two"}, {113, ""}},
     115,
     kSorted,
     {107, 108, 109, 110, 113},
     {101, 102, 103, 104, 105, 106, 114, 116},
     117,
     "1024"},
    {&forms::kOneProportion,
     "One Sample Z-Test on P",
     {{101, ""}, {102, ""}, {103, "0.5"}, {104, "0.5"}, {105, "0.05"}, {106, "Two"}, {139, ""}, {110, ""}, {138, ""}},
     106,
     kInOrder,
     {139, 108, 109, 162, 136, 137, 138},
     {101, 102, 103, 104, 105},
     114,
     "1015"},
    {&forms::kTwoProportions,
     "Z Test and Power for P1,P2",
     {{101, ""},
      {103, ""},
      {104, ""},
      {106, ""},
      {114, "0"},
      {116, "0.05"},
      {147, "Two"},
      {107, ""},
      {136, "Input data. "},
      {139, ""}},
     147,
     kInOrder,
     {107, 108, 109, 110, 136, 137, 138, 139},
     {101, 103, 104, 106, 114, 116},
     117,
     "1023"},
    {&forms::kExactOneProportion,
     "Exact Tests for 1 Sample Proportion",
     {{101, ""}, {102, ""}, {103, "0.5"}, {104, "0.4"}, {105, "0.05"}, {106, "Two"}, {138, "Input Data"}, {145, ""}},
     106,
     kInOrder,
     {162, 108, 110, 109, 142, 136, 137, 138, 139, 140, 143, 144, 145},
     {101, 102, 103, 104, 105},
     114,
     "1007"},
};

// Opens dialogs straight from their forms, without the menu's classes, and clears away whatever a
// test leaves open.
class TestDialogs : public ::testing::Test {
protected:
    // Builds the dialog from the form's own template and creates it, which runs the set-up the
    // tests look at. The raw pointer is not deleted here: a closed dialog is destroyed by the
    // deferred deletions.
    DialogDriver Open(const TestForm &form) {
        auto *dialog = new TestDialog(nullptr, form.templateId, form);
        dialog->Create();
        return DialogDriver(*dialog);
    }
    // The order counts: closing a dialog just schedules its deletion, so the deletions run after
    // every dialog is closed. Help is told to quit last, once the dialogs that may have opened it
    // are gone.
    void TearDown() override {
        for (platform::PVDialog *d : platform::OpenDialogs()) d->CloseView(2);
        platform::RunDeferredDeletions();
        platform::WinHelp(nullptr, "dist.hlp", platform::HelpCommand::Quit, 0);
    }
};

TEST_F(TestDialogs, OpenAsTheirSetUpSays) {
    for (const Opening &o : kOpenings) {
        SCOPED_TRACE(o.caption);
        DialogDriver d = Open(*o.form);
        EXPECT_EQ(d.Caption(), o.caption);
        for (const auto &[id, text] : o.texts) EXPECT_EQ(d.Text(id).toStdString(), text) << id;
        EXPECT_EQ(d.Items(o.sides), o.sideItems);
        // Result fields must refuse typing and input fields must take it, so a control listed
        // under the wrong heading fails one of the two loops.
        for (int id : o.readOnly) EXPECT_TRUE(d.IsReadOnly(id)) << id;
        for (int id : o.typed) EXPECT_FALSE(d.IsReadOnly(id)) << id;
        EXPECT_EQ(d.Text(112), "&Go");
        EXPECT_EQ(d.Text(o.help), "&H");
        // Button 1 closes the dialog. The object lives on until the deferred deletions run, so
        // IsDeleted can be asked only after them.
        d.Press(1);
        platform::RunDeferredDeletions();
        EXPECT_TRUE(d.IsDeleted());
    }
}

// Disabled is a different state from read-only: field 138 of the one-proportion dialog is checked
// for both, here and in the opening table.
TEST_F(TestDialogs, TheCheckBoxesStartOffAndThePValueOfOneProportionIsDisabled) {
    DialogDriver one = Open(forms::kOneProportion);
    EXPECT_FALSE(one.IsChecked(141));
    EXPECT_FALSE(one.IsEnabled(110));
    EXPECT_FALSE(one.IsEnabled(138));
    DialogDriver two = Open(forms::kTwoProportions);
    EXPECT_FALSE(two.IsChecked(149));
    EXPECT_FALSE(two.IsEnabled(136));
    EXPECT_EQ(two.Items(147), kInOrder);
}

// Dialogs opened in the loop stay open until TearDown, so each one must replace the topic shown
// for the one before it.
TEST_F(TestDialogs, HelpOpensTheirTopic) {
    for (const Opening &o : kOpenings) {
        DialogDriver d = Open(*o.form);
        d.Press(o.help);
        // Stops the test here, since the checks below need a viewer to ask.
        ASSERT_NE(platform::HelpViewer(), nullptr);
        const auto shown = platform::HelpViewerShows();
        ASSERT_TRUE(shown.has_value()) << o.caption;
        EXPECT_EQ(shown->file, "dist.hlp") << o.caption;
        // The viewer reports the topic as a number and the table holds it as text, so the number
        // is converted first.
        EXPECT_EQ(std::to_string(shown->context), o.topic) << o.caption;
        EXPECT_TRUE(shown->found) << o.caption;
    }
}

// The line must follow the focus from one control to the next within a dialog, as well as appear
// for a check box.
TEST_F(TestDialogs, ShowTheHelpLineOfTheFocusedControl) {
    DialogDriver t = Open(forms::kTwoSampleT);
    t.Focus(121);
    EXPECT_EQ(t.HelpLine(), "Equal or Unequal Variance T-test");
    t.Focus(114);
    EXPECT_EQ(t.HelpLine(), "constant for comparison of difference in means ( mean 1 - mean 2 - c )");
    DialogDriver p = Open(forms::kOneProportion);
    p.Focus(141);
    EXPECT_EQ(p.HelpLine(), "Use the continuity correction factor in the confidence intervals and hypothesis tests.");
}

// The sides chosen from the lists as a user picks them.
TEST_F(TestDialogs, TheSidesAsPickedFromTheirLists) {
    DialogDriver z = Open(forms::kTwoSampleZ);
    // The expected p-value agrees with means 10 and 8, deviations 2 and 3 and sizes 10 and 12. The
    // pooled variance is (9 * 4 + 11 * 9) / 20 = 6.75, the standard error 1.112 and z 1.798, which
    // has 0.9639 of the normal distribution to its left.
    for (auto [id, text] : std::vector<std::pair<int, const char *>>{
             {101, "10"}, {102, "2"}, {103, "10"}, {104, "8"}, {105, "3"}, {106, "12"}})
        z.SetText(id, text);
    z.SelectItem(115, 0);  // "Left" heads the sorted list
    z.Press(112);
    EXPECT_EQ(z.Text(115), "Left");
    EXPECT_EQ(z.Text(110), "0.9639");

    DialogDriver p = Open(forms::kTwoProportions);
    // The constant stays at 0 and the correction off, as set-up left them. The pooled proportion
    // is 0.4, so the standard error is sqrt(0.05 * 0.24) = 0.1095, z = 0.2 / 0.1095 = 1.826, and
    // the right tail 0.0339.
    for (auto [id, text] :
         std::vector<std::pair<int, const char *>>{{101, "0.5"}, {103, "40"}, {104, "0.3"}, {106, "40"}})
        p.SetText(id, text);
    p.SelectItem(147, 2);  // "Right"
    p.Press(112);
    // A right-sided test has no lower limit, so dashes stand in its field.
    EXPECT_EQ(p.Text(137), "----");
    EXPECT_EQ(p.Text(110), "0.0339");
}

TEST_F(TestDialogs, EnterComputesWhereverTheFocusIs) {
    DialogDriver d = Open(forms::kOneSampleT);
    for (auto [id, text] :
         std::vector<std::pair<int, const char *>>{{101, "10.5"}, {102, "2"}, {103, "16"}, {104, "10"}})
        d.SetText(id, text);
    // The focus sits in an input and not on the Go button, so the result shows that Enter computes
    // from there. Here t = 0.5 / (2 / 4) = 1 with 15 degrees of freedom.
    d.Focus(102);
    d.PressEnter();
    EXPECT_EQ(d.Text(110), "0.3332");
    // Enter must compute without also closing the dialog.
    EXPECT_TRUE(d.IsOpen());
}

// Both dialogs share one form, which is constant data, while the texts belong to each dialog.
TEST_F(TestDialogs, TwoDialogsKeepTheirOwnFields) {
    DialogDriver a = Open(forms::kOneSampleZ);
    DialogDriver b = Open(forms::kOneSampleZ);
    for (auto [id, text] :
         std::vector<std::pair<int, const char *>>{{101, "10.5"}, {102, "2"}, {103, "16"}, {104, "10"}})
        a.SetText(id, text);
    for (auto [id, text] : std::vector<std::pair<int, const char *>>{{101, "10"}, {102, "2"}, {103, "16"}, {104, "10"}})
        b.SetText(id, text);
    b.SetText(106, "Left");
    // Both are filled before either is pressed, so shared fields would show up as equal results.
    // The first has z = 1 and a two-sided p of 0.3173; the second has z = 0 and a left p of 0.5.
    a.Press(112);
    b.Press(112);
    EXPECT_EQ(a.Text(110), "0.3173");
    EXPECT_EQ(b.Text(110), "0.5000");
    EXPECT_EQ(a.Text(106), "Two");
}

}  // namespace
}  // namespace kelvor
