/*
 * Runs one pass over the script: the text is read into memory, headers set the current state, and
 * key lines go to the handler for that state. The prePass flag decides which sections count, which
 * file is read and whether the log is begun or continued. What the pre-pass puts into the shared
 * InstallerState, above all the component table, is what the main pass matches its file sections
 * against. Handlers stop a pass by setting abort.
 */
#include "install/script_reader.h"

#include <cerrno>
#include <span>
#include <unistd.h>

#include "install/control_keys.h"
#include "install/file_keys.h"
#include "install/group_keys.h"
#include "install/reader_context.h"
#include "install/script_text.h"
#include "install/text_keys.h"
#include "platform/dos/host_file.h"

namespace install {
namespace {

// The contains text is sought in the upper-cased header, so it must be in capitals itself. The
// first rule that fits wins.
struct SectionRule {
    const char *contains;
    int state;
    const char *logText;
};

constexpr SectionRule kPrePassSections[] = {
    {"[CONTROL]", kControlState, "Processing control data..."},
    {"[COMPONENTS]", kComponentsState, "Processing component data..."},
};

// Tried before the component names, so the section of a component called "Text" would be taken as
// [TEXT].
constexpr SectionRule kMainPassSections[] = {
    {"[GROUPS]", kGroupsState, "Processing Program Manager groups..."},
    {"[DIRECTORIES]", kDirectoriesState, "Processing directories..."},
    {"[TEXT]", kTextState, "Processing text files..."},
    {"[RUN]", kRunState, "Processing run commands..."},
};

void LogSection(ReaderContext &cx, const std::string &text) {
    cx.Log("");
    cx.Log(text);
    cx.Log("");
}

void SelectSection(ReaderContext &cx, const std::string &header) {
    const std::string upper = UpperStr(header);
    const bool pre = cx.st.prePass;
    for (const SectionRule &rule :
         pre ? std::span<const SectionRule>(kPrePassSections) : std::span<const SectionRule>(kMainPassSections)) {
        if (upper.find(rule.contains) == std::string::npos) continue;
        cx.state = rule.state;
        LogSection(cx, rule.logText);
        return;
    }
    // The first header of another kind ends the pre-pass, so control and component sections after
    // it are not read.
    if (pre) {
        cx.state = kStopState;
        return;
    }
    // Set before the search, so that a section with an unknown name, or of a component not
    // selected, has its keys passed over.
    cx.state = kSkipState;
    for (int k = 1; k <= kComponentCount; ++k) {
        const ComponentRec &rec = cx.st.components[static_cast<std::size_t>(k)];
        // Compared exactly, unlike the fixed sections: "[program files]" does not open the section
        // of "Program files".
        if ("[" + rec.name + "]" != header) continue;
        if (!rec.selected) return;
        cx.state = kComponentFilesState;
        // Lets the file handlers know which component they are copying for.
        cx.st.componentIndex = k;
        LogSection(cx, "Copying " + header + " file section...");
        if (cx.ShowProgress() && cx.componentId != 0) {
            const std::size_t open = header.find('['), close = header.find(']');
            cx.owner->SetItemText(
                cx.componentId,
                header.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1));
        }
        return;
    }
}

void DispatchKey(ReaderContext &cx) {
    // A key part with no letter or digit leaves no key: the line is ignored.
    if (cx.key.empty()) return;
    switch (cx.state) {
    case kControlState: return ControlKey(cx);
    case kComponentsState: return ComponentKey(cx);
    case kDirectoriesState: return DirectoryKey(cx);
    case kComponentFilesState: return FileKey(cx);
    case kGroupsState: return GroupKey(cx);
    case kTextState: return TextKey(cx);
    case kRunState: return RunKey(cx);
    default: return;
    }
}

// The whole file read from an open descriptor; a read failure is a guarded I/O failure.
std::string ReadAll(ReaderContext &cx, dos::HostFile &file) {
    std::string data;
    char buf[4096];
    for (;;) {
        const ssize_t n = read(file.Fd(), buf, sizeof buf);
        // A read interrupted by a signal is no failure and is tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) cx.IoFailure(errno);
        if (n == 0) return data;
        data.append(buf, static_cast<std::size_t>(n));
    }
}

// Returns only with an open file. A path that cannot be parsed gets the same box and the same exit
// code 0 as a file that cannot be opened.
dos::HostFile OpenOrEnd(ReaderContext &cx, const std::string &dosPath, const char *message, std::string *host) {
    const std::optional<std::string> h = cx.HostPath(dosPath);
    dos::HostFile file = h ? dos::OpenForReading(*h) : dos::HostFile();
    if (!file.Open()) {
        FileErrorBox(cx, dosPath, message);
        cx.End(0);
    }
    if (host != nullptr) *host = *h;
    return file;
}

// The main pass's working copy: the script copied (and expanded) into the Windows directory.
// Started from the Windows directory, the script is its own working copy and stays.
void MakeWorkingCopy(ReaderContext &cx, const std::string &scriptHost) {
    const std::optional<std::string> copyHost = cx.HostPath(cx.st.WorkingCopyPath());
    // Nothing is registered for cleanup in this case; otherwise the user's own script would be
    // erased at the end of the pass.
    if (!copyHost || dos::SameFile(scriptHost, *copyHost)) return;
    // Registered before the file is written, so that a half-made copy is erased too if the program
    // ends during the copying.
    cx.cleanup.SetWorkingCopy(*copyHost);
    ExpandFile(*copyHost, scriptHost);
}

// Abort and stop are tested before each line, so a handler that sets abort still finishes its own
// line. Key lines ahead of the first header are passed over, as the pass starts in kSkipState.
void ReadLines(ReaderContext &cx, const std::string &text) {
    std::size_t start = 0;
    while (start < text.size() && !cx.st.abort && cx.state != kStopState) {
        if (!cx.st.prePass) cx.Pump();
        std::size_t nl = text.find('\n', start);
        // A last line without a newline still counts: in "A\nB" the second line runs to 3, and
        // start becomes 4, which ends the loop.
        if (nl == std::string::npos) nl = text.size();
        std::string raw = text.substr(start, nl - start);
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        start = nl + 1;
        const ScriptLine line = ParseScriptLine(raw);
        if (line.kind == ScriptLine::Header) {
            SelectSection(cx, line.text);
        } else if (line.kind == ScriptLine::Key && cx.state != kSkipState) {
            cx.key = line.key;
            cx.value = line.value;
            DispatchKey(cx);
        }
    }
}

}  // namespace

