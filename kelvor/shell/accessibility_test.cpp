// What a screen reader hears of every dialog the menus open, through Qt's accessibility
// interfaces: a dialog named by its caption, each field named by the label a sighted user reads
// beside it, results read-only, buttons named without their '&'.
#include "kelvor/resources/dialog_resources.h"
#include "kelvor/shell/command_table.h"
#include "kelvor/shell/frame_test_support.h"
#include "platform/dialogkit/dialog_template.h"
#include "platform/dialogkit/testing/dialog_driver.h"

#include <QAccessible>
#include <gtest/gtest.h>

#include <map>

namespace kelvor {
namespace {

using platform::ControlKind;

bool IsField(ControlKind kind) {
    return kind == ControlKind::Edit || kind == ControlKind::Result || kind == ControlKind::Status ||
           kind == ControlKind::ComboBox || kind == ControlKind::ComboList;
}

bool IsButton(ControlKind kind) {
    return kind == ControlKind::PushButton || kind == ControlKind::DefaultPushButton || kind == ControlKind::CheckBox ||
           kind == ControlKind::RadioButton;
}

class Accessibility : public ::testing::Test {
protected:
    void SetUp() override {
        QAccessible::setActive(true);
        resources::RegisterDialogResources();
    }
    void TearDown() override { QAccessible::setActive(false); }

    // The dialog the command opens.
    std::unique_ptr<platform::DialogDriver> Open(int command) {
        platform::PVDialog *dialog = shown_.OpenOne(command);
        if (dialog == nullptr) return nullptr;
        return std::make_unique<platform::DialogDriver>(*dialog);
    }
    static QAccessibleInterface *Of(QWidget *w) { return QAccessible::queryAccessibleInterface(w); }

