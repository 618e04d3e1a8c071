#pragma once
// The installer from its start to its end.
#include <functional>
#include <optional>
#include <string>

#include "install/command_line.h"
#include "install/installer.h"
#include "platform/dos/desktop_progman.h"

namespace install {

// What the run takes from outside; tests replace parts of it.
struct Environment {
    // The message boxes; empty: application-modal Qt boxes.
    std::function<BoxAnswer(const BoxRequest &)> box;
    ProgramManager *progman = nullptr;         // null: the desktop menus
    ProgramStarter *starter = nullptr;         // null: host programs
    std::function<void(int code)> endProgram;  // empty: the cleanup, then the end of the process
    dos::MenuFolders menus = dos::MenuFolders::FromEnvironment();
    std::string dataHome;  // where drive C: lies by default; empty: $XDG_DATA_HOME
};

// The drive table and the paths of start-up steps 1 to 6. The text of what is wrong, if anything:
// an unmapped drive in the paths, a drive folder that cannot be used.
std::optional<std::string> SetUp(const CommandLine &cl, const Environment &env, Installer &in);

// Start-up steps 7 to 13 and the message loop; needs the application object. The exit code.
int Run(const CommandLine &cl, Environment &env, Installer &in);

}  // namespace install
