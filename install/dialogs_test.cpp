// The four dialogs driven by a scripted user, each on its own.
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

#include "install/core_test_support.h"
#include "install/dialog_templates.h"
#include "install/installer.h"
#include "install/progress_box.h"

namespace install {
namespace {

using dos::testing::TestTree;

// Gives each test a fresh Installer whose drives A:, C: and D: are temporary folders. Message
// boxes go to a scripted user, and every dialog shown is handed to act, which plays the person at
// the keyboard.
struct DialogRig : ::testing::Test {
    TestTree tree;
    Installer in;
    testing::ScriptedUser user;
    QWidget main;
    std::vector<std::string> seen;  // the dialogs shown, in order
    // Looked up anew for each dialog, so a test can replace it between two runs.
    std::function<void(InstallerDialog &)> act = [](InstallerDialog &) {};

    DialogRig() {
        in.drives.SetMedia({{tree.Dir("a"), "QUANT_1", true}});
        in.drives.Map('C', tree.Dir("c"), "");
        tree.Dir("c/WINDOWS");
        in.drives.Map('D', tree.Dir("d"), "");
        // Points into the same Installer object, so that object must stay where it is.
        in.sv.drives = &in.drives;
        in.sv.box = [this](const BoxRequest &r) { return user.Answer(r); };
        // Ending the program would take the test run down with it; here it is recorded as a
        // failure and control returns to the caller.
        in.sv.endProgram = [](int code) { ADD_FAILURE() << "the program ended with " << code; };
        in.st.ownDir = "A:\\";
        in.st.ownName = "INSTALL";
        in.st.winDir = "C:\\WINDOWS\\";
        in.st.targetDrive = "C:";
        in.st.sourceDrive = "A:";
        in.st.sourceDir = "\\";
        in.mainWindow = &main;
        // The hook is set through a free function and captures this fixture, so it has to be taken
        // back when the fixture goes.
        SetDialogUserForTesting([this](InstallerDialog &d) {
            seen.push_back(d.Name());
            act(d);
        });
    }
    // Without this a dialog opened later would call into a destroyed fixture.
    ~DialogRig() override { SetDialogUserForTesting(nullptr); }
    // k is the slot in the component table and number is the component's own number; the two need
    // not agree. Each component starts selected.
    void Component(int k, int number, const char *name, std::int64_t size) {
        in.st.components[static_cast<std::size_t>(k)] = ComponentRec{number, name, true, size};
    }
    // click() runs the connected handlers before it returns, so the next line already sees their
    // effect.
    static void Press(InstallerDialog &d, int id) { d.Get<QPushButton>(id)->click(); }
};

TEST_F(DialogRig, TheDriveDialogListsEveryDriveAndStoresTheChoice) {
    act = [](InstallerDialog &d) {
        auto *target = d.Get<QComboBox>(kTargetCombo);
        // A:, C: and D: are mapped, in that order, so index 2 below is D:.
        ASSERT_EQ(target->count(), 3);
        EXPECT_EQ(target->itemText(0), "A:");
        EXPECT_EQ(target->currentText(), "C:");
        EXPECT_EQ(d.Get<QComboBox>(kSourceCombo)->currentText(), "A:");
        target->setCurrentIndex(2);
        Press(d, kOptionsButton);
    };
    RunInstallDialog(in, &main);
    EXPECT_EQ(in.st.targetDrive, "D:");
    // 2 is the state left by the Options button.
    EXPECT_EQ(in.st.dialogState, 2);
    // reject() is the path taken by Escape, and it must end in the same state as Exit.
    act = [](InstallerDialog &d) { d.reject(); };
    RunInstallDialog(in, &main);
    EXPECT_EQ(in.st.dialogState, 0);
}

TEST_F(DialogRig, TheOptionDialogListsNumberedComponentsWithTheirKilobytes) {
    // Number 0 keeps this component out of the list, although it is selected and has a size.
    Component(1, 0, "Program", 4096);
    Component(2, 1, "Help", 300);
    Component(3, 2, "Samples", 1536);
    act = [this](InstallerDialog &d) {
        auto *list = d.Get<QListWidget>(kComponentList);
        ASSERT_EQ(list->count(), 2);
        EXPECT_EQ(list->item(0)->text(), "Help\t1");
        EXPECT_EQ(list->item(1)->text(), "Samples\t2");
        EXPECT_EQ(d.Get<QLabel>(kTotalSizeText)->text(), "2");  // the listed ones only: 1836 bytes
        // The free space depends on the machine running the test, so no exact figure can be
        // expected.
        EXPECT_FALSE(d.Get<QLabel>(kFreeSpaceText)->text().isEmpty());
        list->item(0)->setSelected(false);
        EXPECT_FALSE(in.st.components[2].selected);
        EXPECT_TRUE(in.st.components[3].selected);
        // 1536 bytes remain, which is 1.5 kilobytes and rounds up to 2 again: the text stays the
        // same although the total fell.
        EXPECT_EQ(d.Get<QLabel>(kTotalSizeText)->text(), "2");
        Press(d, kRemoveAllButton);
        EXPECT_FALSE(in.st.components[1].selected);  // the unlisted component too
        // The total may show 0, unlike a component's own size, which shows at least 1.
        EXPECT_EQ(d.Get<QLabel>(kTotalSizeText)->text(), "0");
        Press(d, kOkButton);
    };
    RunOptionDialog(in, &main);
    EXPECT_FALSE(in.st.components[1].selected);
    act = [](InstallerDialog &d) { Press(d, kCancelButton); };
    RunOptionDialog(in, &main);
    // The first run left the components cleared, so Cancel does not put back the earlier choice:
    // it ends with all of them selected.
    EXPECT_TRUE(in.st.components[1].selected && in.st.components[2].selected && in.st.components[3].selected);
}

TEST_F(DialogRig, TheDirectoryDialogChecksTypedFolders) {
    in.st.targetDir = "\\APP\\";
    in.st.pathGiven = true;
    // A plain file that takes the name of one of the folders typed below.
    tree.Put("c/AFILE", "x");
    act = [this](InstallerDialog &d) {
        auto *target = d.Get<QLineEdit>(kTargetEdit);
        auto *source = d.Get<QLineEdit>(kSourceEdit);
        EXPECT_EQ(target->text(), "\\APP\\");
        EXPECT_EQ(source->text(), "\\");
        const std::pair<const char *, const char *> refused[] = {
            {"\\NO\\DEEP", "C:\\NO\\DEEP"},  // its parent is missing
            {"\\AFILE", "C:\\AFILE"},        // a file is no folder
            {"\\A+D", "C:\\A+D"},            // no macro comes back through a typed folder
        };
        // A refused folder must leave the dialog open, so all three can be tried in one run, each
        // adding its own box.
        for (const auto &[typed, shown] : refused) {
            target->setText(typed);
            Press(d, kOkButton);
            EXPECT_TRUE(d.isVisible()) << typed;
            EXPECT_EQ(user.Texts().back(), std::string("File error|Could not create directory, ") + shown);
        }
        // The target is now acceptable, so the next OK gets as far as the source folder and is
        // refused there.
        target->setText("C:\\..\\..\\NEW");
        source->setText("\\MISSING");
        Press(d, kOkButton);
        EXPECT_EQ(user.Texts().back(), "File error|Could not find directory, A:\\MISSING");
        // The selected text is demanded only while the window is active, which a test run cannot
        // count on.
        EXPECT_TRUE(source->hasSelectedText() || !d.isActiveWindow());
        source->setText("");
        Press(d, kOkButton);
    };
    RunPathDialog(in, &main);
    EXPECT_EQ(in.st.dialogState, 1);
    EXPECT_EQ(in.st.targetDir, "\\..\\..\\NEW\\");  // the typed drive is dropped; ".." stops at the root
    // C: is the folder c of the tree, so a ".." that climbed above the root would have put NEW
    // outside it.
    EXPECT_TRUE(TestTree::Exists(tree / "c/NEW"));
    EXPECT_FALSE(TestTree::Exists(tree / "NEW"));
    // Written out, this is two backslash characters, not the single one the rig started with.
    EXPECT_EQ(in.st.sourceDir, "\\\\");
    act = [](InstallerDialog &d) { Press(d, kCancelButton); };
    RunPathDialog(in, &main);
    // Cancel leaves 2, where OK left 1.
    EXPECT_EQ(in.st.dialogState, 2);
}

TEST_F(DialogRig, ACloseRequestDuringTheMainPassOnlyStopsIt) {
    tree.Put("a/INSTALL.INI",
             "[COMPONENTS]\r\n1=100,Files\r\n[Files]\r\nYESNOBOX=Ask,Go on?\r\nOKBOX=,not reached\r\n");
    in.st.components[1] = ComponentRec{1, "Files", true, 100};
    in.st.totalBytes = 100;
    // A QPointer turns null when its dialog is destroyed, so the checks below notice a dialog that
    // vanished instead of touching freed memory.
    QPointer<InstallerDialog> copying;
    act = [&copying](InstallerDialog &d) { copying = &d; };
    // Runs inside the script's box, which is in the middle of the pass; that is the moment the
    // close request has to be tested.
    in.sv.box = [&](const BoxRequest &r) {
        if (r.caption == "Ask") {
            EXPECT_TRUE(copying);
            copying->close();  // refused while the pass runs
            EXPECT_TRUE(copying && copying->isVisible());
        }
        return user.Answer(r);
    };
    RunCopyingDialog(in, &main);
    // The OKBOX line after the question is missing from the list: the refused close still stopped
    // the script before it.
    EXPECT_EQ(user.Texts(),
              (std::vector<std::string>{"Ask|Go on?",
                                        "ZVK-Setup Installation Aborted|Do not use partly installed ZVK-Setup..."}));
    EXPECT_FALSE(in.st.running);
}

TEST_F(DialogRig, EscapeStopsThePassLikeCancel) {
    // MKDIR stands after the box in which Escape is pressed, so the folder would appear if the
    // pass went on.
    tree.Put("a/INSTALL.INI", "[DIRECTORIES]\r\nOKBOX=,First\r\nMKDIR=\\NEVER\r\n");
    QPointer<InstallerDialog> copying;
    act = [&copying](InstallerDialog &d) { copying = &d; };
    in.sv.box = [&](const BoxRequest &r) {
        if (r.text == "First") {
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            // sendEvent delivers at once and does not take ownership, so the event may live on the
            // stack and its effect can be checked on the next line.
            QApplication::sendEvent(copying, &escape);
            EXPECT_TRUE(in.st.abort);
        }
        return user.Answer(r);
    };
    RunCopyingDialog(in, &main);
    EXPECT_FALSE(TestTree::Exists(tree / "c/NEVER"));
    EXPECT_EQ(user.shown.size(), 2u);  // the box, then the abort box
}

TEST_F(DialogRig, ACompletedMainPassClosesWithoutAWord) {
    tree.Put("a/INSTALL.INI", "[DIRECTORIES]\r\nMKDIR=\\DONE\r\n");
    // -1 would survive if the dialog never reached act, so the 0 expected below also proves that
    // it was shown.
    int progress = -1;
    act = [&progress](InstallerDialog &d) { progress = d.Get<ProgressBox>(kProgressBoxId)->Value(); };
    RunCopyingDialog(in, &main);
    EXPECT_TRUE(user.shown.empty());
    EXPECT_EQ(progress, 0);
    EXPECT_TRUE(TestTree::Exists(tree / "c/DONE"));
}

}  // namespace
}  // namespace install
