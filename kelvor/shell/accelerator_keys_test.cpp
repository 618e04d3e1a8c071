// Accelerator table 99 driven by real key events, with the focus in a dialog's edit.
#include "kelvor/resources/menu_99.h"
#include "kelvor/distributions/continuous_dialogs.h"
#include "kelvor/shell/command_table.h"
#include "kelvor/shell/sdi_frame.h"
#include "platform/dialogkit/pv_dialog.h"
#include "platform/framework/deferred_delete.h"
#include "platform/system/testing/gui_test_app.h"
#include "platform/framework/testing/window_system_keys.h"

#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <gtest/gtest.h>

namespace kelvor {
namespace {

// The real frame with its menu and keys; commands are recorded, not carried out.
class RecordingFrame : public SDIFrame {
public:
    // Installs the real menu 99 and accelerator table 99 on a frame without a parent, so a wrong
    // entry in either resource shows up in these tests.
    RecordingFrame() : SDIFrame(nullptr, "Quantara") {
        Create();
        AssignMenu(resources::Menu99());
        SetAcceleratorTable(resources::Accelerators99());
    }
    // Replaces the base lookup altogether: the number is noted and true returned whatever the
    // command is, so a matched key opens no dialog that could take the focus from the edit under
    // test.
    bool Find(int command) override {
        commands.push_back(command);
        return true;
    }
    std::vector<int> commands;
};

struct KeyCase {
    const char *name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char *text;           // what the key types, as the keyboard reports it
    // An empty list means the press must send nothing; the order counts too, since whole vectors
    // are compared.
    std::vector<int> commands;  // what the press must send to the frame
};

// The modifier is part of the match: Key_A gives 1026 with Shift and 1030 with Alt, and Key_P
// gives 1001 with Shift but nothing without it.
const KeyCase keys[] = {
    {"P", Qt::Key_P, Qt::ShiftModifier, "P", {1001}},
    {"M", Qt::Key_M, Qt::ShiftModifier, "M", {1002}},
    {"Q", Qt::Key_Q, Qt::ShiftModifier, "Q", {1003}},
    {"I", Qt::Key_I, Qt::ShiftModifier, "I", {1004}},
    {"S", Qt::Key_S, Qt::ShiftModifier, "S", {1011}},
    {"C", Qt::Key_C, Qt::ShiftModifier, "C", {1017}},
    {"A", Qt::Key_A, Qt::ShiftModifier, "A", {1026}},
    {"Z", Qt::Key_Z, Qt::ShiftModifier, "Z", {1027}},
    {"B", Qt::Key_B, Qt::ShiftModifier, "B", {1028}},
    {"T", Qt::Key_T, Qt::ShiftModifier, "T", {1029}},
    {"W", Qt::Key_W, Qt::ShiftModifier, "W", {1033}},
    {"Alt+A", Qt::Key_A, Qt::AltModifier, "a", {1030}},
    {"Alt+F", Qt::Key_F, Qt::AltModifier, "f", {1032}},
    {"lower-case p", Qt::Key_P, Qt::NoModifier, "p", {}},
    {"lower-case i", Qt::Key_I, Qt::NoModifier, "i", {}},
};

class AcceleratorKeys : public ::testing::Test {
protected:
    // A failed ASSERT here makes gtest skip the test body, so the tests use dialog and edit
    // without checking them for null.
    void SetUp() override {
        // Qt needs an application object before the first widget, so this comes ahead of the
        // frame.
        platform::testing::GuiTestApp();
        frame = std::make_unique<RecordingFrame>();
        frame->show();
        // "N( mean, std dev)" owned by the main window, its x field focused.
        Open<PVdialog2Dlg>(*frame, 100);
        ASSERT_FALSE(platform::OpenDialogs().empty());
        dialog = platform::OpenDialogs().back()->GetHandle();
        ASSERT_NE(dialog, nullptr);
        // The cast gives nullptr when control 101 is not a line edit, which the next check turns
        // into a failure.
        edit = qobject_cast<QLineEdit *>(platform::FindControl(*dialog, 101));
        ASSERT_NE(edit, nullptr);
        ASSERT_TRUE(platform::testing::Activate(*dialog));
        edit->setFocus();
    }
    // Runs before the fixture's members are destroyed, so the dialogs are closed and their
    // deletions carried out while the frame that owns them still exists.
    void TearDown() override {
        for (platform::PVDialog *d : platform::OpenDialogs()) d->CloseView(2);
        platform::RunDeferredDeletions();
    }

