/*
 * Copies the files that the lines of a component section name, expanding compressed ones on the
 * way. FileKey turns a line into a source and a target and picks the single-file or the wildcard
 * path; both check the drives, search the source and end in CopyOneFile. Data passes through in
 * blocks, and after each one the byte count grows and messages are handled. Cancel, a missing
 * source and a damaged source all meet in the shared abort flag. ExpandFile does the bare
 * expansion on host paths, without that context.
 */
#include "install/file_keys.h"

#include <unistd.h>

#include "install/box_keys.h"
#include "install/script_text.h"
#include "platform/dos/dos_files.h"
#include "platform/dos/lz_expand.h"

namespace install {
namespace {

// Called before the copy, so the number in brackets is the total of the files before this one. The
// size is that of the source as found, which for a compressed file is the packed size.
void LogCopy(ReaderContext &cx, const std::string &sourcePath, const std::string &targetPath, std::uint64_t size) {
    cx.Log("Copy " + sourcePath + " to " + targetPath + " Size = " + std::to_string(size) + " [" +
           std::to_string(cx.st.bytesCopied) + "]");
    if (cx.ShowProgress()) {
        cx.owner->SetItemText(cx.readId, sourcePath);
        cx.owner->SetItemText(cx.writeId, targetPath);
    }
}

// Needs a non-empty source drive, as its first character is read. A pattern that cannot be parsed
// gives no matches, and the callers then treat it as a missing source.
std::vector<dos::FoundFile> Search(const ReaderContext &cx, const std::string &pattern) {
    const std::optional<dos::DosPath> p = dos::ParsePath(cx.st.sourceDrive + pattern, cx.st.sourceDrive[0], true);
    if (!p) return {};
    return dos::FindFiles(*cx.sv.drives, *p, kSourceAttributes);
}

void SourceMissing(ReaderContext &cx, const std::string &source) {
    FileErrorBox(cx, source, "Cannot open source file");
    cx.st.abort = true;
}

}  // namespace

bool ExpandFile(const std::string &targetHost, const std::string &sourceHost) {
    // Must come before CreateFresh, which would otherwise replace the source before it is read.
    if (dos::SameFile(sourceHost, targetHost)) return true;
    dos::HostFile out = dos::CreateFresh(targetHost);
    const dos::ExpandResult r = dos::ExpandBlocks(sourceHost, [&out](const char *data, std::size_t n) {
        if (out.Open()) dos::WriteAll(out.Fd(), std::string_view(data, n));
        return true;
    });
    out.Close();
    if (r.status == dos::ExpandStatus::Damaged) {
        unlink(targetHost.c_str());
        return false;
    }
    return r.status == dos::ExpandStatus::Ok;
}

void CopyOneFile(ReaderContext &cx, const std::string &source, const std::string &target, std::uint64_t size) {
    // A target with its own drive is kept, such as D:\TOOLS\X.EXE; \APP\PROG.EXE becomes
    // C:\APP\PROG.EXE when the target drive is C:.
    const std::string targetPath = target.size() >= 2 && target[1] == ':' ? target : cx.st.targetDrive + target;
    const std::string sourcePath = cx.st.sourceDrive + source;
    LogCopy(cx, sourcePath, targetPath, size);
    const std::optional<std::string> sourceHost = cx.HostPath(sourcePath);
    const std::optional<std::string> targetHost = cx.HostPath(targetPath);
    // A line that names its own source leaves the file as it is: never truncated onto itself.
    if (!sourceHost || !targetHost || !dos::SameFile(*sourceHost, *targetHost)) {
        // A target that cannot be made is skipped silently; its bytes still count.
        dos::HostFile out = targetHost ? dos::CreateFresh(*targetHost) : dos::HostFile();
        const dos::ExpandResult r =
            dos::ExpandBlocks(sourceHost.value_or(std::string()), [&cx, &out](const char *data, std::size_t n) {
                if (out.Open()) dos::WriteAll(out.Fd(), std::string_view(data, n));
                // Counts expanded bytes, not the packed size that was logged.
                cx.st.bytesCopied += static_cast<std::int64_t>(n);
                cx.Pump();
                // Pump is where a Cancel can arrive. The block is already written by then, so a
                // cancelled copy ends after a whole block.
                return !cx.st.abort;
            });
        out.Close();
        if (r.status == dos::ExpandStatus::Damaged) {
            // A damaged compressed file is no good copy: it goes, and the installation stops.
            if (targetHost) unlink(targetHost->c_str());
            FileErrorBox(cx, source, "Damaged source file");
            cx.st.abort = true;
        }
    }
    if (cx.ShowProgress()) cx.owner->ShowProgress();
}

void CopySourceFile(ReaderContext &cx, const std::string &source, const std::string &target) {
    CheckDrive(cx, cx.st.sourceDrive);
    CheckDrive(cx, cx.st.targetDrive);
    const std::vector<dos::FoundFile> found = Search(cx, source);
    // The box names the source as the script gave it, without the drive.
    if (found.empty()) return SourceMissing(cx, source);
    CopyOneFile(cx, source, target, found.front().size);
}

void CopySourceFiles(ReaderContext &cx, const std::string &pattern, const std::string &targetDir) {
    CheckDrive(cx, cx.st.sourceDrive);
    CheckDrive(cx, cx.st.targetDrive);
    const std::size_t slash = pattern.rfind('\\');
    const std::string sourceDir = slash == std::string::npos ? std::string() : pattern.substr(0, slash + 1);
    const std::vector<dos::FoundFile> found = Search(cx, pattern);
    if (found.empty()) return SourceMissing(cx, pattern);
    for (const dos::FoundFile &f : found) {
        // Tested before each file, so a Cancel or a damaged file also ends the rest of the
        // pattern.
        if (cx.st.abort) break;
        CopyOneFile(cx, sourceDir + f.name, targetDir + f.name, f.size);
    }
}

void FileKey(ReaderContext &cx) {
    // Box lines may stand among the file lines; one that was handled is not a file to copy.
    if (HandleBoxKey(cx, kYesNoBoxKey | kOkBoxKey | kDiskBoxKey | kAbortBoxKey)) return;
    std::string target = cx.key;
    ExpandMacros(target, cx.st.targetDir, cx.st.winDir);
    const std::string &dir = cx.st.sourceDir;
    const bool root = dir == "\\" || IsRootForm(dir);
    // The source alone is put in upper case; the target keeps its spelling, which shows in the
    // log.
    const std::string source = UpperStr(root ? cx.value : dir.substr(0, dir.size() - 1) + cx.value);
    // A trailing backslash marks a target folder, where found files keep their names. The empty
    // test comes first because back() on an empty string is undefined.
    if (!target.empty() && target.back() == '\\')
        CopySourceFiles(cx, source, target);
    else
        CopySourceFile(cx, source, target);
}

}  // namespace install
