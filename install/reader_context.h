#pragma once
// One pass of the script reader: the owner it works for, its section state, the key line being
// carried out, the log, and the helpers every key handler shares.
#include <optional>
#include <string>
#include <string_view>

#include "install/install_log.h"
#include "install/installer_state.h"
#include "install/run_cleanup.h"
#include "install/services.h"
#include "platform/dos/dos_path.h"

namespace install {

enum ScriptState {
    kControlState = 0,
    kComponentsState = 1,
    kDirectoriesState = 2,
    kComponentFilesState = 3,
    kGroupsState = 4,
    kTextState = 5,
    kRunState = 6,
    kSkipState = 7,
    kStopState = 8,
};

// The guarded I/O failure when no error number is at hand (a drive that cannot be made current).
constexpr int kInvalidDriveError = 15;

struct ReaderContext {
    ReaderContext(InstallerState &state, Services &services, RunCleanup &cleanup);

    InstallerState &st;
    Services &sv;
    RunCleanup &cleanup;
    Owner *owner = nullptr;
    int readId = 0;
    int writeId = 0;
    int componentId = 0;
    int state = kSkipState;
    std::string key;
    std::string value;
    InstallLog log;

    bool ShowProgress() const { return owner != nullptr && readId != 0 && writeId != 0; }
    void Log(std::string_view line);
    BoxAnswer Box(const BoxRequest &request) const;
    void Pump() const;
    [[noreturn]] void End(int code) const;
    // A guarded I/O operation failed: the box with the error number, then the end with it.
    [[noreturn]] void IoFailure(int error) const;
    // The host path of a DOS path (on the target drive when it names none).
    std::optional<std::string> HostPath(const std::string &dosPath) const;
    std::optional<dos::DosPath> Parse(const std::string &dosPath, bool pattern = false) const;
};

// A system-modal box with the exclamation icon: caption "File error", message + ", " + the path
// in upper case.
void FileErrorBox(const ReaderContext &cx, const std::string &path, const std::string &message);

// Makes the drive's root current, or ends the program with exit code 0; then pumps.
void CheckDrive(ReaderContext &cx, const std::string &drive);

}  // namespace install
