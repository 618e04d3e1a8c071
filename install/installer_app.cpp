/*
 * Takes the installer from a parsed command line to its exit code. SetUp must come first: it fills
 * the drive table and then the Windows, source and target paths, which are checked against that
 * table, and returns a message when one cannot be used. Run connects the services, taking those of
 * the Environment where given, reads the control data, shows the main window and stays in the
 * message loop. Both work on the same Installer, whose cleanup runs after the loop or from
 * endProgram, whichever ends the program.
 */
#include "install/installer_app.h"

#include <QApplication>
#include <QMessageBox>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <unistd.h>

#include "install/desktop_program_manager.h"
#include "install/dialog_frame.h"
#include "install/host_program_starter.h"
#include "install/main_window.h"
#include "install/reader_context.h"
#include "install/script_reader.h"
#include "install/script_text.h"
#include "platform/dos/bitmap_file.h"
#include "platform/dos/dos_files.h"
#include "platform/dos/host_file.h"

namespace install {
namespace {

constexpr const char *kDefaultDriveC = "/quantara/drive_c";

// The first of these that is set wins: the Environment's folder, XDG_DATA_HOME, then .local/share
// under HOME. A relative XDG_DATA_HOME is passed over, as the XDG rules ask.
std::string DataHome(const Environment &env) {
    if (!env.dataHome.empty()) return env.dataHome;
    if (const char *x = std::getenv("XDG_DATA_HOME"); x != nullptr && x[0] == '/') return x;
    const char *home = std::getenv("HOME");
    return std::string(home != nullptr ? home : "") + "/.local/share";
}

// Makes the folder and the ones above it on its drive.
bool MakeFolders(const dos::DriveTable &drives, const dos::DosPath &path) {
    // For C:\A\B the steps are C:\A and then C:\A\B. Folders already there are passed over, and a
    // bare drive root makes nothing and succeeds.
    dos::DosPath step{path.drive, {}};
    for (const std::string &part : path.parts) {
        step.parts.push_back(part);
        if (!dos::IsDirectory(drives, step) && dos::MakeDirectory(drives, step) != dos::kOk) return false;
    }
    return true;
}

BoxAnswer QtBox(const BoxRequest &r) {
    QMessageBox::Icon icon = r.icon == BoxIcon::Information   ? QMessageBox::Information
                             : r.icon == BoxIcon::Exclamation ? QMessageBox::Warning
                             : r.icon == BoxIcon::Question    ? QMessageBox::Question
                                                              : QMessageBox::NoIcon;
    const QMessageBox::StandardButtons buttons = r.buttons == BoxButtons::YesNo ? QMessageBox::Yes | QMessageBox::No
                                                 : r.buttons == BoxButtons::RetryCancel
                                                     ? QMessageBox::Retry | QMessageBox::Cancel
                                                     : QMessageBox::Ok;
    // Owned by the dialog on top, so the box stays above it; with no modal dialog up there is no
    // owner.
    QWidget *owner = r.owned ? QApplication::activeModalWidget() : nullptr;
    QMessageBox box(icon, ScreenText(r.caption), ScreenText(r.text), buttons, owner);
    box.setWindowModality(Qt::ApplicationModal);
    switch (box.exec()) {
    case QMessageBox::Yes: return BoxAnswer::Yes;
    case QMessageBox::No: return BoxAnswer::No;
    case QMessageBox::Retry: return BoxAnswer::Retry;
    case QMessageBox::Cancel: return BoxAnswer::Cancel;
    default:
        // Ok lands here too, as does a box closed without a button: the answer is then the one
        // that declines, Cancel or No, where there is one.
        return r.buttons == BoxButtons::RetryCancel ? BoxAnswer::Cancel
               : r.buttons == BoxButtons::YesNo     ? BoxAnswer::No
                                                    : BoxAnswer::Ok;
    }
}

// Toggles just when the option is off, and notes it in progmanOptionSwitched, so that a user who
// had it on keeps it on afterwards.
void SetProgmanOption(Installer &in) {
    ProgramManager *pm = in.sv.progman;
    if (pm == nullptr || !pm->WindowFound() || pm->OptionChecked()) return;
    pm->ToggleOption();
    in.st.progmanOptionSwitched = true;
}

void RestoreProgmanOption(Installer &in) {
    if (in.st.progmanOptionSwitched && in.sv.progman != nullptr && in.sv.progman->WindowFound())
        in.sv.progman->ToggleOption();
    // Cleared even when the window has gone, so a second call toggles nothing back.
    in.st.progmanOptionSwitched = false;
}

// The picture is read and checked once, before the first paint: a bad one gives its box once.
void LoadPicture(Installer &in) {
    ReaderContext cx(in.st, in.sv, in.cleanup);
    const std::optional<std::string> host = cx.HostPath(in.st.PicturePath());
    // A picture that is not there is no error: no box, and in.picture stays null.
    if (!host || !dos::OpenForReading(*host).Open()) return;
    dos::Bitmap bitmap;
    const dos::BitmapStatus status = dos::ReadBitmap(*host, bitmap);
    const auto box = [&in](const char *caption, const char *text) {
        in.sv.box({caption, text, BoxButtons::Ok, BoxIcon::Exclamation, true, true});
    };
    switch (status) {
    case dos::BitmapStatus::Ok: break;
    case dos::BitmapStatus::CannotOpen: return box("File Error", "Could not open bitmap file...");
    case dos::BitmapStatus::NotABitmap: return box("File Error", "Corrupted or incompatible bitmap file...");
    case dos::BitmapStatus::TooLarge: return box("Allocation Error", "Insufficient memory for bitmap...");
    case dos::BitmapStatus::Unreadable: return box("File Error", "Could not read bitmap file...");
    }
    QImage image(bitmap.width, bitmap.height, QImage::Format_RGB32);
    // The pixels lie row by row: in a picture 4 wide, x = 1, y = 2 is entry 9. The top byte makes
    // each pixel opaque.
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x)
            image.setPixel(x, y, 0xFF000000u | bitmap.pixels[static_cast<std::size_t>(y * bitmap.width + x)]);
    in.picture = image;
}

}  // namespace

