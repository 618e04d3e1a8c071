/*
 * Keeps the installed help files in one process-wide map, keyed by their exact name.
 */
#include "platform/system/help_file.h"

#include <map>

namespace platform {
namespace {

std::map<std::string, HelpFileContent> &Files() {
    static std::map<std::string, HelpFileContent> files;
    return files;
}

}  // namespace

void InstallHelpFile(const std::string &name, HelpFileContent content) { Files()[name] = std::move(content); }

const HelpFileContent *InstalledHelpFile(const std::string &name) {
    const auto it = Files().find(name);
    // Map entries do not move, so the pointer outlasts later installs; reinstalling this name
    // changes the content behind it.
    return it != Files().end() ? &it->second : nullptr;
}

}  // namespace platform
