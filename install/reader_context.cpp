/*
 * Carries the helpers shared during a pass: logging, boxes, message pumping, path lookup and the
 * ways to end the program. Failures meet in End, either directly with a code or through IoFailure,
 * which shows the error number first.
 */
#include "install/reader_context.h"

#include <cstdlib>

#include "install/script_text.h"

namespace install {

// The log reports its failures through a callback that holds this, so the context has to stay
// where it was built.
ReaderContext::ReaderContext(InstallerState &state, Services &services, RunCleanup &runCleanup)
    : st(state), sv(services), cleanup(runCleanup), log([this](int error) { IoFailure(error); }) {}

void ReaderContext::Log(std::string_view line) {
    if (st.logging) log.Line(line);
}

BoxAnswer ReaderContext::Box(const BoxRequest &request) const { return sv.box(request); }

// The pre-pass and the path dialog's checks have no owner, so nothing is pumped for them.
void ReaderContext::Pump() const {
    if (owner != nullptr) owner->PumpMessages();
}

// The service may leave by an exception, as the one in the tests does; abort keeps the noreturn
// promise if it ever came back.
void ReaderContext::End(int code) const {
    sv.endProgram(code);
    std::abort();  // endProgram never returns
}

void ReaderContext::IoFailure(int error) const {
    Box({"Error", "I/O error " + std::to_string(error), BoxButtons::Ok, BoxIcon::Exclamation, true, false});
    End(error);
}

// For a path that names no drive: with target "D:", "\DIR" is looked up on D, and with no target
// set, on C.
std::optional<dos::DosPath> ReaderContext::Parse(const std::string &dosPath, bool pattern) const {
    const char current = st.targetDrive.empty() ? 'C' : st.targetDrive[0];
    return dos::ParsePath(dosPath, current, pattern);
}

std::optional<std::string> ReaderContext::HostPath(const std::string &dosPath) const {
    const std::optional<dos::DosPath> p = Parse(dosPath);
    if (!p) return std::nullopt;
    return dos::HostPath(*sv.drives, *p);
}

void FileErrorBox(const ReaderContext &cx, const std::string &path, const std::string &message) {
    cx.Box({"File error", message + ", " + UpperStr(path), BoxButtons::Ok, BoxIcon::Exclamation, true, false});
}

// Callers take the drive's first letter after this without a test of their own, since an empty
// drive does not get past it.
void CheckDrive(ReaderContext &cx, const std::string &drive) {
    if (drive.empty() || !cx.sv.drives->Ready(drive[0])) cx.End(0);
    cx.Pump();
}

}  // namespace install
