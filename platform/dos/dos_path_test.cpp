/*
 * Exercises the drive table, path parsing, the host lookup and the file services built on them.
 * Apart from the parsing cases and the plain mapping checks, the tests build a real folder tree
 * with TestTree and map a drive onto it, so the results depend on actual host entries and their
 * spelling. Paths go through ParsePath first and the parsed form is handed to the function under
 * test.
 */
#include "platform/dos/dos_path.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/dos/dos_files.h"
#include "platform/dos/test_tree.h"

namespace dos {
namespace {

using testing::TestTree;

// "/tmp/.." is refused because the folder is resolved before it is compared with "/". The
// lower-case 'c' is stored under 'C', which is how Find gets at it afterwards.
TEST(DriveTable, TheHostRootIsNeverADrive) {
    DriveTable t;
    EXPECT_FALSE(t.Map('C', "/", ""));
    EXPECT_FALSE(t.Map('C', "/tmp/..", ""));
    EXPECT_FALSE(t.Map('1', "/tmp", ""));
    EXPECT_TRUE(t.Map('c', "/tmp", "X"));
    ASSERT_NE(t.Find('C'), nullptr);
    EXPECT_EQ(t.Find('C')->hostRoot, "/tmp");
    EXPECT_EQ(t.Find('D'), nullptr);
}

TEST(DriveTable, DiskSwapsTurnTheMediaRing) {
    TestTree tree;
    DriveTable t;
    // SetMedia accepts the second folder although it is not there, since existence is left to
    // Ready. With two disks, the second swap wraps round to index 0.
    ASSERT_TRUE(t.SetMedia({{tree.Dir("d1"), "ONE", true}, {tree / "d2", "TWO", true}}));
    EXPECT_EQ(t.Find('A')->label, "ONE");
    EXPECT_TRUE(t.Ready('A'));
    t.NextDisk();
    EXPECT_EQ(t.Find('A')->label, "TWO");
    EXPECT_FALSE(t.Ready('A'));  // the folder of disk two is not there: no disk in the drive
    t.NextDisk();
    EXPECT_EQ(t.Find('A')->label, "ONE");
}

// The "..\..\etc\passwd" row shows surplus ".." steps vanishing at the drive's root instead of
// climbing into the host's folders.
TEST(DosPath, ParsingCutsNamesAndStopsDotDotAtTheRoot) {
    const struct {
        const char *in;
        const char *text;
    } cases[] = {
        {"\\app\\prog.exe", "C:\\APP\\PROG.EXE"},
        {"d:\\Tools\\", "D:\\TOOLS"},
        {"..\\..\\etc\\passwd", "C:\\ETC\\PASSWD"},
        {"\\APP\\..\\..\\X", "C:\\X"},
        {"\\LONGFOLDERNAME\\file.text", "C:\\LONGFOLD\\FILE.TEX"},
        {"", "C:\\"},
        {"C:", "C:\\"},
        {"a/b", "C:\\A\\B"},
        {"\\\\", "C:\\"},
    };
    for (const auto &c : cases) {
        const auto p = ParsePath(c.in, 'C');
        ASSERT_TRUE(p.has_value()) << c.in;
        EXPECT_EQ(p->Text(), c.text) << c.in;
    }
    // In "C:C:\WINDOWS\SUB" just the first "C:" is taken as the drive; the second stays in a
    // component, where ':' is refused. "\*.EXE" fails for want of patternLast, which the check
    // after the loop sets.
    for (const char *bad : {"C:C:\\WINDOWS\\SUB", "\\A B\\X", "1:\\X", "\\X+Y", "\\*.EXE"})
        EXPECT_FALSE(ParsePath(bad, 'C').has_value()) << bad;
    EXPECT_TRUE(ParsePath("\\*.EX_", 'C', true).has_value());
}

TEST(DosPath, HostNamesAreFoundIgnoringCase) {
    TestTree tree;
    tree.Put("c/App/Prog.Exe", "x");
    tree.Put("c/Long File Name.txt", "x");
    DriveTable t;
    t.Map('C', tree / "c", "");
    EXPECT_EQ(*HostPath(t, *ParsePath("\\APP\\PROG.EXE", 'C')), tree / "c/App/Prog.Exe");
    // The existing folder keeps its host spelling "App", while the file that is not there yet gets
    // its upper-case short form.
    EXPECT_EQ(*HostPath(t, *ParsePath("\\app\\new.txt", 'C')), tree / "c/App/NEW.TXT");
    EXPECT_EQ(*HostPath(t, *ParsePath("\\NEWDIR\\X", 'C')), tree / "c/NEWDIR/X");
    EXPECT_FALSE(HostPath(t, *ParsePath("\\X", 'D')).has_value());
}

TEST(DosPath, LinksAreNoWayOut) {
    TestTree tree;
    tree.Dir("c");
    tree.Put("outside/secret", "s");
    // "LINK" is a valid short name in upper case, so being a symbolic link is the sole reason for
    // its refusal. It is an inner component of the path below, which makes HostPath give up
    // instead of returning a path through it.
    ASSERT_EQ(symlink((tree / "outside").c_str(), (tree / "c/LINK").c_str()), 0);
    DriveTable t;
    t.Map('C', tree / "c", "");
    EXPECT_FALSE(HostPath(t, *ParsePath("\\LINK\\SECRET", 'C')).has_value());
    // The link is the one entry in the drive's folder, so a search that leaves it out finds
    // nothing.
    EXPECT_TRUE(FindFiles(t, *ParsePath("\\*.*", 'C', true), 0x37).empty());
}

TEST(DosFiles, SearchHonoursTheManifestAttributes) {
    TestTree tree;
    tree.Put("a/PLAIN.TXT", "12345");
    tree.Put("a/hidden.txt", "1");
    tree.Put("a/SYSTEM.DAT", "1");
    tree.Put("a/READONLY.TXT", "1");
    tree.Put("a/long name.txt", "1");
    tree.Put("a/toolongname.txt", "1");
    tree.Dir("a/SUB");
    // The manifest mixes CRLF and LF line ends, upper and lower case, and paths with and without a
    // leading backslash; the expectations below need every line to be understood.
    tree.Put("a/.dosattr", "H \\HIDDEN.TXT\r\nS \\system.dat\nR READONLY.TXT\n");
    DriveTable t;
    t.Map('A', tree / "a", "QUANT_1");
    std::vector<std::string> names;
    // The two long names are left out, not listed in cut form, and ".dosattr" has no short form of
    // its own. SYSTEM.DAT is missing under this mask but is found below with 0x27. The expected
    // order is alphabetical, not the order of creation.
    for (const FoundFile &f : FindFiles(t, *ParsePath("\\*.*", 'A', true), 0x23)) names.push_back(f.name);
    EXPECT_EQ(names, (std::vector<std::string>{"HIDDEN.TXT", "PLAIN.TXT", "READONLY.TXT"}));
    const auto plain = FindFiles(t, *ParsePath("\\plain.txt", 'A', true), 0x23);
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(plain[0].size, 5u);
    EXPECT_EQ(FindFiles(t, *ParsePath("\\SYSTEM.DAT", 'A', true), 0x27).size(), 1u);
    EXPECT_EQ(FindFiles(t, *ParsePath("\\SUB", 'A', true), 0x10).size(), 1u);
    // Asking for the volume attribute alone yields one entry, named after the drive's label
    // instead of a file.
    const auto label = FindFiles(t, *ParsePath("\\*.*", 'A', true), attr::kVolume);
    ASSERT_EQ(label.size(), 1u);
    EXPECT_EQ(label[0].name, "QUANT_1");
}

TEST(DosFiles, MakeDirectoryResults) {
    TestTree tree;
    tree.Put("c/FILE", "x");
    DriveTable t;
    t.Map('C', tree.Dir("c"), "");
    EXPECT_EQ(MakeDirectory(t, *ParsePath("\\APP", 'C')), kOk);
    EXPECT_TRUE(IsDirectory(t, *ParsePath("\\app", 'C')));
    // A taken name gives kAccessDenied whether a folder or a file holds it; a missing parent gives
    // kPathNotFound instead. Callers can tell the two cases apart by that.
    EXPECT_EQ(MakeDirectory(t, *ParsePath("\\APP", 'C')), kAccessDenied);
    EXPECT_EQ(MakeDirectory(t, *ParsePath("\\FILE", 'C')), kAccessDenied);
    EXPECT_FALSE(IsDirectory(t, *ParsePath("\\FILE", 'C')));
    EXPECT_EQ(MakeDirectory(t, *ParsePath("\\NO\\DEEP", 'C')), kPathNotFound);
    EXPECT_TRUE(IsDirectory(t, *ParsePath("\\", 'C')));
    EXPECT_TRUE(FreeBytes(t, 'C').has_value());
    EXPECT_FALSE(FreeBytes(t, 'Q').has_value());
}

}  // namespace
}  // namespace dos
