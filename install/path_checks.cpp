/*
 * Decides whether the folders typed for target and source can be used. Both checks first make sure
 * of the drive, accept its root at once, then strip the closing backslash and look the folder up
 * on the disk. A false result means the error box has already been shown; a drive that is not
 * ready ends the program instead.
 */
#include "install/path_checks.h"

#include "install/script_text.h"
#include "platform/dos/dos_files.h"

namespace install {
namespace {

// Takes off one backslash at most: "C:" and "\PROGRAM\" give "C:\PROGRAM".
std::string WithoutTrailingBackslash(const std::string &drive, const std::string &dir) {
    std::string path = drive + dir;
    if (!path.empty() && path.back() == '\\') path.pop_back();
    return path;
}

}  // namespace

bool CheckTargetDir(ReaderContext &cx, const std::string &dir) {
    CheckDrive(cx, cx.st.targetDrive);
    // The root needs no making or lookup once the drive has proved ready.
    if (IsRootForm(dir)) return true;
    const std::string path = WithoutTrailingBackslash(cx.st.targetDrive, dir);
    const std::optional<dos::DosPath> p = cx.Parse(path);
    // Only a folder counts: a file of its name is none, nor is a refusal to make it.
    if (p && (dos::IsDirectory(*cx.sv.drives, *p) || dos::MakeDirectory(*cx.sv.drives, *p) == dos::kOk)) return true;
    FileErrorBox(cx, path, "Could not create directory");
    return false;
}

bool CheckSourceDir(ReaderContext &cx, const std::string &dir) {
    CheckDrive(cx, cx.st.sourceDrive);
    if (IsRootForm(dir)) return true;
    const std::string path = WithoutTrailingBackslash(cx.st.sourceDrive, dir);
    // Parsed with the source drive as default, since cx.Parse would fall back on the target drive.
    // Taking the first letter is valid because CheckDrive does not return for an empty drive.
    const std::optional<dos::DosPath> p = dos::ParsePath(path, cx.st.sourceDrive[0]);
    if (p && dos::IsDirectory(*cx.sv.drives, *p)) return true;
    FileErrorBox(cx, path, "Could not find directory");
    return false;
}

}  // namespace install