// The drives are mapped before any path is looked at, because the path checks ask the drive table.
// The first problem ends the set-up with its text; what was mapped or made until then stays.
std::optional<std::string> SetUp(const CommandLine &cl, const Environment &env, Installer &in) {
    InstallerState &st = in.st;
    std::error_code ec;
    const bool cGiven = std::any_of(cl.drives.begin(), cl.drives.end(), [](const auto &d) { return d.first == 'C'; });
    if (!cGiven) {
        // Drive C: lies in the user's data folder unless the command line maps it.
        const std::string driveC = DataHome(env) + kDefaultDriveC;
        std::filesystem::create_directories(driveC, ec);
        if (!in.drives.Map('C', driveC, "")) return "drive C: cannot be " + driveC;
    }
    // Without --media the current folder serves as the one disk, with an empty label; otherwise
    // the disks keep the order of the command line.
    if (cl.media.empty()) {
        if (!in.drives.SetMedia({{std::filesystem::current_path(ec).string(), "", true}}))
            return "the current folder cannot be drive A:";
    } else {
        std::vector<dos::Drive> disks;
        for (const HostFolder &f : cl.media) disks.push_back({f.folder, f.label, true});
        if (!in.drives.SetMedia(disks)) return "a media folder cannot be a drive (the host's root?)";
    }
    for (const auto &[letter, f] : cl.drives)
        if (!in.drives.Map(letter, f.folder, f.label))
            return std::string("drive ") + letter + ": cannot be " + f.folder;

    // 1, 2: the Windows directory, made with an empty WIN.INI when it is not there.
    const std::optional<dos::DosPath> win = dos::ParsePath(cl.windows, 'C');
    if (!win || in.drives.Find(win->drive) == nullptr) return "--windows names no mapped drive: " + cl.windows;
    if (!MakeFolders(in.drives, *win)) return "the Windows directory cannot be made: " + cl.windows;
    dos::DosPath winIni = *win;
    winIni.parts.push_back("WIN.INI");
    // A WIN.INI that is already there is left alone; CreateFresh would replace it.
    if (const std::optional<std::string> host = dos::HostPath(in.drives, winIni);
        host && access(host->c_str(), F_OK) != 0)
        dos::CreateFresh(*host);
    // Kept in upper case with a closing backslash, so that names can be joined straight on:
    // "c:\windows" gives "C:\WINDOWS\" and the target drive "C:".
    st.winDir = UpperStr(cl.windows);
    if (st.winDir.back() != '\\') st.winDir += '\\';
    st.targetDrive = st.winDir.substr(0, 1) + ":";
    // 3 to 5: the program's own directory and name.
    if (in.drives.Find(cl.ownPath[0]) == nullptr) return "--as names no mapped drive: " + cl.ownPath;
    const std::size_t slash = cl.ownPath.rfind('\\');
    st.ownDir = cl.ownPath.substr(0, slash + 1);
    std::string name = cl.ownPath.substr(slash + 1);
    name = name.substr(0, name.find('.'));
    st.ownName = name.substr(0, 8);
    st.sourceDir = st.ownDir.substr(2);
    // Comes before sourceDrive is cut from ownDir, so that both carry the same letter.
    st.ownDir[0] = static_cast<char>(dos::DriveLetter(st.ownDir[0]));
    st.sourceDrive = st.ownDir.substr(0, 1) + ":";
    st.logging = cl.logging;
    return std::nullopt;
}

