#pragma once
// The installation log: plain text, each line ended by CR LF. Its writes are guarded: a failure
// goes to the handler given, which ends the program.
#include <functional>
#include <string>
#include <string_view>

#include "platform/dos/host_file.h"

namespace install {

class InstallLog {
public:
    explicit InstallLog(std::function<void(int error)> onFailure) : onFailure_(std::move(onFailure)) {}

    // Made anew (a file or link of its name is replaced, never followed): 0 or the errno.
    int Create(const std::string &hostPath);
    // The existing log opened for appending: 0 or the errno.
    int Append(const std::string &hostPath);
    bool Open() const { return file_.Open(); }

    void Line(std::string_view text);
    void Close();

private:
    dos::HostFile file_;
    std::function<void(int)> onFailure_;
};

}  // namespace install
