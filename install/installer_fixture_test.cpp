// The whole installation from its disks: every section and key of the script, run with the log,
// a scripted user, a disk swap, the desktop menus and the recorded program starts.
#include <QApplication>
#include <QListWidget>
#include <QLineEdit>
#include <gtest/gtest.h>

#include "install/canvas.h"
#include "install/fixture_support.h"
#include "install/main_window.h"
#include "install/progress_box.h"
#include "platform/dos/bitmap_test_file.h"
#include "platform/dos/desktop_progman.h"
#include "platform/dos/szdd_test_encoder.h"

namespace install {
namespace {

using dos::testing::SzddCompress;
using dos::testing::TestTree;
using testing::InstallRun;
namespace fs = std::filesystem;

// Drives the installer end to end against a small tree of files standing for drives A:, C: and D:,
// then compares what is left on disk, in the log and in the recorded boxes with exact expected
// texts. The fixture fills the tree before a test body runs, and a test may then overwrite
// INSTALL.INI with a shorter script. Two callbacks play the user: inDialog answers dialogs and
// atBox answers message boxes, both while Run is still going, so state that exists just during a
// run must be captured there. After Run returns, the checks read the files and recorders held by
// the fixture.
constexpr const char *kScript = "[CONTROL]\r\n"
                                "INSTALLCAPTION=Quantara Setup\r\n"
                                "OPTIONSCAPTION=Quantara Options\r\n"
                                "COPYINGCAPTION=Installing Quantara\r\n"
                                "MAINCAPTION=Quantara Installation\r\n"
                                "PATHCAPTION=Quantara Directories\r\n"
                                "PATH=C:\\Quantara\r\n"
                                "SCREEN=normal\r\n"
                                "ABORTBOX=Setup stopped,Do not use a partly installed Quantara\r\n"
                                "OKBOX=Welcome,This installs Quantara ; a comment\r\n"
                                "[COMPONENTS]\r\n"
                                "0=$0C00,Program files\r\n"
                                "1=1024,Help files\r\n"
                                "2=$10,Samples\r\n"
                                "[DIRECTORIES]\r\n"
                                "MKDIR=+D\r\n"
                                "MKDIR=+DBIN\r\n"
                                "MKDIR=+WSUB\r\n"
                                "[Program files]\r\n"
                                "+DPROG.EXE=\\PROG.EX_\r\n"
                                "+D=\\*.DAT\r\n"
                                "+DTINY.TXT=\\TINY.TX_\r\n"
                                "D:\\DATA\\README.TXT=\\README.TXT\r\n"
                                "[Help files]\r\n"
                                "YESNOBOX=Help,Install the help files?\r\n"
                                "+DHELP.HLP=\\HELP.HLP\r\n"
                                "[Samples]\r\n"
                                "DISKBOX=QUANTARADSK,Disk 2,Insert disk 2\r\n"
                                "+DSAMPLE.DAT=\\SAMPLE.DA_\r\n"
                                "[GROUPS]\r\n"
                                "ADDGROUP=Quantara\r\n"
                                "ADDICON=Quantara,+DPROG.EXE,Quantara,+DQUANT.PNG,0,+D\r\n"
                                "ADDICON=Quantara,+DTINY.TXT,Read me,,0,\r\n"
                                "DELETEICON=Quantara,Old item\r\n"
                                "DELETEICON=Old group,Item\r\n"
                                "[TEXT]\r\n"
                                "BACKUP=\\AUTOEXEC.BAK,\\AUTOEXEC.BAT\r\n"
                                "ADD=\\AUTOEXEC.BAT,SET QUANTARA=+D\r\n"
                                "ADD=\\AUTOEXEC.BAT,PATH C:\\DOS\r\n"
                                "DELETE=\\AUTOEXEC.BAT,REM OLD\r\n"
                                "ADD=\\CONFIG.SYS,FILES=30\r\n"
                                "WRITEWININI=Quantara,Home,+D\r\n"
                                "WRITEWININI=Extensions,,x\r\n"
                                "WRITEMYINI=Settings,Dir,+D,+DQUANT.INI\r\n"
                                "[RUN]\r\n"
                                "WINEXEC=C:\\TOOLS\\RUNME.EXE +D,0\r\n"
                                "WINEXEC=+DPROG.EXE /setup,1\r\n"
                                "WINEXEC=C:\\TOOLS\\RUNME.EXE second,2\r\n"
                                "WINEXEC=X.EXE,3\r\n";

// Blocks are appended until at least n bytes exist, then cut to exactly n. Numbers 0 to 40 make
// the text repeat every 728 bytes, so 2500 bytes hold repeats as well as changing digits and
// embedded zero bytes.
std::string Program(std::size_t n) {
    std::string s;
    for (std::size_t i = 0; s.size() < n; ++i) s += "MZ\x90 code block " + std::to_string(i % 41) + '\0';
    s.resize(n);
    return s;
}

// Longer than 255 characters, so editing AUTOEXEC.BAT must carry a line of 300 through whole.
const std::string kLongLine(300, 'L');
// The last line has no line end on purpose: an added command must first get a CRLF before it, or
// it would run on from SET TEMP.
const std::string kAutoexec = "@ECHO OFF\r\nPATH C:\\DOS\r\nREM OLD\r\n" + kLongLine + "\r\nSET TEMP=C:\\TEMP";
// The script writes to [Extensions] with an empty key, and the expected WIN.INI no longer has that
// section.
const std::string kWinIni = "[windows]\r\nload=\r\n\r\n[Extensions]\r\ntxt=notepad.exe ^.txt\r\n";

// 16 x 8: the left half black, the right half white.
std::string Picture() {
    return dos::testing::EightBitBitmap(16, 8, {0x000000, 0xFFFFFF}, [](int x, int) { return x < 8 ? 0 : 1; });
}

// The members are initialised before the constructor body, so prog and sample are ready when they
// are compressed there. Tests compare the installed files with these same uncompressed strings.
struct Installation : ::testing::Test {
    InstallRun run;
    std::string prog = Program(2500), sample = Program(1500);
    Installation() {
        run.tree.Put("a1/INSTALL.INI", kScript);
        run.tree.Put("a1/INSTALL.BMP", Picture());
        run.tree.Put("a1/PROG.EX_", SzddCompress(prog, 'E'));
        run.tree.Put("a1/TINY.TX_", SzddCompress("Hello", 'T'));
        run.tree.Put("a1/HIDDEN.DAT", "hidden!!\r\n");
        run.tree.Put("a1/SYSTEM.DAT", "system\r\n");
        run.tree.Put("a1/README.TXT", "Read me\r\n");
        // The attributes decide what \*.DAT matches: the hidden file is expected in the target
        // directory, the system file is not.
        run.tree.Put("a1/.dosattr", "H \\HIDDEN.DAT\r\nS \\SYSTEM.DAT\r\n");
        run.tree.Put("a2/SAMPLE.DA_", SzddCompress(sample, 'T'));
        run.tree.Put("c/AUTOEXEC.BAT", kAutoexec);
        run.tree.Put("c/WINDOWS/WIN.INI", kWinIni);
        run.tree.Put("c/TOOLS/RUNME.EXE", "#!/bin/sh\n");
        // The execute bit marks this as a program of the host. The copied PROG.EXE is plain data
        // and is expected not to start.
        chmod(run.C("TOOLS/RUNME.EXE").c_str(), 0755);
        // The script copies README.TXT to D:\DATA but has no MKDIR for it, so the directory has to
        // exist beforehand.
        run.tree.Dir("d/DATA");
    }
    // Entries have the form directory=label. The second label is the one DISKBOX asks for, and
    // SAMPLE.DA_ exists on that disk alone.
    std::vector<std::string> Media() const { return {run.A("") + "=QUANT_1", run.tree / "a2=QUANTARADSK"}; }
    // The log's Size is the length of the file on the source disk, still compressed, so it is
    // measured here and not written as a fixed number.
    std::string Size(const std::string &file) const { return std::to_string(TestTree::Read(run.tree / file).size()); }
};

// Follows one run through all sections of kScript, then repeats it to see that the desktop menus
// do not change.
TEST_F(Installation, FromChoiceToEnd) {
    QImage background;
    int progress = -1;
    QRgb bar = 0;
    run.inDialog = [](InstallerDialog &d, int count) {
        const std::string name = d.Name();
        // Going through the options first brings the install dialog up a second time, which is why
        // it stands twice in the expected list of dialogs.
        if (name == "ZVKInstallDlg" && count == 0) {
            EXPECT_EQ(d.windowTitle(), "Quantara Setup");
            d.Get<QPushButton>(kOptionsButton)->click();
            return;
        }
        const std::map<std::string, QString> captions{{"ZVKInstallDlg", "Quantara Setup"},
                                                      {"ZVKOptionDlg", "Quantara Options"},
                                                      {"ZVKPathDlg", "Quantara Directories"},
                                                      {"ZVKCopyingDlg", "Installing Quantara"}};
        // at() throws for a dialog name that is not in the map, so an unexpected dialog cannot
        // pass unnoticed.
        EXPECT_EQ(d.windowTitle(), captions.at(name));
        if (name == "ZVKOptionDlg") {
            auto *list = d.Get<QListWidget>(kComponentList);
            // Three components are declared, but number 0 is installed without being listed. The
            // 1024 bytes of the help files appear as 1.
            EXPECT_EQ(list->count(), 2);
            EXPECT_EQ(list->item(0)->text(), "Help files\t1");
        }
        if (name == "ZVKPathDlg") {
            // PATH=C:\Quantara arrives without its drive, in upper case and with a closing
            // backslash.
            EXPECT_EQ(d.Get<QLineEdit>(kTargetEdit)->text(), "\\QUANTARA\\");
        }
        InstallRun::Default(d);
    };
    run.atBox = [&](const BoxRequest &r) {
        // No skips the rest of the [Help files] section. The disk holds no HELP.HLP, so going on
        // would ask for a missing file.
        if (r.caption == "Help") return BoxAnswer::No;
        if (r.buttons == BoxButtons::RetryCancel) {
            // The disk box comes up in the middle of copying, while the main window exists.
            // Background() builds the same image that paintEvent draws, so no screen grab is
            // needed.
            background = static_cast<MainWindow *>(run.current->mainWindow.data())->Background();
            EXPECT_EQ(run.current->mainWindow->windowTitle(), "Quantara Installation");
            return BoxAnswer::Retry;
        }
        // This box comes from DELETEICON=Old group, after the last file section, so the copying
        // dialog is still open and its bar has reached its final value.
        if (r.caption == "Install Group Icon Error") {
            auto *copying = dynamic_cast<InstallerDialog *>(QApplication::activeModalWidget());
            EXPECT_TRUE(copying != nullptr);
            // ASSERT macros need a function returning void, and this lambda returns an answer, so
            // the pointer is tested by hand after the EXPECT.
            if (copying != nullptr) {
                progress = copying->Get<ProgressBox>(kProgressBoxId)->Value();
                // The mask drops the alpha byte, so the colour can be compared as plain RGB.
                bar = copying->Get<ProgressBox>(kProgressBoxId)->Canvas().pixel(200, 6) & 0xFFFFFF;
            }
        }
        return r.buttons == BoxButtons::YesNo ? BoxAnswer::Yes : BoxAnswer::Ok;
    };
    ASSERT_EQ(run.Run({"/L"}, Media()), 0);

    EXPECT_EQ(
        run.dialogs,
        (std::vector<std::string>{"ZVKInstallDlg", "ZVKOptionDlg", "ZVKInstallDlg", "ZVKPathDlg", "ZVKCopyingDlg"}));
    // The text after the semicolon is cut from the welcome box. +W already carries its drive,
    // hence the doubled C: in the directory message, and the run goes on after that failure. The
    // disk box is expected twice before the copy from disk 2.
    EXPECT_EQ(run.user.Texts(),
              (std::vector<std::string>{
                  "Welcome|This installs Quantara",
                  "File error|Could not create directory, C:C:\\WINDOWS\\SUB",
                  "Help|Install the help files?",
                  "Disk 2|Insert disk 2",
                  "Disk 2|Insert disk 2",
                  "Install Group Icon Error|Old group group does not exist!",
              }));
    // The control section is read before the main window is built, since its captions are used in
    // the window's constructor, so the first box has no owner.
    EXPECT_TRUE(run.user.shown[0].systemModal && !run.user.shown[0].owned);

    // The drives.
    const auto c = InstallRun::Files(run.C(""));
    // The comparison is exact in both directions, so a leftover file fails it as much as a missing
    // one. BACKUP stands before the edits in the script, so AUTOEXEC.BAK holds the untouched text.
    // The log is entered with its own content, because it is checked separately below; if it were
    // missing, the empty entry would still make the maps differ.
    const std::map<std::string, std::string> expectedC{
        {"AUTOEXEC.BAT",
         "@ECHO OFF\r\nPATH C:\\DOS\r\n" + kLongLine + "\r\nSET TEMP=C:\\TEMP\r\nSET QUANTARA=\\QUANTARA\\\r\n"},
        {"AUTOEXEC.BAK", kAutoexec},
        {"CONFIG.SYS", "FILES=30\r\n"},
        {"QUANTARA/PROG.EXE", prog},
        {"QUANTARA/HIDDEN.DAT", "hidden!!\r\n"},
        {"QUANTARA/TINY.TXT", "Hello"},
        {"QUANTARA/SAMPLE.DAT", sample},
        {"QUANTARA/QUANT.INI", "[Settings]\r\nDir=\\QUANTARA\\\r\n"},
        {"TOOLS/RUNME.EXE", "#!/bin/sh\n"},
        {"WINDOWS/WIN.INI", "[windows]\r\nload=\r\n\r\n[Quantara]\r\nHome=\\QUANTARA\\\r\n"},
        {"WINDOWS/INSTALL.LOG", c.count("WINDOWS/INSTALL.LOG") ? c.at("WINDOWS/INSTALL.LOG") : ""},
    };
    EXPECT_EQ(c, expectedC);  // no working copy, no .TMP, no hidden temporary left
    // BIN stays empty and so does not appear in the map of files; it needs its own check.
    EXPECT_TRUE(fs::is_directory(run.C("QUANTARA/BIN")));
    EXPECT_EQ(InstallRun::Files(run.tree / "d"),
              (std::map<std::string, std::string>{{"DATA/README.TXT", "Read me\r\n"}}));

    // The log, byte for byte.
    const std::string log = "\r\nProcessing control data...\r\n\r\n"
                            "ABORTBOX=Setup stopped,Do not use a partly installed Quantara\r\n"
                            "OKBOX=Welcome,This installs Quantara\r\n"
                            "\r\nProcessing component data...\r\n\r\n"
                            "Size =     3072 Name = Program files\r\n"
                            "Size =     1024 Name = Help files\r\n"
                            "Size =       16 Name = Samples\r\n"
                            "\r\n"
                            "\r\nProcessing directories...\r\n\r\n"
                            "MkDir = C:\\QUANTARA\r\n"
                            "MkDir = C:\\QUANTARA\\BIN\r\n"
                            "\r\nCopying [Program files] file section...\r\n\r\n"
                            "Copy A:\\PROG.EX_ to C:\\QUANTARA\\PROG.EXE Size = " +
                            Size("a1/PROG.EX_") +
                            " [0]\r\n"
                            "Copy A:\\HIDDEN.DAT to C:\\QUANTARA\\HIDDEN.DAT Size = 10 [2500]\r\n"
                            "Copy A:\\TINY.TX_ to C:\\QUANTARA\\TINY.TXT Size = " +
                            Size("a1/TINY.TX_") +
                            " [2510]\r\n"
                            "Copy A:\\README.TXT to D:\\DATA\\README.TXT Size = 9 [2515]\r\n"
                            "\r\nCopying [Help files] file section...\r\n\r\n"
                            "YESNOBOX=Help,Install the help files?\r\n"
                            "\r\nCopying [Samples] file section...\r\n\r\n"
                            "DISKBOX=QUANTARADSK,Disk 2,Insert disk 2\r\n"
                            "Copy A:\\SAMPLE.DA_ to C:\\QUANTARA\\SAMPLE.DAT Size = " +
                            Size("a2/SAMPLE.DA_") +
                            " [2524]\r\n"
                            "\r\nProcessing Program Manager groups...\r\n\r\n"
                            "ADDGROUP=[CreateGroup(\"Quantara\")]\r\n"
                            "ADDICON=[AddItem(\"C:\\QUANTARA\\PROG.EXE\",\"Quantara\",\"C:\\QUANTARA\\QUANT.PNG\",0,,,"
                            "\"C:\\QUANTARA\",,)]\r\n"
                            "ADDICON=[AddItem(\"C:\\QUANTARA\\TINY.TXT\",\"Read me\",\"\",0,,,\"\",,)]\r\n"
                            "DELETEICON=[DeleteItem(\"Old item\")]\r\n"
                            "\r\nProcessing text files...\r\n\r\n"
                            "BACKUP=\\AUTOEXEC.BAK,\\AUTOEXEC.BAT\r\n"
                            "ADD=\\AUTOEXEC.BAT,SET QUANTARA=\\QUANTARA\\\r\n"
                            "Adding SET QUANTARA=\\QUANTARA\\ command to C:\\AUTOEXEC.BAT\r\n"
                            "ADD=\\AUTOEXEC.BAT,PATH C:\\DOS\r\n"
                            "PATH C:\\DOS command already in C:\\AUTOEXEC.BAT\r\n"
                            "DELETE=\\AUTOEXEC.BAT,REM OLD\r\n"
                            "Deleting REM OLD command from C:\\AUTOEXEC.BAT\r\n"
                            "ADD=\\CONFIG.SYS,FILES=30\r\n"
                            "Creating C:\\CONFIG.SYS\r\n"
                            "WRITEWININI=Quantara,Home,\\QUANTARA\\\r\n"
                            "WRITEWININI=Extensions,,x\r\n"
                            "WRITEMYINI=Settings,Dir,\\QUANTARA\\,\\QUANTARA\\QUANT.INI\r\n"
                            "\r\nProcessing run commands...\r\n\r\n"
                            "WINEXEC=C:\\TOOLS\\RUNME.EXE \\QUANTARA\\,0\r\n"
                            "WINEXEC=\\QUANTARA\\PROG.EXE /setup,1\r\n"
                            "WINEXEC=C:\\TOOLS\\RUNME.EXE second,2\r\n"
                            "WINEXEC=X.EXE,3\r\n"
                            "\r\nInstallation complete...\r\n\r\n";
    // The number in brackets is the count of uncompressed bytes written before that copy: 0, then
    // 2500 after PROG.EXE, 2510 after 10 bytes of HIDDEN.DAT, 2515 after the 5 of Hello and 2524
    // after the 9 of README.TXT.
    EXPECT_EQ(TestTree::Read(run.C("WINDOWS/INSTALL.LOG")), log);

    // The programs: only mapped host executables run (the copied PROG.EXE is none).
    ASSERT_EQ(run.starter.starts.size(), 2u);
    EXPECT_EQ(run.starter.starts[0].program, run.C("TOOLS/RUNME.EXE"));
    // The program path is mapped to the host, while its argument stays the DOS text that +D
    // expands to.
    EXPECT_EQ(run.starter.starts[0].arguments, std::vector<std::string>{"\\QUANTARA\\"});
    EXPECT_EQ(run.starter.starts[0].mode, ShowMode::Normal);
    EXPECT_EQ(run.starter.starts[1].arguments, std::vector<std::string>{"second"});
    EXPECT_EQ(run.starter.starts[1].mode, ShowMode::Maximized);

    // The desktop menus: one group of two items; the menu file is well-formed and names them all.
    const auto xdg = InstallRun::Files(run.Xdg());
    const std::string group = dos::MenuId("Quantara");
    const std::string menu = "config/menus/applications-merged/" + group + ".menu";
    // Asserted, since the at(menu) calls below would throw without this entry.
    ASSERT_EQ(xdg.count(menu), 1u);
    EXPECT_EQ(xdg.count("data/desktop-directories/" + group + ".directory"), 1u);
    // One menu, one directory entry and two desktop items.
    EXPECT_EQ(xdg.size(), 4u);
    int filenames = 0;
    for (std::size_t at = xdg.at(menu).find("<Filename>"); at != std::string::npos;
         at = xdg.at(menu).find("<Filename>", at + 1)) {
        // The opening tag is 10 characters long, so the name starts at + 10. With the tags at 100
        // and 130 it is the 20 characters from 110.
        const std::size_t end = xdg.at(menu).find("</Filename>", at);
        EXPECT_EQ(xdg.count("data/applications/" + xdg.at(menu).substr(at + 10, end - at - 10)), 1u);
        ++filenames;
    }
    EXPECT_EQ(filenames, 2);
    // Needs xmllint on the host; a missing tool gives a nonzero result and fails here too.
    EXPECT_EQ(std::system(("xmllint --noout --nonet '" + run.Xdg() + "/" + menu + "'").c_str()), 0);
    // An item's file name is the group's id, a dash and the item's own id without its first 11
    // characters. Group and item share the title Quantara here.
    const std::string item =
        xdg.at("data/applications/" + group + "-" + dos::MenuId("Quantara").substr(11) + ".desktop");
    EXPECT_NE(item.find("Exec=\"" + run.C("QUANTARA/PROG.EXE") + "\"\n"), std::string::npos);
    EXPECT_NE(item.find("Path=" + run.C("QUANTARA") + "\n"), std::string::npos);
    // The icon path is taken from the script as it stands: QUANT.PNG is never copied, yet the
    // entry names it.
    EXPECT_NE(item.find("Icon=" + run.C("QUANTARA/QUANT.PNG") + "\n"), std::string::npos);

    // The background: blue bands, the picture centred at the top with its shadow.
    ASSERT_FALSE(background.isNull());
    // The band height comes from the window height plus the frame parts around it, not from the
    // window height alone.
    const int band =
        (background.height() + kMenuBarHeight + kScrollBarHeight + kCaptionHeight + 2 * kSizingFrame) / kGradientBands;
    const int x0 = (background.width() - 16) / 2;
    EXPECT_EQ(background.pixel(2, 2) & 0xFFFFFF, 0x0000FFu);
    // Blue falls by 4 per band, so ten bands down it is 255 - 40 = 215.
    EXPECT_EQ(background.pixel(2, 10 * band + 1) & 0xFFFFFF, static_cast<QRgb>(255 - 40));
    EXPECT_EQ(background.pixel(x0, 0) & 0xFFFFFF, 0xFFFFFFu);       // black in the picture: white
    // The black half ends at x0 + 7, so black at x0 + 12 can come from the shifted shadow alone.
    EXPECT_EQ(background.pixel(x0 + 12, 5) & 0xFFFFFF, 0x000000u);  // the shadow under the white half
    EXPECT_EQ(background.pixel(x0 + 14, 2) & 0xFFFFFF, 0x0000FFu);  // white in the picture: the band
    // The bar at the end of the copying: past the declared sizes, full.
    EXPECT_EQ(progress, 1000);
    EXPECT_EQ(bar, 0x8080FFu);

    // A second run gives the same desktop menus.
    run.user.shown.clear();
    run.inDialog = [](InstallerDialog &d, int) { InstallRun::Default(d); };
    ASSERT_EQ(run.Run({}, Media()), 0);
    EXPECT_EQ(InstallRun::Files(run.Xdg()), xdg);
}

// [DIRECTORIES] stands after [Files] here, so the cancel must stop both the next copy in the
// section and a later section.
TEST_F(Installation, CancelStopsWithTheAbortBox) {
    run.tree.Put("a1/INSTALL.INI",
                 "[CONTROL]\r\nABORTBOX=Stopped,Setup was cancelled\r\n[COMPONENTS]\r\n1=100,Files\r\n"
                 "[Files]\r\nOKBOX=Now,Press cancel\r\n\\ONE.TXT=\\README.TXT\r\n[DIRECTORIES]\r\nMKDIR=\\NEVER\r\n");
    run.atBox = [](const BoxRequest &r) {
        if (r.caption == "Now") {
            auto *copying = dynamic_cast<InstallerDialog *>(QApplication::activeModalWidget());
            EXPECT_TRUE(copying != nullptr);
            // click() runs the button's handler at once, so the cancel is already registered when
            // the box returns and the script goes on to ONE.TXT.
            if (copying != nullptr) copying->Get<QPushButton>(kCopyCancelButton)->click();
        }
        return BoxAnswer::Ok;
    };
    ASSERT_EQ(run.Run({"/l"}), 0);
    EXPECT_EQ(run.user.Texts(), (std::vector<std::string>{"Now|Press cancel", "Stopped|Setup was cancelled"}));
    EXPECT_FALSE(TestTree::Exists(run.C("ONE.TXT")));
    EXPECT_FALSE(TestTree::Exists(run.C("NEVER")));
    // The working copy of the script in the Windows directory has to go after a cancel too.
    EXPECT_FALSE(TestTree::Exists(run.C("WINDOWS/INSTALL.INI")));
    const std::string log = TestTree::Read(run.C("WINDOWS/INSTALL.LOG"));
    EXPECT_NE(
        log.find(
            "Copying [Files] file section...\r\n\r\nOKBOX=Now,Press cancel\r\n\r\nInstallation aborted...\r\n\r\n"),
        std::string::npos);
}

// With dialogs off and the main window hidden, ShowMainWindow closes the window straight away. Its
// destructor ends the event loop, so the control and component sections are processed but MKDIR is
// not reached.
TEST_F(Installation, APrePassOnlyScript) {
    run.tree.Put("a1/INSTALL.INI",
                 "[CONTROL]\r\nSCREEN=NODIALOG NOBACKGROUND NODITHER NOBITMAP\r\n"
                 "[COMPONENTS]\r\n1=$10,Only\r\n[DIRECTORIES]\r\nMKDIR=\\NEVER\r\n");
    ASSERT_EQ(run.Run({"/L"}), 0);
    EXPECT_TRUE(run.dialogs.empty());
    EXPECT_FALSE(TestTree::Exists(run.C("NEVER")));
    EXPECT_EQ(TestTree::Read(run.C("WINDOWS/INSTALL.LOG")),
              "\r\nProcessing control data...\r\n\r\n\r\nProcessing component data...\r\n\r\nSize =       16 Name = "
              "Only\r\n\r\n");
}

TEST_F(Installation, AHiddenMainWindowStillRunsTheDialogs) {
    // All three words are needed: ShowMainWindow looks at hideMainWindow just when gradient and
    // picture are both off. Without components and a PATH, the option and path dialogs do not
    // appear.
    run.tree.Put("a1/INSTALL.INI",
                 "[CONTROL]\r\nSCREEN=NOBACKGROUND NODITHER NOBITMAP\r\n[DIRECTORIES]\r\nMKDIR=\\DONE\r\n");
    bool hidden = false;
    run.inDialog = [&](InstallerDialog &d, int) {
        hidden = run.current->mainWindow->isHidden();
        InstallRun::Default(d);
    };
    ASSERT_EQ(run.Run({}), 0);
    EXPECT_TRUE(hidden);
    EXPECT_EQ(run.dialogs, (std::vector<std::string>{"ZVKInstallDlg", "ZVKCopyingDlg"}));
    EXPECT_TRUE(fs::is_directory(run.C("DONE")));
}

TEST_F(Installation, ShiftAtStartDrawsNeitherGradientNorPicture) {
    run.tree.Put("a1/INSTALL.INI", "[DIRECTORIES]\r\nMKDIR=\\DONE\r\n");
    // A broken picture acts as a probe: reading it would bring up a box, and the test expects
    // none.
    run.tree.Put("a1/INSTALL.BMP", "BM broken");
    // Starts as true, so the later check fails if no dialog ever opens.
    bool frameless = true;
    run.inDialog = [&](InstallerDialog &d, int) {
        frameless = run.current->mainWindow->windowFlags().testFlag(Qt::FramelessWindowHint);
        EXPECT_FALSE(run.current->st.useGradient || run.current->st.usePicture);
        InstallRun::Default(d);
    };
    ASSERT_EQ(run.Run({"--shift"}), 0);
    EXPECT_FALSE(frameless);              // the plain maximised window with a caption
    EXPECT_TRUE(run.user.shown.empty());  // the picture was never read
    EXPECT_TRUE(fs::is_directory(run.C("DONE")));
}

TEST_F(Installation, ProgramManagersOptionIsSwitchedOnAndBackOnlyWhenItWasOff) {
    run.tree.Put("a1/INSTALL.INI", "[DIRECTORIES]\r\nMKDIR=\\DONE\r\n");
    const struct {
        bool window, checked;
        // With a window and the option off, it is switched on and later back, which makes 2. If it
        // is already on, or there is no window, nothing may be touched.
        int toggles;
    } cases[] = {{true, false, 2}, {true, true, 0}, {false, false, 0}};
    for (const auto &c : cases) {
        testing::RecordingProgman pm;
        pm.window = c.window;
        pm.checked = c.checked;
        run.progman = &pm;
        ASSERT_EQ(run.Run({}), 0);
        EXPECT_EQ(pm.toggles, c.toggles) << c.window << c.checked;
        EXPECT_EQ(pm.checked, c.checked);
    }
    // pm lives for one pass of the loop, so the pointer must not outlast it.
    run.progman = nullptr;
}

TEST_F(Installation, AMissingScriptEndsBeforeAnyWindow) {
    fs::remove(run.A("INSTALL.INI"));
    testing::RecordingProgman pm;
    pm.window = true;
    run.progman = &pm;
    // A value the program end does not give, so 0 below proves that ProgramEnd was thrown. The
    // test support turns the early exit into this exception, and Run does not return normally.
    int code = -1;
    try {
        run.Run({});
    } catch (const testing::ProgramEnd &e) {
        code = e.code;
    }
    EXPECT_EQ(code, 0);
    EXPECT_EQ(pm.toggles, 2);  // the early end still switches Program Manager's option back
    EXPECT_FALSE(pm.checked);
    EXPECT_TRUE(run.dialogs.empty());
    EXPECT_EQ(run.user.Texts(),
              std::vector<std::string>{"File error|Bad or missing configuration working file, A:\\INSTALL.INI"});
}

}  // namespace
}  // namespace install
