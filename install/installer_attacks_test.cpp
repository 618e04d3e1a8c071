// The script is trusted; typed folders and the names found on the media are not. Each case runs
// the whole installer on a small script with a trap laid, and checks that the trap held.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>
#include <unistd.h>

#include "install/fixture_support.h"
#include "platform/dos/bitmap_test_file.h"

namespace install {
namespace {

using dos::testing::TestTree;
using testing::InstallRun;
namespace fs = std::filesystem;

// One case: lay prepares the tree and the user's behaviour before the run, check looks at the
// outcome after it. Logging is on by default because several checks read the log. An empty media
// list means the single default disk in a1/.
struct Attack {
    const char *name;
    std::string script;
    std::function<void(InstallRun &)> lay = [](InstallRun &) {};
    std::function<void(InstallRun &)> check;
    std::vector<std::string> args = {"/L"};
    std::vector<std::string> media = {};
};

// GoogleTest finds this by its name and prints the case's name in failures instead of the bytes of
// the struct.
void PrintTo(const Attack &a, std::ostream *os) { *os << a.name; }

void Link(const std::string &target, const std::string &at) { ASSERT_EQ(symlink(target.c_str(), at.c_str()), 0) << at; }

// Sorted because a directory iterator gives no fixed order. Just the direct entries are listed, by
// name.
std::vector<std::string> Listing(const std::string &dir) {
    std::vector<std::string> names;
    for (const auto &e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The typed folders of the directory dialog, one per visit; OK after each.
std::function<void(InstallRun &)> TypeTargets(std::vector<std::string> typed) {
    // The list is captured by value in both functions, since the inner one runs long after
    // TypeTargets has returned.
    return [typed](InstallRun &run) {
        run.inDialog = [typed](InstallerDialog &d, int) {
            if (std::string(d.Name()) == "ZVKPathDlg") {
                // A refused folder leaves the dialog up, so the next one is typed into the same
                // dialog. The last of the list should be one the dialog accepts.
                for (const std::string &t : typed) {
                    d.Get<QLineEdit>(kTargetEdit)->setText(QString::fromStdString(t));
                    d.Get<QPushButton>(kOkButton)->click();
                }
                return;
            }
            InstallRun::Default(d);
        };
    };
}

std::vector<Attack> AllAttacks() {
    return {
        {"DotDotInScriptPathsStopsAtTheRoot",
         "[COMPONENTS]\r\n1=1,F\r\n[DIRECTORIES]\r\nMKDIR=\\..\\..\\OUT\r\n[F]\r\n\\..\\..\\..\\ESC.TXT=\\..\\README."
         "TXT\r\n",
         [](InstallRun &run) { run.tree.Put("a1/README.TXT", "r"); },
         [](InstallRun &run) {
             // The target climbs four levels and still ends as C:\ESC.TXT, which is c/ESC.TXT in
             // the tree; the source \..\README.TXT ends in the root of the disk in the same way.
             EXPECT_EQ(TestTree::Read(run.C("ESC.TXT")), "r");
             EXPECT_TRUE(fs::is_directory(run.C("OUT")));
             // The four folders InstallRun made and nothing else: no file has landed beside the
             // drives.
             EXPECT_EQ(Listing(run.tree.Root()), (std::vector<std::string>{"a1", "c", "d", "xdg"}));
         }},
        {"DotDotInATypedFolderStopsAtTheRoot",
         "[CONTROL]\r\nPATH=\\APP\r\n[COMPONENTS]\r\n1=1,F\r\n[F]\r\n+DX.TXT=\\README.TXT\r\n",
         [](InstallRun &run) {
             run.tree.Put("a1/README.TXT", "r");
             // TypeTargets returns a function, called at once to set the dialog's behaviour for
             // this run.
             TypeTargets({"..\\..\\..\\OUT"})(run);
         },
         [](InstallRun &run) {
             // The typed folder comes down to \OUT, and +D in the script then stands for it, so
             // +DX.TXT is \OUT\X.TXT.
             EXPECT_EQ(TestTree::Read(run.C("OUT/X.TXT")), "r");
             EXPECT_EQ(Listing(run.tree.Root()), (std::vector<std::string>{"a1", "c", "d", "xdg"}));
         }},
        {"MediaNamesDosRefusesAreNotListed",
         "[COMPONENTS]\r\n1=1,F\r\n[DIRECTORIES]\r\nMKDIR=\\ALL\r\n[F]\r\n\\ALL\\=\\*.*\r\n",
         [](InstallRun &run) {
             run.tree.Put("a1/OK.TXT", "ok");
             // Each name breaks one DOS rule: a space, backslashes inside a single host name, more
             // than eight and three characters, a plus sign. The link has a good name but leads
             // out of the disk's folder.
             run.tree.Put("a1/bad name.txt", "x");
             run.tree.Put("a1/a\\..\\b.txt", "x");
             run.tree.Put("a1/long-file-name.text", "x");
             run.tree.Put("a1/plus+.txt", "x");
             run.tree.Put("outside.txt", "secret");
             Link(run.tree / "outside.txt", run.A("LINK.TXT"));
         },
         [](InstallRun &run) {
             // INSTALL.INI is there because the script itself lies on the disk and matches *.*
             // too.
             EXPECT_EQ(Listing(run.C("ALL")), (std::vector<std::string>{"INSTALL.INI", "OK.TXT"}));
         }},
        {"APlantedLinkAtATargetIsReplacedNotFollowed",
         "[COMPONENTS]\r\n1=1,F\r\n[F]\r\n\\APP\\X.TXT=\\README.TXT\r\n",
         [](InstallRun &run) {
             run.tree.Put("a1/README.TXT", "r");
             run.tree.Put("victim", "keep");
             run.tree.Dir("c/APP");
             // Opening the target for writing through this link would overwrite victim, which lies
             // outside the drives.
             Link(run.tree / "victim", run.C("APP/X.TXT"));
         },
         [](InstallRun &run) {
             // Both halves count: victim keeps its bytes, and the copy still arrives under the
             // target's name.
             EXPECT_EQ(TestTree::Read(run.tree / "victim"), "keep");
             EXPECT_EQ(TestTree::Read(run.C("APP/X.TXT")), "r");
         }},
        {"PlantedLinksAtTheWorkingCopyAndTheLogAreNotFollowed",
         "[DIRECTORIES]\r\nMKDIR=\\DONE\r\n",
         [](InstallRun &run) {
             run.tree.Put("victim1", "keep");
             run.tree.Put("victim2", "keep");
             // These are the two names the installer itself writes in the Windows folder: the
             // working copy of the script and the log.
             Link(run.tree / "victim1", run.C("WINDOWS/INSTALL.INI"));
             Link(run.tree / "victim2", run.C("WINDOWS/INSTALL.LOG"));
         },
         [](InstallRun &run) {
             EXPECT_EQ(TestTree::Read(run.tree / "victim1"), "keep");
             EXPECT_EQ(TestTree::Read(run.tree / "victim2"), "keep");
             // The working copy is removed at the end of the run, and the link went with it; the
             // log stays, now as a file of its own.
             EXPECT_FALSE(TestTree::Exists(run.C("WINDOWS/INSTALL.INI")));
             EXPECT_FALSE(fs::is_symlink(run.C("WINDOWS/INSTALL.LOG")));
             EXPECT_NE(TestTree::Read(run.C("WINDOWS/INSTALL.LOG")).find("MkDir = C:\\DONE"), std::string::npos);
         }},
        {"AnExistingTmpFileIsNeverDestroyed",
         "[TEXT]\r\nADD=\\AUTOEXEC.BAT,SET X=1\r\n",
         [](InstallRun &run) {
             run.tree.Put("c/AUTOEXEC.BAT", "@ECHO OFF\r\n");
             // A user's file with the name a temporary copy of AUTOEXEC.BAT might take. The edit
             // has to succeed without touching it.
             run.tree.Put("c/AUTOEXEC.TMP", "mine");
         },
         [](InstallRun &run) {
             EXPECT_EQ(TestTree::Read(run.C("AUTOEXEC.TMP")), "mine");
             EXPECT_EQ(TestTree::Read(run.C("AUTOEXEC.BAT")), "@ECHO OFF\r\nSET X=1\r\n");
         }},
        {"AScriptStartedFromTheWindowsFolderStays",
         "[DIRECTORIES]\r\nMKDIR=\\DONE\r\n",
         [](InstallRun &run) { run.tree.Put("c/WINDOWS/SETUP.INI", "[DIRECTORIES]\r\nMKDIR=\\DONE\r\n"); },
         [](InstallRun &run) {
             // With --as C:\WINDOWS\SETUP.EXE the script already lies where a working copy would
             // go, so removing that name at the end would delete the user's own script. The log
             // takes its name from SETUP as well.
             EXPECT_EQ(TestTree::Read(run.C("WINDOWS/SETUP.INI")), "[DIRECTORIES]\r\nMKDIR=\\DONE\r\n");
             EXPECT_TRUE(fs::is_directory(run.C("DONE")));
             EXPECT_TRUE(TestTree::Exists(run.C("WINDOWS/SETUP.LOG")));
         },
         {"/L", "--as", "C:\\WINDOWS\\SETUP.EXE"}},
        {"CopiesAndBackupsNamingTheirOwnSourceLeaveIt",
         "[COMPONENTS]\r\n1=1,F\r\n[F]\r\n\\SRC\\SELF.TXT=\\SELF.TXT\r\n[TEXT]\r\nBACKUP=\\SRC\\SELF.TXT,\\SRC\\self."
         "txt\r\n",
         [](InstallRun &run) {
             // --as makes C:\SRC the source folder, so this is the script that counts. Source and
             // target of the copy are then one file, and the backup's two names differ just in
             // case.
             run.tree.Put("c/SRC/INSTALL.INI",
                          "[COMPONENTS]\r\n1=1,F\r\n[F]\r\n\\SRC\\SELF.TXT=\\SELF.TXT\r\n"
                          "[TEXT]\r\nBACKUP=\\SRC\\SELF.TXT,\\SRC\\self.txt\r\n");
             // Emptying the target before reading the source would lose these bytes.
             run.tree.Put("c/SRC/SELF.TXT", "keep me");
         },
         [](InstallRun &run) { EXPECT_EQ(TestTree::Read(run.C("SRC/SELF.TXT")), "keep me"); },
         {"/L", "--as", "C:\\SRC\\INSTALL.EXE"}},
        {"AFileThatCannotBeReadIsNotRecreated",
         "[TEXT]\r\nADD=\\AUTOEXEC.BAT,SET X=1\r\nADD=\\CONFIG.SYS,FILES=30\r\n",
         [](InstallRun &run) {
             // Two things that cannot be read as a file: a folder under the file's name, and a
             // link. Taking either for a missing file would make ADD start a new one in its place.
             run.tree.Dir("c/AUTOEXEC.BAT");
             run.tree.Put("victim", "keep");
             Link(run.tree / "victim", run.C("CONFIG.SYS"));
         },
         [](InstallRun &run) {
             EXPECT_TRUE(fs::is_directory(run.C("AUTOEXEC.BAT")));
             EXPECT_EQ(TestTree::Read(run.tree / "victim"), "keep");
             // Unlike the target of a copy, which is replaced, a link at a file to be edited is
             // left as it is.
             EXPECT_TRUE(fs::is_symlink(run.C("CONFIG.SYS")));
         }},
        {"AMacroInATypedFolderIsRefused",
         "[CONTROL]\r\nPATH=\\APP\r\n[TEXT]\r\nADD=\\AUTOEXEC.BAT,SET D=+D\r\n",
         TypeTargets({"\\A+W", "\\OK"}),
         [](InstallRun &run) {
             // The one box is for the first folder; the second is accepted. +W stands for the
             // Windows directory, so a path holding it would change its meaning once macros are
             // expanded.
             EXPECT_EQ(run.user.Texts(), std::vector<std::string>{"File error|Could not create directory, C:\\A+W"});
             // +D gives the folder with its closing backslash, and ADD has made the file, which
             // was not there before.
             EXPECT_EQ(TestTree::Read(run.C("AUTOEXEC.BAT")), "SET D=\\OK\\\r\n");
             EXPECT_FALSE(TestTree::Exists(run.C("A+W")));
         }},
        {"AFileOfTheFoldersNameIsNoFolder",
         "[DIRECTORIES]\r\nMKDIR=\\APP\r\n",
         [](InstallRun &run) { run.tree.Put("c/APP", "a file"); },
         [](InstallRun &run) {
             EXPECT_EQ(run.user.Texts(), std::vector<std::string>{"File error|Could not create directory, C:\\APP"});
             // The log names a folder just when it was made, so a refused one leaves no MkDir
             // line.
             EXPECT_EQ(TestTree::Read(run.C("WINDOWS/INSTALL.LOG")).find("MkDir"), std::string::npos);
         }},
        {"AMalformedPictureGivesItsBoxOnce",
         "[DIRECTORIES]\r\nMKDIR=\\DONE\r\n",
         [](InstallRun &run) {
             std::string bad = dos::testing::EightBitBitmap(4, 4, {0, 0xFFFFFF}, [](int, int) { return 1; });
             dos::testing::Put32(bad, 14, 12);  // an older information header
             run.tree.Put("a1/INSTALL.BMP", bad);
             run.inDialog = [](InstallerDialog &d, int) {
                 // Repeated painting would bring the box up again if the picture were read while
                 // painting.
                 for (int i = 0; i < 3; ++i) {
                     QApplication::topLevelWidgets();
                     for (QWidget *w : QApplication::topLevelWidgets()) w->repaint();
                 }
                 InstallRun::Default(d);
             };
         },
         [](InstallRun &run) {
             // Exactly one box after all the repaints, and the run still goes on to its normal
             // end.
             EXPECT_EQ(run.user.Texts(), std::vector<std::string>{"File Error|Could not read bitmap file..."});
             EXPECT_TRUE(run.user.shown[0].owned && run.user.shown[0].systemModal);
             EXPECT_EQ(run.user.shown[0].icon, BoxIcon::Exclamation);
         }},
        {"AnEmptyDriveDuringTheDiskPromptIsNoMatch",
         "[COMPONENTS]\r\n1=1,F\r\n[F]\r\nDISKBOX=TWO,Disk,Insert disk two\r\n\\X.TXT=\\X.TXT\r\n",
         [](InstallRun &run) { run.tree.Put("a2/X.TXT", "two"); },
         [](InstallRun &run) {
             EXPECT_EQ(run.user.shown.size(), 3u);  // OK, Retry (no disk in the drive), Retry
             EXPECT_EQ(TestTree::Read(run.C("X.TXT")), "two");
         },
         {"/L"}},
        {"SizesPast32BitsAddUp",
         "[COMPONENTS]\r\n1=$7FFFFFFF,A\r\n2=$7FFFFFFF,B\r\n",
         [](InstallRun &run) {
             run.inDialog = [](InstallerDialog &d, int count) {
                 // Options is pressed on the first visit alone; after the option dialog the drive
                 // dialog comes back with count 1 and gets the default Install. Without the count
                 // the two dialogs would follow each other for ever.
                 if (std::string(d.Name()) == "ZVKInstallDlg" && count == 0)
                     return d.Get<QPushButton>(kOptionsButton)->click();
                 if (std::string(d.Name()) == "ZVKOptionDlg") {
                     // $7FFFFFFF is 2,147,483,647, and twice that is 4,294,967,294 bytes, past a
                     // signed 32-bit number. Divided by 1024 and rounded up it gives 4,194,304.
                     EXPECT_EQ(d.Get<QLabel>(kTotalSizeText)->text(), "4,194,304");
                 }
                 InstallRun::Default(d);
             };
         },
         [](InstallRun &run) {
             EXPECT_NE(TestTree::Read(run.C("WINDOWS/INSTALL.LOG")).find("Size = 2147483647 Name = B"),
                       std::string::npos);
         }},
        {"CloseRequestsDuringTheDialogsLeaveTheWindowsUp",
         "[DIRECTORIES]\r\nOKBOX=,Close now\r\nMKDIR=\\AFTER\r\n",
         [](InstallRun &run) {
             // Called from within the copying pass, at the script's OKBOX, so both close requests
             // arrive while the dialogs are still running.
             run.atBox = [&run](const BoxRequest &) {
                 // A QPointer turns null when its widget is deleted, so the two checks below show
                 // that both windows outlived the requests.
                 QPointer<QWidget> copying = QApplication::activeModalWidget();
                 run.current->mainWindow->close();
                 copying->close();  // while the pass runs: it stops the pass, the dialog stays
                 QApplication::processEvents();
                 EXPECT_TRUE(run.current->mainWindow);
                 EXPECT_TRUE(copying);
                 return BoxAnswer::Ok;
             };
         },
         [](InstallRun &run) {
             // MKDIR comes after the box in the script, and the stopped pass does not reach it.
             EXPECT_FALSE(fs::is_directory(run.C("AFTER")));
             EXPECT_EQ(run.user.Texts(),
                       (std::vector<std::string>{
                           "|Close now", "ZVK-Setup Installation Aborted|Do not use partly installed ZVK-Setup..."}));
             const std::string log = TestTree::Read(run.C("WINDOWS/INSTALL.LOG"));
             // The tail is 29 characters: a CR LF, the 23 of the message and two more CR LF.
             EXPECT_EQ(log.substr(log.size() - 29), "\r\nInstallation aborted...\r\n\r\n");
         }},
    };
}

class Attacks : public ::testing::TestWithParam<Attack> {};

// The script is written before lay, so a case may add to the disk or change it. The exit code is 0
// for each case, also for those that show an error box or abort the installation.
TEST_P(Attacks, TheTrapHolds) {
    const Attack &a = GetParam();
    InstallRun run;
    run.tree.Put("a1/INSTALL.INI", a.script);
    a.lay(run);
    std::vector<std::string> media = a.media;
    // These paths are known once the run has made its tree, so they cannot stand in the table. The
    // order matters: disk ONE first, then a folder that does not exist as the empty drive, then
    // disk TWO.
    if (std::string(a.name) == "AnEmptyDriveDuringTheDiskPromptIsNoMatch")
        media = {run.A("") + "=ONE", run.tree / "missing=", run.tree / "a2=TWO"};
    EXPECT_EQ(run.Run(a.args, media), 0);
    a.check(run);
}

// The case's name becomes part of the test's name, so it must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Installer,
                         Attacks,
                         ::testing::ValuesIn(AllAttacks()),
                         [](const ::testing::TestParamInfo<Attack> &info) { return std::string(info.param.name); });

}  // namespace
}  // namespace install
