// What a screen reader gets through Qt's accessibility interfaces from a kit dialog: a dialog
// named by its caption; fields named by what a sighted user reads beside them, described by
// their help lines; results read-only; buttons without their '&'.
#include "platform/dialogkit/control_definitions.h"
#include "platform/dialogkit/dialog_template.h"
#include "platform/dialogkit/pv_dialog.h"
#include "platform/dialogkit/testing/dialog_driver.h"
#include "platform/framework/deferred_delete.h"

#include <QAccessible>
#include <QComboBox>
#include <gtest/gtest.h>

namespace platform {
namespace {

using K = ControlKind;

// A table of cells under column captions, a sides list, a radio group, a check box and a status.
constexpr ControlTemplate kKinds[] = {
    {-1, K::Label, kCentre, "1", {44, 4, 26, 8}},
    {-1, K::Label, kCentre, "2", {70, 4, 26, 8}},
    {-1, K::Label, 0, "Ref Dist", {4, 16, 36, 8}},
    {401, K::Edit, 0, "", {44, 16, 26, 12}},
    {402, K::Edit, 0, "", {70, 16, 26, 12}},
    {-1, K::Label, 0, "Power", {4, 30, 36, 8}},
    {411, K::Result, 0, "", {44, 30, 26, 12}},
    {412, K::Result, 0, "", {70, 30, 26, 12}},
    {420, K::ComboBox, 0, "", {150, 16, 34, 38}},
    {-1, K::Label, 0, "Sides:", {110, 16, 30, 8}},
    {-1, K::GroupBox, kGroup, "Find", {110, 34, 60, 30}},
    {431, K::RadioButton, kGroup, "&Power", {114, 42, 40, 10}},
    {432, K::RadioButton, 0, "&N", {114, 52, 40, 10}},
    {440, K::CheckBox, kGroup, "&UMPU", {4, 48, 40, 10}},
    {-1, K::Label, 0, "Status", {4, 64, 30, 8}},
    {450, K::Status, kMultiline, "", {4, 74, 180, 20}},
    {460, K::DefaultPushButton, 0, "&go", {190, 4, 20, 12}},
    {1, K::PushButton, 0, "&Q", {190, 20, 20, 12}},
};

const std::vector<std::uint8_t> &KindsDefinitions() {
    static const std::vector<std::uint8_t> bytes =
        EncodeControlDefinitions({false, {{401, {"@HELPMSG1(Reference distribution probability row)"}}}, {}});
    return bytes;
}

const DialogResource &Kinds() {
    static const DialogResource r{
        9301, "accessible kinds", 0x90cf0000u, {10, 10, 220, 100}, kKinds, true, KindsDefinitions(), "test"};
    return r;
}

const bool registered = (RegisterDialogResource(Kinds()), true);

class AccessibleDialog : public ::testing::Test {
protected:
    void SetUp() override {
        QAccessible::setActive(true);
        dialog_ = new PVDialog(nullptr, 9301);
        dialog_->Create();
        driver_ = std::make_unique<DialogDriver>(*dialog_);
    }
    void TearDown() override {
        dialog_->CloseView(2);
        RunDeferredDeletions();
        QAccessible::setActive(false);
    }
    QAccessibleInterface *Of(int id) const { return QAccessible::queryAccessibleInterface(driver_->Control(id)); }

    PVDialog *dialog_ = nullptr;
    std::unique_ptr<DialogDriver> driver_;
};

TEST_F(AccessibleDialog, IsADialogNamedByItsCaption) {
    ASSERT_TRUE(registered);
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(driver_->Window());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Dialog);
    EXPECT_EQ(window->text(QAccessible::Name), "accessible kinds");
}

TEST_F(AccessibleDialog, EachControlHasTheNameASightedUserReads) {
    struct Case {
        int id;
        QAccessible::Role role;
        const char *name;
        bool readOnly;
    };
    const Case cases[] = {
        {401, QAccessible::EditableText, "Ref Dist, 1", false},
        {402, QAccessible::EditableText, "Ref Dist, 2", false},
        {411, QAccessible::EditableText, "Power, 1", true},
        {412, QAccessible::EditableText, "Power, 2", true},
        {420, QAccessible::ComboBox, "Sides", false},
        {431, QAccessible::RadioButton, "Power", false},
        {432, QAccessible::RadioButton, "N", false},
        {440, QAccessible::CheckBox, "UMPU", false},
        {450, QAccessible::EditableText, "Status", true},
        {460, QAccessible::Button, "go", false},
        {1, QAccessible::Button, "Q", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        QAccessibleInterface *control = Of(c.id);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->role(), c.role);
        EXPECT_EQ(control->text(QAccessible::Name), c.name);
        EXPECT_EQ(bool(control->state().readOnly), c.readOnly);
    }
    EXPECT_EQ(Of(401)->text(QAccessible::Description), "Reference distribution probability row");
}

// Qt on Linux gives a drop-down list's current text as its name; the label beside it reaches the
// screen reader as the list's label relation, and names the label itself.
TEST_F(AccessibleDialog, ADropDownIsLabelledByTheLabelBesideIt) {
    auto *combo = qobject_cast<QComboBox *>(driver_->Control(420));
    ASSERT_NE(combo, nullptr);
    combo->addItems({"Two", "Left", "Right"});
    QAccessibleInterface *list = Of(420);
    ASSERT_NE(list, nullptr);
    const auto labels = list->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels.front().first->role(), QAccessible::StaticText);
    EXPECT_EQ(labels.front().first->text(QAccessible::Name), "Sides");
    // The row label of several cells labels none of them alone.
    EXPECT_TRUE(Of(401)->relations(QAccessible::Label).isEmpty());
}

}  // namespace
}  // namespace platform
