/*
 * Runs group commands on a temporary tree and compares the files they leave behind, then checks
 * the text helpers on their own. Each fixture test gets a new tree and a new DesktopProgman, so it
 * starts with no active group. Expected file names are computed with MenuId, not written out.
 */
#include "platform/dos/desktop_progman.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

#include "platform/dos/cp1252.h"
#include "platform/dos/desktop_entry.h"
#include "platform/dos/test_tree.h"

namespace dos {
namespace {

using testing::TestTree;

// The member order matters: folders needs tree, and pm needs drives and folders. Drive C is mapped
// after pm is built, which works because pm refers to the table and does not copy it.
struct Menus : ::testing::Test {
    TestTree tree;
    DriveTable drives;
    MenuFolders folders{tree / "data", tree / "config"};
    DesktopProgman pm{drives, folders};
    Menus() { drives.Map('C', tree.Dir("c drive"), ""); }
    std::string MenuFile(const std::string &group) const {
        return tree / ("config/menus/applications-merged/" + MenuId(group) + ".menu");
    }
    std::string ItemText(const std::string &group, const std::string &item) const {
        // 11 is the length of "dosinstall-", cut from the item's part as ItemFile does.
        return TestTree::Read(tree /
                              ("data/applications/" + MenuId(group) + "-" + MenuId(item).substr(11) + ".desktop"));
    }
};

TEST_F(Menus, GroupsAreOursListedByNameAndMadeAgainAlike) {
    EXPECT_TRUE(pm.Execute("[CreateGroup(\"Quantara\")]"));
    EXPECT_TRUE(pm.Execute("[CreateGroup(\"Caf\xe9 Tools\")]"));
    // This file lacks the prefix, so the list below must not contain it.
    tree.Put("data/desktop-directories/other.directory", "[Desktop Entry]\nName=Not ours\n");
    // Quantara was created first, so the order shows the sorting; the name comes back in the code
    // page although its file holds UTF-8.
    EXPECT_EQ(pm.Groups(), "Caf\xe9 Tools\r\nQuantara\r\n");
    EXPECT_EQ(TestTree::Read(tree / ("data/desktop-directories/" + MenuId("Caf\xe9 Tools") + ".directory")),
              "[Desktop Entry]\nType=Directory\nName=Caf\xc3\xa9 Tools\n");
    const std::string menu = TestTree::Read(MenuFile("Quantara"));
    EXPECT_TRUE(pm.Execute("[CreateGroup(\"QUANTARA\")]"));  // names are found ignoring case
    EXPECT_EQ(TestTree::Read(MenuFile("Quantara")), menu);
    EXPECT_EQ(MenuId("Quantara"), MenuId("quantara"));
    // Both names have the readable part a-b, so only the hash can tell them apart.
    EXPECT_NE(MenuId("A B"), MenuId("A-B"));
}

TEST_F(Menus, ItemsBecomeDesktopEntriesWithQuotedExec) {
    tree.Put("c drive/APP/PROG.EXE", "x");
    tree.Put("c drive/APP/PROG.PNG", "x");
    ASSERT_TRUE(pm.Execute("[CreateGroup(\"Main\")]"));
    EXPECT_TRUE(
        pm.Execute("[AddItem(\"C:\\APP\\PROG.EXE 100% $HOME\",\"Prog\",\"C:\\APP\\PROG.PNG\",0,,,\"C:\\APP\",,)]"));
    const std::string host = tree / "c drive/APP/PROG.EXE";
    // The blank in the host path is held together by the quotes, 100% has its sign doubled, and
    // $HOME carries two backslashes, one from quoting and one from the value's escaping.
    EXPECT_EQ(ItemText("Main", "Prog"),
              "[Desktop Entry]\nType=Application\nName=Prog\nExec=\"" + host +
                  "\" \"100%%\" \"\\\\$HOME\"\nTerminal=false\nPath=" + (tree / "c drive/APP") +
                  "\nIcon=" + (tree / "c drive/APP/PROG.PNG") + "\n");
    EXPECT_TRUE(pm.Execute("[AddItem(\"C:\\APP\\PROG.EXE\",\"Other\",\"C:\\APP\\PROG.EXE\",0,,,\"\",,)]"));
    EXPECT_EQ(ItemText("Main", "Other").find("Icon="), std::string::npos);  // a program's icon no desktop shows
    const std::string menu = TestTree::Read(MenuFile("Main"));
    EXPECT_NE(menu.find("<Filename>" + MenuId("Main") + "-" + MenuId("Prog").substr(11) + ".desktop</Filename>"),
              std::string::npos);
    // Checks that the menu is well-formed XML, only where xmllint is installed; --nonet keeps it
    // off the network.
    if (std::system("command -v xmllint >/dev/null 2>&1") == 0) {
        EXPECT_EQ(std::system(("xmllint --noout --nonet '" + MenuFile("Main") + "' 2>/dev/null").c_str()), 0);
    }
    // Two commands in one text: the second works on the group the first made active. Both names
    // differ in case from those used at creation.
    EXPECT_TRUE(pm.Execute("[ShowGroup(\"main\",1)][DeleteItem(\"prog\")]"));
    EXPECT_EQ(TestTree::Read(MenuFile("Main")).find(MenuId("Prog").substr(11)), std::string::npos);
    // The file is already gone, so deleting it again is refused.
    EXPECT_FALSE(pm.Execute("[DeleteItem(\"Prog\")]"));
}

TEST_F(Menus, RefusedCommands) {
    EXPECT_FALSE(pm.Execute("[AddItem(\"C:\\X.EXE\",\"X\",\"\",0,,,\"\",,)]"));  // no group shown yet
    EXPECT_FALSE(pm.Execute("[ShowGroup(\"Missing\",1)]"));
    ASSERT_TRUE(pm.Execute("[CreateGroup(\"G\")]"));
    EXPECT_FALSE(pm.Execute("[AddItem(\"NOTEPAD.EXE README.TXT\",\"N\",\"\",0,,,\"\",,)]"));  // no drive: no program
    // Drive Q is not mapped.
    EXPECT_FALSE(pm.Execute("[AddItem(\"Q:\\X.EXE\",\"X\",\"\",0,,,\"\",,)]"));
    EXPECT_FALSE(pm.Execute("[Reload()]"));
    // The text ends before the closing brackets.
    EXPECT_FALSE(pm.Execute("[CreateGroup(\"G\""));
    EXPECT_FALSE(pm.Execute(""));
}

TEST(DesktopEntry, ExecQuotingAndValues) {
    // The quote in x"y first becomes \" and then \\", and the one backslash in a\b grows to four.
    EXPECT_EQ(ExecValue({"/a b/p", "x\"y", "`z`", "a\\b"}), "\"/a b/p\" \"x\\\\\"y\" \"\\\\`z\\\\`\" \"a\\\\\\\\b\"");
    EXPECT_EQ(UnescapeEntryValue(EntryValue("a\\b\nc")), "a\\b\nc");
    EXPECT_EQ(XmlText("<a&'\">"), "&lt;a&amp;&apos;&quot;&gt;");
    EXPECT_EQ(Cp1252ToUtf8("\x80\xe9"), "\xe2\x82\xac\xc3\xa9");
    // The last three bytes form one character that the code page lacks, so they give a single
    // question mark.
    EXPECT_EQ(Utf8ToCp1252("\xe2\x82\xac\xc3\xa9\xe4\xb8\x80"), "\x80\xe9?");
}

}  // namespace
}  // namespace dos
