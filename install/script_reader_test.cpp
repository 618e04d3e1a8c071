/*
 * Runs both passes against a test tree with scripted answers, then compares state, files, boxes
 * and log. CoreRig supplies the state, services and tree, and a program end arrives as a
 * ProgramEnd exception that EndCode turns into a number. The MainPass fixture runs the pre-pass
 * first when a script goes through its Run; tests that call RunScript directly leave it out.
 */
#include "install/script_reader.h"

#include <gtest/gtest.h>

#include "install/core_test_support.h"

namespace install {
namespace {

using dos::testing::TestTree;
using testing::CoreRig;
using testing::ProgramEnd;

// Stands in for the copying dialog and records the item texts and how often it was called.
struct Owned : Owner {
    std::map<int, std::string> items;
    int progress = 0, pumps = 0;
    void SetItemText(int id, const std::string &t) override { items[id] = t; }
    void ShowProgress() override { ++progress; }
    void PumpMessages() override { ++pumps; }
};

// Gives -1 when the run returns normally, so that it cannot be mistaken for an end with code 0.
int EndCode(const std::function<void()> &run) {
    try {
        run();
    } catch (const ProgramEnd &e) {
        return e.code;
    }
    return -1;
}

TEST(PrePass, ControlAndComponentsAreRead) {
    CoreRig r;
    r.st.logging = true;
    // Four lines make records: "$400" is read as hexadecimal 1024, the doubled commas around Fonts
    // are dropped, and "12AB" gives size 0. The numbers 21 and A and the empty value of 4 add no
    // record.
    r.Script("[CONTROL]\r\nINSTALLCAPTION=Set up\r\nPATH=C:\\Program\r\nscreen=nodither NoBitmap\r\n"
             "ABORTBOX=Stopped,Do not use it\r\n[COMPONENTS]\r\n0=2048,Program\r\n1=$400,Help files\r\n"
             "2=1024,,Fonts,,\r\n3=12AB,Tools\r\n21=100,X\r\nA=100,X\r\n4=\r\n[GROUPS]\r\n5=1,Late\r\n");
    ReadControlData(r.st, r.sv, r.cleanup);
    EXPECT_EQ(r.st.installCaption, "Set up");
    EXPECT_TRUE(r.st.pathGiven);
    EXPECT_EQ(r.st.targetDir, "\\PROGRAM\\");
    EXPECT_FALSE(r.st.useGradient);
    EXPECT_FALSE(r.st.usePicture);
    EXPECT_TRUE(r.st.useDialogs);
    EXPECT_EQ(r.st.abortCaption, "Stopped");
    // The index counts records in order of reading, not the numbers in the script: Program has
    // number 0 and is still record 1.
    EXPECT_EQ(r.st.componentIndex, 4);
    EXPECT_EQ(r.st.components[1].number, 0);
    EXPECT_EQ(r.st.components[2].name, "Help files");
    EXPECT_EQ(r.st.components[2].size, 1024);
    EXPECT_EQ(r.st.components[3].name, "Fonts");
    EXPECT_EQ(r.st.components[4].size, 0);
    EXPECT_EQ(r.st.components[4].name, "Tools");
    EXPECT_EQ(r.st.components[5].number, 0);  // [GROUPS] stopped the pass
    // 2048 + 1024 + 1024 + 0 = 4096; the record with number 0 counts as well.
    EXPECT_EQ(r.st.totalBytes, 2048 + 1024 + 1024);
    // Of the control keys here only the box line is logged. The blank lines around each section
    // title come from LogSection, the last one from the end of the pass.
    EXPECT_EQ(r.Log(),
              "\r\nProcessing control data...\r\n\r\nABORTBOX=Stopped,Do not use it\r\n"
              "\r\nProcessing component data...\r\n\r\nSize =     2048 Name = Program\r\n"
              "Size =     1024 Name = Help files\r\nSize =     1024 Name = Fonts\r\n"
              "Size =        0 Name = Tools\r\n\r\n");
}

// Of 25 valid lines the first 20 fill the table. Names count from C0 and records from 1, so record
// 20 is C19, and 20 times 10 gives 200: the surplus adds nothing to the total either.
TEST(PrePass, MoreThanTwentyComponentsStayInTheTable) {
    CoreRig r;
    std::string script = "[COMPONENTS]\r\n";
    for (int i = 0; i < 25; ++i) script += "1=10,C" + std::to_string(i) + "\r\n";
    r.Script(script);
    ReadControlData(r.st, r.sv, r.cleanup);
    EXPECT_EQ(r.st.componentIndex, kComponentCount);
    EXPECT_EQ(r.st.components[20].name, "C19");
    EXPECT_EQ(r.st.totalBytes, 200);
}

TEST(PrePass, WithoutLoggingNoLogIsMadeOrChanged) {
    CoreRig r;
    // The line "=odd" has no key and is ignored.
    r.Script("[CONTROL]\r\nOKBOX=Please wait\r\n=odd\r\n");
    r.tree.Put("c/WINDOWS/INSTALL.LOG", "old");
    ReadControlData(r.st, r.sv, r.cleanup);
    EXPECT_EQ(r.Log(), "old");
    // Texts joins caption and message with a bar. A value without a comma is all message, hence
    // the empty caption.
    EXPECT_EQ(r.user.Texts(), std::vector<std::string>{"|Please wait"});
    EXPECT_TRUE(r.user.shown[0].systemModal);
}

// The pre-pass opens the script directly and speaks of the working file, where the main pass would
// name the input file.
TEST(PrePass, AMissingScriptEndsWithTheWorkingFileBox) {
    CoreRig r;
    EXPECT_EQ(EndCode([&] { ReadControlData(r.st, r.sv, r.cleanup); }), 0);
    EXPECT_EQ(r.user.Texts(),
              std::vector<std::string>{"File error|Bad or missing configuration working file, A:\\INSTALL.INI"});
}

TEST(PrePass, ALogThatCannotBeOpenedEndsTheProgram) {
    CoreRig r;
    r.st.logging = true;
    r.Script("[CONTROL]\r\n");
    r.tree.Dir("c/WINDOWS/INSTALL.LOG/x");  // a folder of the log's name cannot be replaced
    EXPECT_EQ(EndCode([&] { ReadControlData(r.st, r.sv, r.cleanup); }), 0);
    EXPECT_EQ(r.user.Texts(),
              std::vector<std::string>{"File error|Could not open logging file, C:\\WINDOWS\\INSTALL.LOG"});
}

TEST(PrePass, ADiskPromptCancelledStopsThePass) {
    CoreRig r;
    r.Script("[COMPONENTS]\r\nDISKBOX=OTHER,Disk,Insert the other disk\r\n1=10,Late\r\n");
    // Abort is set once these answers are used, and ReadLines tests it before the next line, so
    // "Late" does not reach the table and the index stays 0.
    r.user.answers = {BoxAnswer::Ok, BoxAnswer::Cancel};
    ReadControlData(r.st, r.sv, r.cleanup);
    EXPECT_TRUE(r.st.abort);
    EXPECT_EQ(r.st.componentIndex, 0);
}

// The main pass after a pre-pass over the same script.
struct MainPass : ::testing::Test {
    CoreRig r;
    Owned owner;
    // The ids are not 0, so progress counts as shown; 203 is the field for the component's name.
    void Run(const std::string &script) {
        r.Script(script);
        ReadControlData(r.st, r.sv, r.cleanup);
        RunScript(r.st, r.sv, r.cleanup, &owner, {201, 202, 203});
    }
};

TEST_F(MainPass, SectionsByNameAndTheWorkingCopyErased) {
    r.st.logging = true;
    // Three headers resemble the component's name, but the first has an extra space and the second
    // the wrong case, so only the third box appears.
    Run("[COMPONENTS]\r\n1=10,Program files\r\n2=10,Off\r\n[ Program files]\r\nOKBOX=,no 1\r\n"
        "[program files]\r\nOKBOX=,no 2\r\n[Program files]\r\nOKBOX=,yes\r\n[DIRECTORIES]\r\nMKDIR=\\DIR\r\n");
    EXPECT_TRUE(TestTree::Exists(r.C("DIR")));
    EXPECT_EQ(r.user.Texts(), std::vector<std::string>{"|yes"});
    // The copy in the Windows directory is gone after a normal end.
    EXPECT_FALSE(TestTree::Exists(r.C("WINDOWS/INSTALL.INI")));
    EXPECT_EQ(owner.items[203], "Program files");
    // The main pass pumps once for each of the 11 lines and once in each of the two drive checks,
    // so 10 is a cautious lower bound.
    EXPECT_GE(owner.pumps, 10);
    EXPECT_EQ(r.Log(),
              "\r\nProcessing component data...\r\n\r\nSize =       10 Name = Program files\r\n"
              "Size =       10 Name = Off\r\n\r\n"
              "\r\nCopying [Program files] file section...\r\n\r\nOKBOX=,yes\r\n"
              "\r\nProcessing directories...\r\n\r\nMkDir = C:\\DIR\r\n"
              "\r\nInstallation complete...\r\n\r\n");
}

TEST_F(MainPass, DirectoriesAndTheirFailures) {
    // Holds through the pre-pass because the script has no PATH; "+D" stands for this folder in
    // the lines below.
    r.st.targetDir = "\\APP\\";
    r.tree.Put("c/FILE", "x");
    r.tree.Dir("c/THERE");
    // The first line makes the target folder that the second needs as parent. A folder already
    // there brings no box, a file of that name does, and so does a missing parent, as only one
    // level is made.
    Run("[DIRECTORIES]\r\nMKDIR=+D\r\nMKDIR=+DSUB\\\r\nMKDIR=\\THERE\r\nMKDIR=\\FILE\r\nMKDIR=+WSUB\r\n"
        "MKDIR=\\NO\\DEEP\r\nMKDIR=\\..\\..\\ESCAPE\r\n");
    EXPECT_TRUE(TestTree::Exists(r.C("APP/SUB")));
    EXPECT_TRUE(TestTree::Exists(r.C("ESCAPE")));  // ".." stops at the drive's root
    EXPECT_FALSE(TestTree::Exists(r.tree / "ESCAPE"));
    EXPECT_EQ(r.user.Texts(),
              (std::vector<std::string>{
                  "File error|Could not create directory, C:\\FILE",
                  "File error|Could not create directory, C:C:\\WINDOWS\\SUB",
                  "File error|Could not create directory, C:\\NO\\DEEP",
              }));
}

TEST_F(MainPass, NoSkipsTheRestOfItsSectionOnly) {
    Run("[DIRECTORIES]\r\nYESNOBOX=Ask,Make them?\r\nMKDIR=\\ONE\r\n[TEXT]\r\n[DIRECTORIES]\r\nMKDIR=\\TWO\r\n");
    EXPECT_TRUE(TestTree::Exists(r.C("ONE")));  // the scripted user says Yes
    CoreRig again;
    Owned o;
    again.user.answers = {BoxAnswer::No};
    // A fresh rig answers No: the first section is skipped from there on, and the next header,
    // though of the same name, sets the state anew.
    again.Script("[DIRECTORIES]\r\nYESNOBOX=Ask,Make them?\r\nMKDIR=\\ONE\r\n[DIRECTORIES]\r\nMKDIR=\\TWO\r\n");
    RunScript(again.st, again.sv, again.cleanup, &o, {201, 202, 203});
    EXPECT_FALSE(TestTree::Exists(again.C("ONE")));
    EXPECT_TRUE(TestTree::Exists(again.C("TWO")));
    EXPECT_EQ(again.user.shown[0].buttons, BoxButtons::YesNo);
}

TEST_F(MainPass, TheScriptStartedFromTheWindowsFolderIsItsOwnWorkingCopy) {
    // Script path and working copy path now name the same file, so no copy is made and nothing is
    // erased.
    r.st.ownDir = "C:\\WINDOWS\\";
    r.tree.Put("c/WINDOWS/INSTALL.INI", "[DIRECTORIES]\r\nMKDIR=\\X\r\n");
    RunScript(r.st, r.sv, r.cleanup, &owner, {201, 202, 203});
    EXPECT_TRUE(TestTree::Exists(r.C("X")));
    EXPECT_EQ(TestTree::Read(r.C("WINDOWS/INSTALL.INI")), "[DIRECTORIES]\r\nMKDIR=\\X\r\n");
}

TEST_F(MainPass, AMissingScriptEndsWithTheInputFileBoxAndLeavesNoWorkingCopy) {
    // Called without the pre-pass, which would have ended first with its own box. The missing
    // script is noticed before a working copy is made.
    EXPECT_EQ(EndCode([&] { RunScript(r.st, r.sv, r.cleanup, &owner, {201, 202, 203}); }), 0);
    EXPECT_EQ(r.user.Texts(),
              std::vector<std::string>{"File error|Bad or missing configuration input file, A:\\INSTALL.INI"});
}

TEST_F(MainPass, AnEndInsideThePassStillErasesTheWorkingCopy) {
    r.Script("[DIRECTORIES]\r\nMKDIR=\\X\r\n");
    r.sv.drives->Map('D', r.tree / "nothing-here", "");
    r.st.sourceDrive = "D:";  // not ready: the pass ends at its drive check
    {
        // A cleanup of its own, whose destructor runs when this block closes, before the file is
        // looked for.
        RunCleanup cleanup;
        EXPECT_EQ(EndCode([&] { RunScript(r.st, r.sv, cleanup, &owner, {201, 202, 203}); }), 0);
    }
    EXPECT_FALSE(TestTree::Exists(r.C("WINDOWS/INSTALL.INI")));
}

}  // namespace
}  // namespace install
