/*
 * Writes log lines with CR LF to a host file; opening returns its error, while failed writes and
 * closes go to onFailure_.
 */
#include "install/install_log.h"

namespace install {

int InstallLog::Create(const std::string &hostPath) {
    int error = 0;
    file_ = dos::CreateFresh(hostPath, &error);
    return file_.Open() ? 0 : error;
}

int InstallLog::Append(const std::string &hostPath) {
    int error = 0;
    file_ = dos::OpenForAppending(hostPath, &error);
    return file_.Open() ? 0 : error;
}

void InstallLog::Line(std::string_view text) {
    // Without an open log the line is dropped, so callers need not ask first.
    if (!file_.Open()) return;
    std::string line(text);
    line += "\r\n";
    if (const int error = dos::WriteAll(file_.Fd(), line); error != 0) onFailure_(error);
}

void InstallLog::Close() {
    if (const int error = file_.Close(); error != 0) onFailure_(error);
}

}  // namespace install
