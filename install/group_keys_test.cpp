/*
 * Drives GroupKey line by line and compares the exact command strings, log lines and boxes that
 * result. The rig's program manager records the commands, refuses those listed in refuse and
 * answers with the names in groups. Commands pile up over a test, so an index counts from its
 * first line.
 */
#include "install/group_keys.h"

#include <gtest/gtest.h>

#include "install/core_test_support.h"

namespace install {
namespace {

using testing::CoreRig;

struct Groups : ::testing::Test {
    CoreRig r;
    ReaderContext cx{r.st, r.sv, r.cleanup};
    Groups() {
        r.st.logging = true;
        r.tree.Put("c/WINDOWS/INSTALL.LOG", "");
        // The log starts as an empty file, so r.Log() holds just what the test's own lines wrote.
        cx.log.Append(r.C("WINDOWS/INSTALL.LOG"));
        cx.state = kGroupsState;
    }
    void Line(const std::string &key, const std::string &value) {
        cx.key = key;
        cx.value = value;
        GroupKey(cx);
    }
};

TEST_F(Groups, AnExistingGroupIsMinimisedThenCreatedAgain) {
    r.progman.groups = {"Power Tools"};
    Line("ADDGROUP", "Tools");  // "Tools\r\n" is found inside "Power Tools\r\n"
    // "New" is not in the group list, so no ShowGroup goes before its CreateGroup.
    Line("ADDGROUP", "New");
    EXPECT_EQ(
        r.progman.commands,
        (std::vector<std::string>{"[ShowGroup(\"Tools\",6)]", "[CreateGroup(\"Tools\")]", "[CreateGroup(\"New\")]"}));
    EXPECT_EQ(r.Log(), "ADDGROUP=[CreateGroup(\"Tools\")]\r\nADDGROUP=[CreateGroup(\"New\")]\r\n");
    EXPECT_EQ(r.st.currentGroup, "New");
}

TEST_F(Groups, ARefusedMinimiseLeavesTheGroupUncreated) {
    r.progman.groups = {"Power Tools"};
    r.progman.refuse = {"[ShowGroup(\"Tools\",6)]"};
    Line("ADDGROUP", "Tools");
    // The one command is the refused ShowGroup; CreateGroup was not sent.
    EXPECT_EQ(r.progman.commands.size(), 1u);
    EXPECT_EQ(r.user.Texts(), std::vector<std::string>{"Minimize Group Error|Could not minimize Tools group!"});
    EXPECT_TRUE(r.user.shown[0].owned);
    EXPECT_FALSE(r.user.shown[0].systemModal);
    EXPECT_EQ(r.user.shown[0].icon, BoxIcon::None);
}

TEST_F(Groups, ItemsCarryTheTargetDrive) {
    r.st.targetDir = "\\APP\\";
    r.progman.groups = {"Main"};
    // Each ADDICON sends ShowGroup and then AddItem, so the items of the three lines stand at 1, 3
    // and 5.
    Line("ADDICON", "Main,+DPROG.EXE,Program,+DPROG.EXE,0,+D");
    // +W already brings its drive, so the command gets no second one; the empty icon and directory
    // stay empty.
    Line("ADDICON", "Main,+WNOTEPAD.EXE,Pad,,1,");
    Line("ADDICON", "Main,PROG.EXE");
    EXPECT_EQ(r.progman.commands[1],
              "[AddItem(\"C:\\APP\\PROG.EXE\",\"Program\",\"C:\\APP\\PROG.EXE\",0,,,\"C:\\APP\",,)]");
    EXPECT_EQ(r.progman.commands[3], "[AddItem(\"C:\\WINDOWS\\NOTEPAD.EXE\",\"Pad\",\"\",1,,,\"\",,)]");
    // Too few commas: the leading fields are empty and the remainder repeats as the directory.
    EXPECT_EQ(r.progman.commands[5], "[AddItem(\"\",\"\",\"\",,,,\"C:PROG.EXE\",,)]");
    EXPECT_EQ(r.progman.commands[0], "[ShowGroup(\"Main\",1)]");
}

TEST_F(Groups, MissingGroupsAndItemsAndNoProgramManager) {
    Line("DELETEICON", "Nowhere,Item");
    r.progman.groups = {"Main"};
    Line("DELETEICON", "Main,Missing item");
    // The item command is sent after the group is restored, and no box follows for it in the list
    // below.
    EXPECT_EQ(r.progman.commands.back(), "[DeleteItem(\"Missing item\")]");
    r.progman.refuse = {"[CreateGroup(\"Main\")]"};
    Line("ADDGROUP", "Main");
    // Without the conversation "Other" counts as missing: ADDGROUP skips the minimise and fails at
    // CreateGroup, ADDICON stops in RestoreGroup.
    r.st.ddeReady = false;
    Line("ADDGROUP", "Other");
    Line("ADDICON", "Other,\\X.EXE,X,,0,");
    EXPECT_EQ(r.user.Texts(),
              (std::vector<std::string>{
                  "Install Group Icon Error|Nowhere group does not exist!",
                  "Install Group Error|Could not create Main group!",
                  "Install Group Error|Could not create Other group!",
                  "Install Group Icon Error|Other group does not exist!",
              }));
}

}  // namespace
}  // namespace install