    // Returns what this one press sent: the record is emptied first, and pending events are
    // processed before it is read. The text of the target is left alone, so a test that looks at
    // it clears it beforehand.
    std::vector<int> Press(QWidget *target, Qt::Key key, Qt::KeyboardModifiers modifiers, const char *text) {
        frame->commands.clear();
        platform::testing::PressKey(*target, key, modifiers, QString::fromLatin1(text));
        QCoreApplication::processEvents();
        return frame->commands;
    }

    std::unique_ptr<RecordingFrame> frame;
    // Borrowed pointers into the dialog opened by SetUp; the fixture does not delete them.
    QWidget *dialog = nullptr;
    QLineEdit *edit = nullptr;
};

TEST_F(AcceleratorKeys, EachKeyFromADialogEditSendsItsCommandAndTypesNothing) {
    for (const KeyCase &k : keys) {
        edit->clear();
        EXPECT_EQ(Press(edit, k.key, k.modifiers, k.text), k.commands) << k.name;
        // Keys without a command are left out here, because their letter is expected to arrive in
        // the edit.
        if (!k.commands.empty()) {
            EXPECT_EQ(edit->text(), "") << k.name << " reached the edit";
        }
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << k.name << " opened a menu";
    }
}

// Both presses go to the same edit without a clear between them, so the text builds up to "p1" and
// also proves their order.
TEST_F(AcceleratorKeys, UnmatchedKeysStillReachTheEdit) {
    edit->clear();
    Press(edit, Qt::Key_P, Qt::NoModifier, "p");
    Press(edit, Qt::Key_1, Qt::NoModifier, "1");
    EXPECT_EQ(edit->text(), "p1");
}

TEST_F(AcceleratorKeys, KeysWorkInTheMainWindowAndAltFBeatsTheMenuMnemonic) {
    // SetUp leaves the dialog active, so the frame has to be activated before it is sent keys.
    ASSERT_TRUE(platform::testing::Activate(*frame));
    EXPECT_EQ(Press(frame.get(), Qt::Key_M, Qt::ShiftModifier, "M"), std::vector<int>{1002});
    // In the main window Alt+F is also the mnemonic of "&F and Beta"; the key wins.
    EXPECT_EQ(Press(frame.get(), Qt::Key_F, Qt::AltModifier, "f"), std::vector<int>{1032});
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    // Other mnemonics stay the menu's: Alt+N opens "&Normal".
    EXPECT_EQ(Press(frame.get(), Qt::Key_N, Qt::AltModifier, "n"), std::vector<int>{});
    auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->title(), "&Normal");
    // Closed here so that the popup does not stay active after the test.
    popup->close();
}

TEST_F(AcceleratorKeys, AnotherTopLevelWindowDoesNotGetTheKeys) {
    QDialog stranger;  // not owned by the main window
    auto *strangerEdit = new QLineEdit(&stranger);
    stranger.show();
    ASSERT_TRUE(platform::testing::Activate(stranger));
    strangerEdit->setFocus();
    EXPECT_EQ(Press(strangerEdit, Qt::Key_P, Qt::ShiftModifier, "P"), std::vector<int>{});
    EXPECT_EQ(strangerEdit->text(), "P");
}

// Unlike the stranger above, this box has the frame as its parent, so being owned by the main
// window is not enough to get the accelerators while a modal box is open.
TEST_F(AcceleratorKeys, AnOpenModalBoxTakesTheKeysItself) {
    QDialog box(frame.get());
    auto *boxEdit = new QLineEdit(&box);
    // Set before show(), since Qt does not apply a change of modality to a window that is already
    // visible.
    box.setModal(true);
    box.show();
    ASSERT_TRUE(platform::testing::Activate(box));
    boxEdit->setFocus();
    EXPECT_EQ(Press(boxEdit, Qt::Key_P, Qt::ShiftModifier, "P"), std::vector<int>{});
}

}  // namespace
}  // namespace kelvor