    testing::ShownFrame shown_;
};

TEST_F(Accessibility, EveryDialogFieldAndButtonHasItsRoleAndName) {
    for (const DialogCommand &row : DialogCommands()) {
        if (row.open == nullptr) continue;
        SCOPED_TRACE("command " + std::to_string(row.command));
        const auto d = Open(row.command);
        ASSERT_NE(d, nullptr);
        QAccessibleInterface *window = Of(d->Window());
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->role(), QAccessible::Dialog);
        const platform::DialogResource *resource = platform::FindDialogResource(row.templateId);
        ASSERT_NE(resource, nullptr);
        if (*resource->caption != '\0') {
            EXPECT_EQ(window->text(QAccessible::Name).toStdString(), resource->caption);
        }
        for (const platform::ControlTemplate &c : resource->controls) {
            if (c.id == -1 || !(IsField(c.kind) || IsButton(c.kind))) continue;
            SCOPED_TRACE("control " + std::to_string(c.id));
            QAccessibleInterface *control = Of(d->Control(c.id));
            ASSERT_NE(control, nullptr);
            const QString name = control->text(QAccessible::Name);
            EXPECT_FALSE(name.isEmpty());
            EXPECT_FALSE(name.contains('&')) << name.toStdString();
            if (IsField(c.kind)) {
                const bool resultOnly = c.kind == ControlKind::Result || c.kind == ControlKind::Status;
                EXPECT_EQ(bool(control->state().readOnly), resultOnly);
            }
        }
        d->Press(1);
    }
}

// Labels follow their edits in template order in these templates, and the mnemonic "&g" of the
// gamma dialogs goes to the Go button: the names come from the labels beside the fields.
TEST_F(Accessibility, FieldsAreNamedByTheLabelsBesideThem) {
    struct Case {
        int command;
        std::map<int, const char *> names;
    };
    const Case cases[] = {
        {1002, {{101, "x"}, {102, "mean"}, {103, "std"}, {104, "prob"}, {105, "go"}, {1, "Q"}, {107, "H"}}},
        {1003, {{101, "prob"}, {102, "z"}}},
        {1013, {{101, "g"}, {102, "a"}, {103, "b"}, {104, "prob"}, {105, "go"}}},
        {1014, {{101, "prob"}, {102, "a"}, {103, "b"}, {104, "g"}}},
        {1018, {{101, "prob"}, {102, "df1"}, {103, "df2"}, {104, "nc"}, {105, "f"}, {106, "go"}}},
        {1032, {{101, "Go"}, {1, "Q"}, {103, "H"}}},
        // A field further along a row behind another is not read by the row's label, and a
        // status line without a label of its own is the status line.
        {1040,
         {{109, "Power for HA: p <,>,!= p1"},
          {162, "Delta"},
          {137, "Upper 1-alpha confidence limit"},
          {138, "Status line"}}},
        {1041,
         {{105, "Alpha"},
          {108, "Actual Alpha"},
          {139, "Critical Values"},
          {140, "Critical Values"},
          {143, "Rejection values if x is on a critical value"},
          {137, "Upper 1-alpha confidence limit"},
          {138, "Status line"}}},
        {1042,
         {{109, "Power for HA: p1-p2 !=,<,> c"},
          {137, "Confidence Interval"},
          {138, "Confidence Interval"},
          {139, "Delta"},
          {136, "Status line"}}},
        // Grids: cells by their row label and the caption over their column, or by their place.
        {1033, {{101, "Ref Dist, 1"}, {140, "Power, 10"}, {181, "Columns-K"}, {187, "Status"}}},
        {1044, {{121, "Ref, N's"}, {112, "Alt, 2"}, {123, "k"}}},
        {1043, {{101, "row 1, column 1"}, {102, "row 1, column 2"}, {113, "row 1, column 4"}, {126, "Odds Ratio"}}},
        {1046, {{136, "row 1, column 1"}, {130, "row 6, column 6"}, {153, "Rows"}, {133, "Status"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE("command " + std::to_string(c.command));
        const auto d = Open(c.command);
        ASSERT_NE(d, nullptr);
        for (const auto &[id, name] : c.names) {
            QAccessibleInterface *control = Of(d->Control(id));
            ASSERT_NE(control, nullptr) << id;
            EXPECT_EQ(control->text(QAccessible::Name).toStdString(), name) << id;
        }
        d->Press(1);
    }
}

TEST_F(Accessibility, AFieldIsDescribedByItsHelpLine) {
    const auto d = Open(1018);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(Of(d->Control(105))->text(QAccessible::Description), "quantile of non-central F distribution");
    EXPECT_EQ(Of(d->Control(101))->text(QAccessible::Description), "prob( NCF < ncf )");
}

// Qt on Linux names a drop-down by its current text; the label a sighted user reads beside it
// reaches the screen reader as its label relation.
TEST_F(Accessibility, EveryDropDownIsLabelledByItsLabel) {
    int lists = 0;
    for (const DialogCommand &row : DialogCommands()) {
        if (row.open == nullptr) continue;
        SCOPED_TRACE("command " + std::to_string(row.command));
        const auto d = Open(row.command);
        ASSERT_NE(d, nullptr);
        const platform::DialogResource *resource = platform::FindDialogResource(row.templateId);
        ASSERT_NE(resource, nullptr);
        for (const platform::ControlTemplate &c : resource->controls) {
            if (c.kind != ControlKind::ComboBox && c.kind != ControlKind::ComboList) continue;
            SCOPED_TRACE("control " + std::to_string(c.id));
            QAccessibleInterface *list = Of(d->Control(c.id));
            ASSERT_NE(list, nullptr);
            const auto labels = list->relations(QAccessible::Label);
            ASSERT_EQ(labels.size(), 1);
            EXPECT_EQ(labels.front().first->text(QAccessible::Name), d->Control(c.id)->accessibleName());
            EXPECT_FALSE(d->Control(c.id)->accessibleName().isEmpty());
            ++lists;
        }
        d->Press(1);
    }
    EXPECT_GT(lists, 0);
}

}  // namespace
}  // namespace kelvor