int Run(const CommandLine &cl, Environment &env, Installer &in) {
    // These two own the default services, while in.sv holds plain pointers to them. They are
    // declared at the top of Run so that they live through the message loop and the cleanup.
    std::unique_ptr<ProgramManager> desktop;
    std::unique_ptr<ProgramStarter> host;
    in.sv.drives = &in.drives;
    in.sv.box = env.box ? env.box : QtBox;
    if (env.progman != nullptr) {
        in.sv.progman = env.progman;
    } else {
        desktop = std::make_unique<DesktopProgramManager>(in.drives, env.menus);
        in.sv.progman = desktop.get();
    }
    if (env.starter != nullptr) {
        in.sv.starter = env.starter;
    } else {
        host = std::make_unique<HostProgramStarter>();
        in.sv.starter = host.get();
    }
    // _exit runs no destructors and no exit handlers, so the cleanup and the flush of the C
    // streams have to be done here first.
    in.sv.endProgram = env.endProgram ? env.endProgram : std::function<void(int)>([&in](int code) {
        in.cleanup.Run();
        std::fflush(nullptr);
        _exit(code);
    });
    in.sv.beginWait = [] { QApplication::setOverrideCursor(Qt::WaitCursor); };
    in.sv.endWait = [] { QApplication::restoreOverrideCursor(); };

    SetProgmanOption(in);
    // Registered before the control data is read, so that a program end during the reading can
    // still put the option back.
    in.cleanup.SetRestore([&in] { RestoreProgmanOption(in); });
    ReadControlData(in.st, in.sv, in.cleanup);
    // After ReadControlData, so that the command line has the last word over the script.
    if (cl.shift) {
        in.st.useGradient = false;
        in.st.usePicture = false;
    }
    // The program ends when its main window goes, not when its last visible window closes.
    const bool quitOnLast = QGuiApplication::quitOnLastWindowClosed();
    QGuiApplication::setQuitOnLastWindowClosed(false);
    auto *window = new MainWindow(in);
    if (in.st.usePicture) LoadPicture(in);
    ShowMainWindow(*window, in);
    const int code = QApplication::exec();
    // Put back for a later run in the same process, as the tests make them.
    QGuiApplication::setQuitOnLastWindowClosed(quitOnLast);
    in.cleanup.Run();
    return code;
}

}  // namespace install
