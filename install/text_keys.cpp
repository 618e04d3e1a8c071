/*
 * Carries out the script keys that edit text files, make backups, write INI entries and start
 * programs. TextKey and RunKey take the current line from the ReaderContext and offer it to
 * HandleBoxKey first; a line it accepts goes no further. Otherwise the macros are expanded in
 * cx.value where the key allows them, the value is logged, and a local copy is split by NextField.
 * Targets are built as DOS paths and must map through cx.HostPath before a host file is touched.
 * Failed writes of text files go to cx.IoFailure, while INI writes and program starts report
 * nothing.
 */
#include "install/text_keys.h"

#include <cerrno>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

#include "install/box_keys.h"
#include "install/file_keys.h"
#include "install/script_text.h"
#include "platform/dos/host_file.h"
#include "platform/dos/ini_file.h"

namespace install {
namespace {

constexpr std::size_t kNameChars = 8;
constexpr std::size_t kExtensionChars = 4;  // the dot and three characters

// The field is appended to a root that already ends in a backslash, so "\WINDOWS\WIN.BAK" must
// lose its first one to give "C:\WINDOWS\WIN.BAK".
void DropOneBackslash(std::string &text) {
    if (!text.empty() && text.front() == '\\') text.erase(0, 1);
}

// One ExpandMacros call replaces at most one "+D" and one "+W", so the count is the number of each
// that a line may use. Two passes resolve both in "Settings,Dir,+D,+DAPP.INI". The change is made
// in cx.value itself, so the log shows the expanded text.
void Expand(ReaderContext &cx, int times) {
    for (int i = 0; i < times; ++i) ExpandMacros(cx.value, cx.st.targetDir, cx.st.winDir);
}

std::optional<std::string> OptionalText(const std::string &text) {
    return text.empty() ? std::nullopt : std::optional<std::string>(text);
}

void WriteIni(ReaderContext &cx,
              const std::string &dosPath,
              const std::string &section,
              const std::string &key,
              const std::string &value) {
    const std::optional<std::string> host = cx.HostPath(dosPath);
    if (!host) return;
    // An empty key removes the section, an empty value the key; failures are not reported.
    dos::WriteProfileString(*host, section, OptionalText(key), key.empty() ? std::nullopt : OptionalText(value));
}

struct TextLine {
    std::string text;
    std::string end;  // "\r\n", "\n", or "" for a last line without one
};

// Each line keeps its own end, so joining text and end again gives the data byte for byte, even
// with mixed line ends. Empty data gives no lines, and a closing line end does not produce an
// extra empty one.
std::vector<TextLine> SplitLines(const std::string &data) {
    std::vector<TextLine> lines;
    std::size_t start = 0;
    while (start < data.size()) {
        const std::size_t nl = data.find('\n', start);
        if (nl == std::string::npos) {
            lines.push_back({data.substr(start), ""});
            break;
        }
        // The test nl > start keeps an empty line from looking at the character before its own
        // start, which for the first line would lie outside the data.
        const bool cr = nl > start && data[nl - 1] == '\r';
        lines.push_back({data.substr(start, nl - start - (cr ? 1 : 0)), cr ? "\r\n" : "\n"});
        start = nl + 1;
    }
    return lines;
}

// Delete mode creates the file too and leaves it empty; only add mode writes the line.
void CreateTextFile(
    ReaderContext &cx, const std::string &path, const std::string &host, const std::string &line, EditMode mode) {
    cx.Log("Creating " + path);
    dos::HostFile file = dos::CreateFresh(host);
    if (!file.Open()) {
        cx.Log("Could not create " + path);
        return;
    }
    if (mode == kAddLine)
        if (const int error = dos::WriteAll(file.Fd(), line + "\r\n"); error != 0) cx.IoFailure(error);
    if (const int error = file.Close(); error != 0) cx.IoFailure(error);
}

}  // namespace

std::string NameAndExtension(const std::string &file) {
    const std::size_t sep = file.find_last_of("\\:");
    const std::string base = sep == std::string::npos ? file : file.substr(sep + 1);
    const std::size_t dot = base.find('.');
    // The name ends at the first dot, and substr stops at the end of a short text:
    // "LONGFILENAME.TEXT" gives "LONGFILE.TEX", "ARCHIVE.TAR.GZ" gives "ARCHIVE.TAR". Without a
    // dot, find returns npos and the limit of 8 applies.
    std::string result = base.substr(0, std::min(dot, kNameChars));
    if (dot != std::string::npos) result += base.substr(dot, kExtensionChars);
    return result;
}

void EditTextFile(
    ReaderContext &cx, const std::string &dir, const std::string &file, const std::string &line, EditMode mode) {
    const std::string path = dir + NameAndExtension(file);
    const std::optional<std::string> host = cx.HostPath(path);
    std::string data;
    // A path that maps to no host file is treated as missing, and the branch below then logs it
    // instead of creating anything.
    const int readError = host ? dos::ReadWhole(*host, data) : ENOENT;
    if (readError == ENOENT) {
        if (host)
            CreateTextFile(cx, path, *host, line, mode);
        else
            cx.Log("Could not create " + path);
        return;
    }
    if (readError != 0) {
        // There but unreadable: it is left alone, never replaced by a file of one line.
        cx.Log("Could not create " + path);
        return;
    }
    std::string out;
    for (const TextLine &l : SplitLines(data)) {
        // The whole line must match, case included but without its line end. Adding stops at the
        // first match before anything is written; deleting goes on and drops each match together
        // with its end.
        if (l.text == line) {
            if (mode == kAddLine) {
                cx.Log(line + " command already in " + path);
                return;
            }
            cx.Log("Deleting " + l.text + " command from " + path);
            continue;
        }
        out += l.text + l.end;
    }
    if (mode == kAddLine) {
        cx.Log("Adding " + line + " command to " + path);
        // A last line without its line end gets one: the new line is not glued to it.
        if (!out.empty() && out.back() != '\n') out += "\r\n";
        out += line + "\r\n";
    }
    // The new contents are complete before the file is replaced. A delete that matched nothing
    // also gets here and writes the same bytes back.
    if (const int error = dos::ReplaceContents(*host, out); error != 0) cx.IoFailure(error);
}

void TextKey(ReaderContext &cx) {
    if (HandleBoxKey(cx, kYesNoBoxKey | kOkBoxKey)) return;
    const std::string root = cx.st.targetDrive + "\\";
    if (cx.key == "ADD" || cx.key == "DELETE") {
        Expand(cx, 2);
        cx.Log(cx.key + "=" + cx.value);
        // The line to add or delete is all that follows the first comma, so it may contain commas
        // itself.
        std::string rest = cx.value;
        std::string file = NextField(rest);
        DropOneBackslash(file);
        EditTextFile(cx, root, file, rest, cx.key == "ADD" ? kAddLine : kDeleteLine);
    } else if (cx.key == "BACKUP") {
        // No macros are expanded for this key. The first field is the backup to be made, the
        // remainder the file it is made from.
        cx.Log("BACKUP=" + cx.value);
        std::string rest = cx.value;
        std::string backup = NextField(rest);
        DropOneBackslash(backup);
        DropOneBackslash(rest);
        const std::optional<std::string> backupHost = cx.HostPath(root + backup);
        const std::optional<std::string> fileHost = cx.HostPath(root + rest);
        // The source is opened as a trial first, so a missing one does not leave an empty backup
        // behind.
        if (!backupHost || !fileHost || !dos::OpenForReading(*fileHost).Open()) return;
        ExpandFile(*backupHost, *fileHost);
    } else if (cx.key == "WRITEWININI") {
        Expand(cx, 2);
        cx.Log("WRITEWININI=" + cx.value);
        std::string rest = cx.value;
        const std::string section = NextField(rest);
        const std::string key = NextField(rest);
        // winDir already ends in a backslash. The remainder is the value, so it may hold commas:
        // "windows,device,a,b" writes "a,b".
        WriteIni(cx, cx.st.winDir + "WIN.INI", section, key, rest);
    } else if (cx.key == "WRITEMYINI") {
        Expand(cx, 2);
        cx.Log("WRITEMYINI=" + cx.value);
        std::string rest = cx.value;
        const std::string section = NextField(rest);
        const std::string key = NextField(rest);
        // The file name comes last here, so the value is a field of its own and ends at the next
        // comma.
        const std::string value = NextField(rest);
        DropOneBackslash(rest);
        WriteIni(cx, root + rest, section, key, value);
    }
}

std::optional<HostCommand> ResolveCommand(const ReaderContext &cx, const std::string &commandLine) {
    // Words are split at white space alone; quotes are ordinary characters.
    std::istringstream words(commandLine);
    std::string program;
    if (!(words >> program)) return std::nullopt;
    HostCommand command;
    for (std::string w; words >> w;) command.arguments.push_back(w);
    // A bare name is looked for in the current directory (the target drive's root), then in the
    // Windows directory, as the system's program start does.
    const bool bare = program.find_first_of("\\:") == std::string::npos;
    std::vector<std::string> candidates{bare ? cx.st.targetDrive + "\\" + program : program};
    if (bare) candidates.push_back(cx.st.winDir + program);
    for (const std::string &candidate : candidates) {
        const std::optional<std::string> host = cx.HostPath(candidate);
        struct stat st {};
        // lstat does not follow links, so a symbolic link is no regular file here and is passed
        // over, like a directory or a file without the execute permission.
        if (host && lstat(host->c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(host->c_str(), X_OK) == 0) {
            command.program = *host;
            return command;
        }
    }
    return std::nullopt;
}

void RunKey(ReaderContext &cx) {
    if (HandleBoxKey(cx, kYesNoBoxKey | kOkBoxKey)) return;
    if (cx.key != "WINEXEC") return;
    Expand(cx, 2);
    cx.Log("WINEXEC=" + cx.value);
    std::string rest = cx.value;
    const std::string commandLine = NextField(rest);
    // Without a comma the command line is empty, and with nothing after it there is no show mode.
    // The check must precede rest.front(), which needs a non-empty string.
    if (rest.empty() || commandLine.empty()) return;
    ShowMode mode;
    // Only the first character after the comma is looked at; other than 0, 1 or 2, nothing starts
    // although the line is already logged.
    switch (rest.front()) {
    case '0': mode = ShowMode::Normal; break;
    case '1': mode = ShowMode::Minimized; break;
    case '2': mode = ShowMode::Maximized; break;
    default: return;
    }
    const std::optional<HostCommand> command = ResolveCommand(cx, commandLine);
    // The result of the start is not reported.
    if (command && cx.sv.starter != nullptr) cx.sv.starter->Start(command->program, command->arguments, mode);
}

}  // namespace install