void RunScript(InstallerState &st, Services &sv, RunCleanup &cleanup, Owner *owner, ReaderIds ids) {
    sv.beginWait();
    ReaderContext cx(st, sv, cleanup);
    cx.owner = owner;
    cx.readId = ids.readId;
    cx.writeId = ids.writeId;
    cx.componentId = ids.componentId;
    CheckDrive(cx, st.targetDrive);
    std::string readHost;
    dos::HostFile file;
    if (!st.prePass) {
        CheckDrive(cx, st.sourceDrive);
        // The target is asked for again after the source has been checked; a failure here ends
        // with error 15 and its box, not with code 0.
        if (!sv.drives->Ready(st.targetDrive[0])) cx.IoFailure(kInvalidDriveError);
        std::string scriptHost;
        dos::HostFile script = OpenOrEnd(cx, st.ScriptPath(), "Bad or missing configuration input file", &scriptHost);
        // Opened only to prove that the script is there and to learn its host path; the lines are
        // read from the working copy.
        script.Close();
        MakeWorkingCopy(cx, scriptHost);
        file = OpenOrEnd(cx, st.WorkingCopyPath(), "Bad or missing configuration working file", &readHost);
    } else {
        file = OpenOrEnd(cx, st.ScriptPath(), "Bad or missing configuration working file", &readHost);
    }
    if (st.logging) {
        const std::optional<std::string> logHost = cx.HostPath(st.LogPath());
        // The pre-pass starts a new log and the main pass adds to it, so that one file covers
        // both.
        const int error = !logHost ? ENOENT : st.prePass ? cx.log.Create(*logHost) : cx.log.Append(*logHost);
        if (error != 0) {
            FileErrorBox(cx, st.LogPath(), "Could not open logging file");
            cx.End(0);
        }
    }
    // Only the pre-pass clears the table. The main pass needs the records with the selection made
    // in the option dialog.
    if (st.prePass)
        for (int k = 1; k <= kComponentCount; ++k) st.components[static_cast<std::size_t>(k)] = ComponentRec{};
    cx.state = kSkipState;
    st.currentGroup.clear();
    st.componentIndex = 0;
    st.bytesCopied = 0;
    // In the main pass the total of the selected components is kept, while the count of copied
    // bytes starts again at 0.
    if (st.prePass) st.totalBytes = 0;
    if (cx.ShowProgress()) owner->ShowProgress();

    ReadLines(cx, ReadAll(cx, file));

    if (const int error = file.Close(); error != 0) cx.IoFailure(error);
    if (!st.prePass) {
        // Taken out of the cleanup first, so that it is not erased twice. It is empty when the
        // script was its own working copy.
        const std::string copy = cleanup.TakeWorkingCopy();
        if (!copy.empty() && unlink(copy.c_str()) != 0) cx.IoFailure(errno);
    }
    if (st.logging) {
        cx.Log("");
        if (!st.prePass) {
            cx.Log(st.abort ? "Installation aborted..." : "Installation complete...");
            cx.Log("");
        }
        cx.log.Close();
    }
    sv.endWait();
}

// The flag is put back afterwards, so the next RunScript is a main pass.
void ReadControlData(InstallerState &st, Services &sv, RunCleanup &cleanup) {
    st.prePass = true;
    RunScript(st, sv, cleanup, nullptr, ReaderIds{});
    st.prePass = false;
}

}  // namespace install
