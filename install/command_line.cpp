/*
 * Turns the argument list into a CommandLine, or into an error text at the first bad option, in
 * which case nothing parsed so far is returned. Folder values go through SplitLabel and DOS paths
 * through DrivePath. Only the form of a value is checked here, not whether the folder exists.
 */
#include "install/command_line.h"

#include "platform/dos/drive_table.h"

namespace install {
namespace {

bool DrivePath(const std::string &text) { return text.size() >= 2 && text[1] == ':' && dos::DriveLetter(text[0]) != 0; }

}  // namespace

HostFolder SplitLabel(const std::string &value) {
    // Splitting at the last '=' lets a folder contain one: "a=b=c" is folder "a=b" with label "c".
    // Such a folder without a label needs a closing '='.
    const std::size_t eq = value.rfind('=');
    if (eq == std::string::npos) return {value, ""};
    return {value.substr(0, eq), value.substr(eq + 1)};
}

std::variant<CommandLine, std::string> ParseCommandLine(const std::vector<std::string> &args) {
    CommandLine cl;
    // The log switch counts only as the first argument after the program name.
    cl.logging = args.size() > 1 && (args[1] == "/l" || args[1] == "/L");
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string &a = args[i];
        if (a.rfind("--", 0) != 0) continue;  // further arguments are ignored
        if (a == "--shift") {
            cl.shift = true;
            continue;
        }
        if (a != "--media" && a != "--drive" && a != "--windows" && a != "--as") return "unknown option " + a;
        if (i + 1 >= args.size()) return "option " + a + " needs a value";
        // The next argument is taken as the value even if it starts with "--". Repeated --media
        // and --drive add up in order; for --windows and --as the last one wins.
        const std::string value = args[++i];
        if (a == "--media") {
            const HostFolder f = SplitLabel(value);
            if (f.folder.empty()) return "--media needs a folder: " + value;
            cl.media.push_back(f);
        } else if (a == "--drive") {
            if (value.size() < 3 || dos::DriveLetter(value[0]) == 0 || value[1] != '=')
                return "--drive needs X=FOLDER[=LABEL]: " + value;
            const HostFolder f = SplitLabel(value.substr(2));
            if (f.folder.empty()) return "--drive needs a folder: " + value;
            cl.drives.emplace_back(dos::DriveLetter(value[0]), f);
        } else if (a == "--windows") {
            if (!DrivePath(value)) return "--windows needs a DOS path with its drive: " + value;
            cl.windows = value;
        } else {
            if (!DrivePath(value) || value.find('\\') == std::string::npos)
                return "--as needs a DOS path with its drive: " + value;
            cl.ownPath = value;
        }
    }
    return cl;
}

}  // namespace install
