#pragma once
// The installer's command line: "/L" first for the log, then the drive table and the paths.
//     install [/L] [--media FOLDER[=LABEL]]... [--drive X=FOLDER[=LABEL]]... [--windows DOSDIR]
//             [--as DOSPATH] [--shift]
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace install {

struct HostFolder {
    std::string folder;
    std::string label;
};

struct CommandLine {
    bool logging = false;
    std::vector<HostFolder> media;
    std::vector<std::pair<char, HostFolder>> drives;
    std::string windows = "C:\\WINDOWS\\";
    std::string ownPath = "A:\\INSTALL.EXE";
    bool shift = false;
};

// The command line, or the text of what is wrong with it.
std::variant<CommandLine, std::string> ParseCommandLine(const std::vector<std::string> &args);

// "FOLDER=LABEL": the label is the text after the last '='.
HostFolder SplitLabel(const std::string &value);

}  // namespace install
