/*
 * Runs script lines against a temporary directory tree that stands for the drives, then compares
 * the files, the log and the recorded program starts. The fixture sets up the target directory and
 * an open log, and its Line method plays the part of the script reader. Expected texts are
 * compared whole, so a changed line end or an extra log entry fails a test.
 */
#include "install/text_keys.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "install/core_test_support.h"
#include "platform/dos/szdd_test_encoder.h"

namespace install {
namespace {

using dos::testing::TestTree;
using testing::CoreRig;

struct TextEdits : ::testing::Test {
    CoreRig r;
    // The context is built from members of the rig, so the rig has to be declared before it.
    ReaderContext cx{r.st, r.sv, r.cleanup};
    TextEdits() {
        r.st.logging = true;
        r.st.targetDir = "\\APP\\";
        r.tree.Put("c/WINDOWS/INSTALL.LOG", "");
        cx.log.Append(r.C("WINDOWS/INSTALL.LOG"));
    }
    // Key and value are set directly, without ParseScriptLine: keys must be given in upper case,
    // and the values are not cut or trimmed.
    void Line(const std::string &key, const std::string &value) {
        cx.key = key;
        cx.value = value;
        if (key == "WINEXEC")
            RunKey(cx);
        else
            TextKey(cx);
    }
};

TEST_F(TextEdits, AddAppendsUnlessPresentAndDeleteRemovesEveryCopy) {
    // Longer than a script line may be, to show that the 255-character limit does not apply to the
    // lines of the edited file.
    const std::string longLine(300, 'L');
    r.tree.Put("c/AUTOEXEC.BAT",
               "@ECHO OFF\r\nSET APPDIR=\\APP\\\r\nREM X\r\n" + longLine + "\r\nREM X\r\nPATH C:\\DOS");
    // "+D" expands to "\APP\", which makes the line equal to the one already there, so this call
    // only logs.
    Line("ADD", "\\AUTOEXEC.BAT,SET APPDIR=+D");
    Line("DELETE", "AUTOEXEC.BAT,REM X");
    Line("ADD", "+WAUTOEXEC.BAT,SET NEW=1");  // the file's own directory is dropped
    // Both copies of REM X are gone, and the last line, which had no line end, received one before
    // the new line was added.
    EXPECT_EQ(TestTree::Read(r.C("AUTOEXEC.BAT")),
              "@ECHO OFF\r\nSET APPDIR=\\APP\\\r\n" + longLine + "\r\nPATH C:\\DOS\r\nSET NEW=1\r\n");
    EXPECT_EQ(r.Log(),
              "ADD=\\AUTOEXEC.BAT,SET APPDIR=\\APP\\\r\n"
              "SET APPDIR=\\APP\\ command already in C:\\AUTOEXEC.BAT\r\n"
              "DELETE=AUTOEXEC.BAT,REM X\r\n"
              "Deleting REM X command from C:\\AUTOEXEC.BAT\r\nDeleting REM X command from C:\\AUTOEXEC.BAT\r\n"
              "ADD=C:\\WINDOWS\\AUTOEXEC.BAT,SET NEW=1\r\nAdding SET NEW=1 command to C:\\AUTOEXEC.BAT\r\n");
}

TEST_F(TextEdits, MissingFilesAreMadeUnreadableOnesLeftAlone) {
    Line("ADD", "\\CONFIG.SYS,FILES=30");
    // A delete on a missing file still creates it, empty.
    Line("DELETE", "\\EMPTY.TXT,X");
    EXPECT_EQ(TestTree::Read(r.C("CONFIG.SYS")), "FILES=30\r\n");
    EXPECT_EQ(TestTree::Read(r.C("EMPTY.TXT")), "");
    r.tree.Put("outside", "secret\r\n");
    // The link and the directory exist but cannot be read as files. Both must be left as they are:
    // the link stays a link and the file it points to keeps its contents.
    ASSERT_EQ(symlink((r.tree / "outside").c_str(), r.C("LINKED.BAT").c_str()), 0);
    r.tree.Dir("c/FOLDER.BAT");
    Line("ADD", "\\LINKED.BAT,X");
    Line("ADD", "\\FOLDER.BAT,X");
    EXPECT_EQ(TestTree::Read(r.tree / "outside"), "secret\r\n");
    EXPECT_TRUE(std::filesystem::is_symlink(r.C("LINKED.BAT")));
    EXPECT_EQ(
        r.Log(),
        "ADD=\\CONFIG.SYS,FILES=30\r\nCreating C:\\CONFIG.SYS\r\nDELETE=\\EMPTY.TXT,X\r\nCreating C:\\EMPTY.TXT\r\n"
        "ADD=\\LINKED.BAT,X\r\nCould not create C:\\LINKED.BAT\r\nADD=\\FOLDER.BAT,X\r\nCould not create "
        "C:\\FOLDER.BAT\r\n");
}

TEST_F(TextEdits, AnExistingTmpFileIsNeverTouched) {
    r.tree.Put("c/AUTOEXEC.BAT", "A\r\n");
    r.tree.Put("c/AUTOEXEC.TMP", "mine");
    Line("ADD", "\\AUTOEXEC.BAT,B");
    EXPECT_EQ(TestTree::Read(r.C("AUTOEXEC.BAT")), "A\r\nB\r\n");
    EXPECT_EQ(TestTree::Read(r.C("AUTOEXEC.TMP")), "mine");
    // The iterator does not descend into WINDOWS, so the log is not counted. Two files mean that
    // the edit left no working file beside the original.
    int files = 0;
    for (const auto &e : std::filesystem::directory_iterator(r.C(""))) files += e.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 2);
}

TEST_F(TextEdits, BackupsExpandAndNeverNameTheirOwnSource) {
    r.tree.Put("c/WINDOWS/WIN.INI", "[windows]\r\n");
    r.tree.Put("c/PACKED.IN_", dos::testing::SzddCompress("[x]\r\n"));
    Line("BACKUP", "\\WINDOWS\\WIN.BAK,\\WINDOWS\\WIN.INI");
    Line("BACKUP", "\\UNPACKED.INI,\\PACKED.IN_");
    Line("BACKUP", "\\NONE.BAK,\\NONE.INI");
    // Both names lead to the same file, differing only in case; its contents must survive being
    // its own backup.
    Line("BACKUP", "\\windows\\win.ini,\\WINDOWS\\WIN.INI");
    EXPECT_EQ(TestTree::Read(r.C("WINDOWS/WIN.BAK")), "[windows]\r\n");
    EXPECT_EQ(TestTree::Read(r.C("UNPACKED.INI")), "[x]\r\n");
    EXPECT_FALSE(TestTree::Exists(r.C("NONE.BAK")));
    EXPECT_EQ(TestTree::Read(r.C("WINDOWS/WIN.INI")), "[windows]\r\n");
}

TEST_F(TextEdits, IniEntries) {
    r.tree.Put("c/WINDOWS/WIN.INI", "[windows]\r\nload=\r\n[Extensions]\r\ntxt=notepad.exe ^.txt\r\n[Gone]\r\na=1\r\n");
    Line("WRITEWININI", "Extensions,,x");
    Line("WRITEWININI", "Gone,a");  // one comma: the key is empty, the section goes
    Line("WRITEWININI", "windows,load,+DPROG.EXE");
    // An empty value removes the key, and as there is no "run" entry, the file gains none.
    Line("WRITEWININI", "windows,run,");
    // The INI file goes into \APP, and that directory has to exist before the write.
    r.tree.Dir("c/APP");
    // Needs both expansion passes: one "+D" is the value, the other begins the file name.
    Line("WRITEMYINI", "Settings,Dir,+D,+DAPP.INI");
    EXPECT_EQ(TestTree::Read(r.C("WINDOWS/WIN.INI")), "[windows]\r\nload=\\APP\\PROG.EXE\r\n");
    EXPECT_EQ(TestTree::Read(r.C("APP/APP.INI")), "[Settings]\r\nDir=\\APP\\\r\n");
}

TEST_F(TextEdits, ProgramsStartOnlyFromMappedExecutableFiles) {
    r.tree.Put("c/APP/TOOL.EXE", "#!/bin/sh\n");
    chmod(r.C("APP/TOOL.EXE").c_str(), 0755);
    r.tree.Put("c/WINDOWS/NOTEPAD.EXE", "#!/bin/sh\n");
    chmod(r.C("WINDOWS/NOTEPAD.EXE").c_str(), 0755);
    // Gets no chmod, so it lacks the execute permission and its line below must be refused.
    r.tree.Put("c/APP/DATA.EXE", "not marked executable");
    Line("WINEXEC", "+DTOOL.EXE /x README.TXT,0");
    // A bare name: the drive's root has no such file, so the Windows directory supplies it.
    Line("WINEXEC", "NOTEPAD.EXE README.TXT,1");
    Line("WINEXEC", "C:\\APP\\TOOL.EXE,2");
    // The four lines from here on must start nothing: an unknown show mode, no show mode at all, a
    // file not marked executable and an unmapped drive.
    Line("WINEXEC", "+DTOOL.EXE,3");
    Line("WINEXEC", "+DTOOL.EXE");
    Line("WINEXEC", "+DDATA.EXE,0");
    Line("WINEXEC", "Q:\\TOOL.EXE,0");
    // ASSERT rather than EXPECT, since the checks below index into the list.
    ASSERT_EQ(r.starter.starts.size(), 3u);
    EXPECT_EQ(r.starter.starts[0].program, r.C("APP/TOOL.EXE"));
    EXPECT_EQ(r.starter.starts[0].arguments, (std::vector<std::string>{"/x", "README.TXT"}));
    EXPECT_EQ(r.starter.starts[0].mode, ShowMode::Normal);
    EXPECT_EQ(r.starter.starts[1].program, r.C("WINDOWS/NOTEPAD.EXE"));
    EXPECT_EQ(r.starter.starts[1].mode, ShowMode::Minimized);
    EXPECT_EQ(r.starter.starts[2].mode, ShowMode::Maximized);
    EXPECT_NE(r.Log().find("WINEXEC=\\APP\\TOOL.EXE /x README.TXT,0\r\n"), std::string::npos);
}

}  // namespace
}  // namespace install
