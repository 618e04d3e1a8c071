// The fields interface on the real controls of an open dialog: the same tables as on a table of
// texts (kelvor/fields), and what only real controls do.
#include "kelvor/dialogbase/control_fields.h"

#include "kelvor/dialogbase/probe_dialog_test_support.h"
#include "kelvor/fields/fields_test_support.h"
#include "platform/dialogkit/testing/dialog_driver.h"
#include "platform/framework/deferred_delete.h"

#include <gtest/gtest.h>

#include <memory>

namespace kelvor {
namespace {

using namespace testing;

class ControlsUnderTest final : public FieldsUnderTest {
public:
    ControlsUnderTest() : dialog(new ProbeDialog), fields(*dialog) {
        dialog->Create();
        driver = std::make_unique<platform::DialogDriver>(*dialog);
    }
    ~ControlsUnderTest() override {
        dialog->CloseView(2);
        platform::RunDeferredDeletions();
    }
    Fields &Press() override { return fields; }
    void Type(int id, const std::string &text) override { driver->SetText(id, QString::fromStdString(text)); }
    std::size_t Holds(int id) override { return id == kInput ? 9 : id == kSecondInput ? 19 : std::string::npos; }
    std::string Shown(int id) override { return driver->Text(id).toStdString(); }
    bool ShownChecked(int id) override { return driver->IsChecked(id); }
    std::vector<std::string> ShownItems(int id) override {
        std::vector<std::string> items;
        for (const QString &item : driver->Items(id)) items.push_back(item.toStdString());
        return items;
    }

    ProbeDialog *dialog;
    ControlFields fields;
    std::unique_ptr<platform::DialogDriver> driver;
};

TEST(ControlFields, ReadEditDoubleCountsErrorsAndMarksTheField) {
    ControlsUnderTest f;
    CheckReadEditDouble(f, kInput);
}

TEST(ControlFields, NineteenCharacterReads) {
    ControlsUnderTest f;
    CheckNineteenCharacterReads(f, kSecondInput);
}

TEST(ControlFields, ShowDoubleWritesTheFixedFormat) {
    ControlsUnderTest f;
    CheckShowDouble(f, kResult);
}

TEST(ControlFields, ListChoicesByTheirFirstCharacter) {
    ControlsUnderTest f;
    CheckListChoices(f, kCombo);
}

TEST(ControlFields, ListLettersInTheirOwnCase) {
    ControlsUnderTest f;
    CheckCaseExactChoices(f, kCombo);
}

TEST(ControlFields, ListItemsByTheirWholeText) {
    ControlsUnderTest f;
    CheckItemsByTheirWholeText(f, kCombo);
}

TEST(ControlFields, ButtonsAndResults) {
    ControlsUnderTest f;
    CheckButtonsAndResults(f, kRadioA, kRadioB, kCheck, kResult, kStatus);
}

// An edit takes as many characters as a press reads from it, typed or pasted; what the program
// writes is shown whole.
TEST(ControlFields, AnEditTakesWhatAPressReads) {
    ControlsUnderTest f;
    struct Case {
        int id;
        int holds;
    };
    for (const Case c : {Case{kInput, 9}, Case{kSecondInput, 19}}) {
        f.driver->SetText(c.id, "");
        f.driver->Type(c.id, QString(30, '7'));
        EXPECT_EQ(f.driver->Text(c.id), QString(c.holds, '7')) << c.id;
        f.driver->SetText(c.id, "");
        f.driver->Paste(c.id, QString(30, '5'));
        EXPECT_EQ(f.driver->Text(c.id), QString(c.holds, '5')) << c.id;
    }
    const std::string longText = "Enter rows, columns, alpha and cell frequencies";
    for (int id : {kInput, kResult, kStatus}) {
        f.fields.SetText(id, longText);
        EXPECT_EQ(f.Shown(id), longText) << id;
    }
    f.driver->Type(kInput, "9");
    EXPECT_EQ(f.Shown(kInput), longText);  // typing cannot lengthen it
}

// A drop-down list shows only its items: a text written back must be one of them.
TEST(ControlFields, DropDownListShowsItsItems) {
    ControlsUnderTest f;
    f.fields.SetItems(kComboList, {"Prob", "DistF"}, 0);
    EXPECT_EQ(f.Shown(kComboList), "Prob");
    f.driver->SelectItem(kComboList, 1);
    const ListChoice modes[] = {{'P', 1}, {'D', 0}};
    EXPECT_EQ(f.fields.ReadChoice(kComboList, modes, 1, "Prob"), 0);
    f.fields.SetItems(kComboList, {"Prob", "DistF"}, -1);
    EXPECT_EQ(f.Shown(kComboList), "");
    EXPECT_EQ(f.fields.ReadChoice(kComboList, modes, 1, "Prob"), 1);
    EXPECT_EQ(f.Shown(kComboList), "Prob");
}

// The user's click on a radio button unchecks the others of its group.
TEST(ControlFields, ClickingARadioButtonUnchecksItsGroup) {
    ControlsUnderTest f;
    f.fields.SetChecked(kRadioB, true);
    f.driver->Press(kRadioA);
    EXPECT_TRUE(f.fields.IsChecked(kRadioA));
    EXPECT_FALSE(f.fields.IsChecked(kRadioB));
}

// An id without a control object reads as empty and takes nothing.
TEST(ControlFields, AnIdWithoutAControlObjectIsNoField) {
    ControlsUnderTest f;
    EXPECT_EQ(f.fields.Text(999, 9), "");
    f.fields.SetText(999, "x");
    EXPECT_FALSE(f.fields.IsChecked(999));
    double value = 7;
    EXPECT_EQ(f.fields.ReadNumber(999, Width::Nine, value), 2);
    EXPECT_EQ(value, 7);
}

}  // namespace
}  // namespace kelvor
