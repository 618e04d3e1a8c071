/*
 * Drives the file and disk prompt lines of the script against temporary folders that stand for the
 * drives. A test puts files on A:, passes one key and value to the handler, and then compares the
 * target files, the log, the boxes shown and the byte count. The fixture's context works on the
 * rig's own state, so a test can set a drive or folder beforehand and read the abort flag
 * afterwards.
 */
#include "install/file_keys.h"

#include <gtest/gtest.h>

#include "install/box_keys.h"
#include "install/core_test_support.h"
#include "install/script_reader.h"
#include "platform/dos/szdd_test_encoder.h"

namespace install {
namespace {

using dos::testing::SzddCompress;
using dos::testing::TestTree;
using testing::CoreRig;

// Gives n predictable lower-case letters for a seed of 'a'. The pattern repeats after 23
// characters, so it leaves a compressor something to do.
std::string Data(std::size_t n, char seed) {
    std::string s;
    for (std::size_t i = 0; i < n; ++i) s += static_cast<char>(seed + (i * 7) % 23);
    return s;
}

// Stands in for the copying dialog: it keeps the last text of each item, counts the progress
// updates and lets a test act between two blocks through onPump.
struct Owned : Owner {
    std::map<int, std::string> items;
    int progress = 0;
    std::function<void()> onPump = [] {};
    void SetItemText(int id, const std::string &t) override { items[id] = t; }
    void ShowProgress() override { ++progress; }
    void PumpMessages() override { onPump(); }
};

// The context uses the rig's state and the owner, so both are declared before it and are destroyed
// after it.
struct Copying : ::testing::Test {
    CoreRig r;
    Owned owner;
    ReaderContext cx{r.st, r.sv, r.cleanup};
    Copying() {
        cx.owner = &owner;
        cx.readId = 201;
        cx.writeId = 202;
        r.st.logging = true;
        r.tree.Put("c/WINDOWS/INSTALL.LOG", "");
        cx.log.Append(r.C("WINDOWS/INSTALL.LOG"));
        cx.state = kComponentFilesState;
    }
    // Plays one script line, with the target as the key and the source as the value.
    void Line(const std::string &key, const std::string &value) {
        cx.key = key;
        cx.value = value;
        FileKey(cx);
    }
};

TEST_F(Copying, ACompressedFileArrivesExpandedUnderItsTargetName) {
    r.st.sourceDir = "\\DISK1\\";
    const std::string program = Data(2500, 'a');
    // The name on disk is in lower case while the script asks in upper case; the search has to
    // find it all the same.
    r.tree.Put("a/DISK1/prog.ex_", SzddCompress(program, 'E'));
    r.tree.Dir("c/APP");
    Line("\\APP\\PROG.EXE", "\\PROG.EX_");
    EXPECT_EQ(TestTree::Read(r.C("APP/PROG.EXE")), program);
    // The progress count follows the expanded length, while the log line below shows the packed
    // one.
    EXPECT_EQ(r.st.bytesCopied, 2500);
    EXPECT_EQ(owner.items[201], "A:\\DISK1\\PROG.EX_");
    EXPECT_EQ(owner.items[202], "C:\\APP\\PROG.EXE");
    EXPECT_EQ(owner.progress, 1);
    const std::string packed = std::to_string(SzddCompress(program, 'E').size());
    EXPECT_EQ(r.Log(), "Copy A:\\DISK1\\PROG.EX_ to C:\\APP\\PROG.EXE Size = " + packed + " [0]\r\n");
}

TEST_F(Copying, MacroTargetsOwnDrivesAndBytesBefore) {
    r.st.targetDir = "\\APP\\";
    r.tree.Put("a/PROG.EXE", Data(1024, 'a'));
    r.tree.Dir("c/APP");
    r.tree.Dir("d/TOOLS");
    r.drives.Map('D', r.tree / "d", "");
    // +D becomes \APP\, so the target reads \APP\PROG.EXE on the target drive.
    Line("+DPROG.EXE", "\\PROG.EXE");
    Line("D:\\TOOLS\\X.EXE", "\\PROG.EXE");
    EXPECT_EQ(TestTree::Read(r.C("APP/PROG.EXE")), Data(1024, 'a'));
    EXPECT_EQ(TestTree::Read(r.tree / "d/TOOLS/X.EXE"), Data(1024, 'a'));
    // The second line ends in [1024], the bytes copied by the first.
    EXPECT_EQ(r.Log(),
              "Copy A:\\PROG.EXE to C:\\APP\\PROG.EXE Size = 1024 [0]\r\n"
              "Copy A:\\PROG.EXE to D:\\TOOLS\\X.EXE Size = 1024 [1024]\r\n");
}

TEST_F(Copying, LongNamesAreCutToEightThree) {
    r.tree.Put("a/README.TXT", "r");
    // The folder exists under its shortened name only, so the copy succeeds only if each part of
    // the target path is cut.
    r.tree.Dir("c/LONGFOLD");
    Line("\\LongFolderName\\LongFileName.Text", "\\README.TXT");
    EXPECT_EQ(TestTree::Read(r.C("LONGFOLD/LONGFILE.TEX")), "r");
    // The log keeps the long names as the script wrote them.
    EXPECT_EQ(r.Log(), "Copy A:\\README.TXT to C:\\LongFolderName\\LongFileName.Text Size = 1 [0]\r\n");
}

TEST_F(Copying, WildcardsKeepTheSourceNamesAndSkipSystemFiles) {
    r.tree.Put("a/ONE.EX_", SzddCompress("first"));
    r.tree.Put("a/two.ex_", "plain");
    r.tree.Put("a/HID.EX_", "h");
    r.tree.Put("a/SYS.EX_", "s");
    r.tree.Put("a/OTHER.TXT", "o");
    // Marks one file as hidden and one as a system file; the hidden one must be copied and the
    // system one left out.
    r.tree.Put("a/.dosattr", "H \\HID.EX_\r\nS \\SYS.EX_\r\n");
    r.tree.Dir("c/APP");
    Line("\\APP\\", "\\*.EX_");
    // The content arrives expanded, but a wildcard copy does not rename: the file is still called
    // ONE.EX_.
    EXPECT_EQ(TestTree::Read(r.C("APP/ONE.EX_")), "first");
    EXPECT_EQ(TestTree::Read(r.C("APP/TWO.EX_")), "plain");
    EXPECT_EQ(TestTree::Read(r.C("APP/HID.EX_")), "h");
    EXPECT_FALSE(TestTree::Exists(r.C("APP/SYS.EX_")));
    EXPECT_FALSE(TestTree::Exists(r.C("APP/OTHER.TXT")));
    // One update for each copied file: ONE, TWO and HID.
    EXPECT_EQ(owner.progress, 3);
}

TEST_F(Copying, AMissingSourceStopsTheInstallation) {
    Line("\\APP\\X.EXE", "\\none.exe");
    EXPECT_TRUE(r.st.abort);
    // Runs although abort is already set, since a search that finds nothing reports it without
    // looking at the flag.
    Line("\\APP\\", "\\*.ZZZ");
    EXPECT_EQ(r.user.Texts(),
              (std::vector<std::string>{"File error|Cannot open source file, \\NONE.EXE",
                                        "File error|Cannot open source file, \\*.ZZZ"}));
}

TEST_F(Copying, CancelStopsAfterTheCurrentBlock) {
    r.tree.Put("a/BIG.DAT", Data(5000, 'a'));
    // The flag is set at the first pump, which comes after the first block of 1024 bytes is
    // written and counted.
    owner.onPump = [this] { r.st.abort = true; };
    Line("\\BIG.DAT", "\\BIG.DAT");
    EXPECT_EQ(TestTree::Read(r.C("BIG.DAT")).size(), 1024u);
    EXPECT_EQ(r.st.bytesCopied, 1024);
}

TEST_F(Copying, ADamagedCompressedFileIsNoCopy) {
    const std::string packed = SzddCompress(Data(3000, 'a'));
    // Cutting off the last 40 bytes makes the packed data end too early.
    r.tree.Put("a/BAD.EX_", packed.substr(0, packed.size() - 40));
    Line("\\BAD.EXE", "\\BAD.EX_");
    EXPECT_TRUE(r.st.abort);
    EXPECT_FALSE(TestTree::Exists(r.C("BAD.EXE")));
    EXPECT_EQ(r.user.Texts(), std::vector<std::string>{"File error|Damaged source file, \\BAD.EX_"});
}

TEST_F(Copying, AFileIsNeverCopiedOntoItself) {
    r.st.sourceDrive = "C:";
    r.tree.Put("c/SAME.TXT", "keep me");
    // Source and target differ only in case and name the same file once both are on C:.
    Line("\\same.txt", "\\SAME.TXT");
    EXPECT_EQ(TestTree::Read(r.C("SAME.TXT")), "keep me");
    // Copying a file onto itself counts as success and leaves it untouched.
    EXPECT_EQ(ExpandFile(r.C("SAME.TXT"), r.C("SAME.TXT")), true);
    EXPECT_EQ(TestTree::Read(r.C("SAME.TXT")), "keep me");
}

TEST_F(Copying, TargetsStayOnTheirDriveAndLinksAreNotFollowed) {
    r.tree.Put("a/X.TXT", "data");
    r.tree.Put("outside", "safe");
    // If the copy wrote through this link, it would overwrite the file outside the drive's folder.
    ASSERT_EQ(symlink((r.tree / "outside").c_str(), r.C("LINK.TXT").c_str()), 0);
    Line("\\..\\..\\..\\X.TXT", "\\X.TXT");
    Line("\\LINK.TXT", "\\X.TXT");
    EXPECT_EQ(TestTree::Read(r.C("X.TXT")), "data");
    EXPECT_FALSE(TestTree::Exists(r.tree / "X.TXT"));
    EXPECT_EQ(TestTree::Read(r.tree / "outside"), "safe");
    EXPECT_EQ(TestTree::Read(r.C("LINK.TXT")), "data");  // the link itself was replaced
}

// Sends a DISKBOX line straight to the box handler, with no other kind of box allowed. The value
// holds the disk label, the caption and the text.
struct DiskPrompt : Copying {
    void Prompt(const std::string &value) {
        cx.key = "DISKBOX";
        cx.value = value;
        HandleBoxKey(cx, kDiskBoxKey);
    }
};

TEST_F(DiskPrompt, TheRightDiskNeedsOnlyTheFirstBox) {
    Prompt("QUANT_1,Disk,Insert disk 1");
    EXPECT_EQ(r.user.Texts(), std::vector<std::string>{"Disk|Insert disk 1"});
    EXPECT_FALSE(r.st.abort);
}

TEST_F(DiskPrompt, RetrySwapsInTheNextDiskAndAnEmptyDriveKeepsPrompting) {
    // Three media take turns in A:; the second has no folder behind it and acts as an empty drive.
    r.drives.SetMedia(
        {{r.tree / "a", "QUANT_1", true}, {r.tree / "missing", "", true}, {r.tree.Dir("a2"), "QUANTARA.DSK", true}});
    // The label asked for has no dot, yet it has to match QUANTARA.DSK.
    Prompt("QUANTARADSK,Disk 2,Insert disk 2");
    EXPECT_FALSE(r.st.abort);
    // The first box is answered while QUANT_1 is still in the drive, the second brings the empty
    // one, and the third brings the match.
    EXPECT_EQ(r.user.shown.size(), 3u);  // OK, then Retry twice: the empty drive was no match
    EXPECT_EQ(r.user.shown[1].buttons, BoxButtons::RetryCancel);
    EXPECT_EQ(r.drives.Find('A')->label, "QUANTARA.DSK");
}

TEST_F(DiskPrompt, ALabelInLowerCaseNeverMatchesAndCancelAborts) {
    // One answer for each box: the first prompt, two vain retries, and the Cancel that ends the
    // loop.
    r.user.answers = {BoxAnswer::Ok, BoxAnswer::Retry, BoxAnswer::Retry, BoxAnswer::Cancel};
    Prompt("quant_1,Disk,Insert disk 1");
    EXPECT_TRUE(r.st.abort);
    EXPECT_EQ(r.user.shown.size(), 4u);
    // The line is logged once, however often the box comes back.
    EXPECT_EQ(r.Log(), "DISKBOX=quant_1,Disk,Insert disk 1\r\n");
}

}  // namespace
}  // namespace install
