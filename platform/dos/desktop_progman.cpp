/*
 * Carries out bracketed group commands by writing desktop menu files. Execute parses the whole
 * text, then Run hands each command to its method; CreateGroup and ShowGroup set the active group
 * that AddItem and DeleteItem work on. File names come from MenuId, so a group or item is found
 * again from its name alone, without an index. The .menu file is derived data: WriteMenu rebuilds
 * it from the item files present, so it has to run after each change to them.
 */
#include "platform/dos/desktop_progman.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <unistd.h>

#include "platform/dos/cp1252.h"
#include "platform/dos/desktop_entry.h"
#include "platform/dos/dos_names.h"
#include "platform/dos/dos_path.h"
#include "platform/dos/host_file.h"

namespace dos {
namespace {

constexpr const char *kPrefix = "dosinstall-";
constexpr std::size_t kReadablePart = 20;
constexpr std::uint32_t kFnvOffset = 2166136261u, kFnvPrime = 16777619u;

// AddItem's positions: command, title, icon file, icon index, x, y, working directory, key, minimised.
enum AddItemArg { kCommand = 0, kTitle, kIcon, kIconIndex, kX, kY, kWorkDir };

namespace fs = std::filesystem;

std::string Home() {
    const char *h = std::getenv("HOME");
    return h != nullptr ? h : "";
}

std::string EnvOr(const char *name, const std::string &fallback) {
    const char *v = std::getenv(name);
    // A variable counts only when it holds an absolute path; an unset, empty or relative one gives
    // the fallback.
    return v != nullptr && v[0] == '/' ? std::string(v) : fallback;
}

bool ShownIconFormat(const std::string &path) {
    const std::string upper = Upper(path);
    // Each extension is four characters long, and the size test both keeps the subtraction from
    // wrapping and asks for at least one character before the dot.
    for (const char *ext : {".PNG", ".SVG", ".XPM"})
        if (upper.size() > 4 && upper.compare(upper.size() - 4, 4, ext) == 0) return true;
    return false;
}

bool WriteFile(const std::string &path, const std::string &text) {
    std::error_code ec;
    // The error code is not looked at; the result comes from ReplaceContents alone.
    fs::create_directories(fs::path(path).parent_path(), ec);
    return ReplaceContents(path, text) == 0;
}

// The bracketed commands: [Name(arg,"quoted arg",...)]...
bool ParseCommands(std::string_view text, std::vector<std::pair<std::string, std::vector<std::string>>> &out) {
    std::size_t i = 0;
    const auto skipBlanks = [&] {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    };
    for (skipBlanks(); i < text.size(); skipBlanks()) {
        if (text[i++] != '[') return false;
        const std::size_t open = text.find('(', i);
        if (open == std::string_view::npos) return false;
        std::string name(text.substr(i, open - i));
        i = open + 1;
        std::vector<std::string> args;
        std::string arg;
        // Collects arguments up to the closing bracket. Empty positions are kept, so 0,,,"C:\APP"
        // gives four arguments, and () gives one empty argument.
        for (;;) {
            if (i >= text.size()) return false;
            const char c = text[i++];
            if (c == '"') {
                // Inside quotes commas and brackets are plain text. The quotes are dropped, and
                // there is no escape for a quote within them.
                const std::size_t close = text.find('"', i);
                if (close == std::string_view::npos) return false;
                arg += text.substr(i, close - i);
                i = close + 1;
            } else if (c == ',' || c == ')') {
                args.push_back(arg);
                arg.clear();
                if (c == ')') break;
            } else {
                arg += c;
            }
        }
        if (i >= text.size() || text[i++] != ']') return false;
        out.emplace_back(std::move(name), std::move(args));
    }
    // Text without a single command counts as malformed.
    return !out.empty();
}

std::vector<std::string> Words(const std::string &line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

}  // namespace

MenuFolders MenuFolders::FromEnvironment() {
    return {EnvOr("XDG_DATA_HOME", Home() + "/.local/share"), EnvOr("XDG_CONFIG_HOME", Home() + "/.config")};
}

// The readable part only helps people who look at the folder; the hash tells names apart. "A B"
// and "A-B" both read a-b but hash differently, while "Main" and "MAIN" give the same result.
// Changing any step here orphans the files already written under the old names.
std::string MenuId(const std::string &name) {
    std::string readable;
    for (char c : name) {
        const char l = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        // Everything but ASCII letters and digits becomes a dash, runs of them a single one, so
        // the stem can be used as a file name whatever the name holds.
        const bool keep = (l >= 'a' && l <= 'z') || (l >= '0' && l <= '9');
        if (keep)
            readable += l;
        else if (!readable.empty() && readable.back() != '-')
            readable += '-';
        if (readable.size() >= kReadablePart) break;
    }
    while (!readable.empty() && readable.back() == '-') readable.pop_back();
    std::uint32_t hash = kFnvOffset;
    // 32-bit FNV-1a over the upper case name; the unsigned multiplication wraps by design. The
    // cast keeps bytes from 0x80 up from being sign-extended.
    for (char c : Upper(name)) hash = (hash ^ static_cast<unsigned char>(c)) * kFnvPrime;
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08x", hash);
    return kPrefix + (readable.empty() ? std::string() : readable + "-") + hex;
}

// The drive table is held by reference, so it has to outlive this object, and drives mapped later
// are seen.
DesktopProgman::DesktopProgman(const DriveTable &drives, MenuFolders folders)
    : drives_(drives), folders_(std::move(folders)) {}

std::string DesktopProgman::DirectoryFile(const std::string &group) const {
    return folders_.dataHome + "/desktop-directories/" + MenuId(group) + ".directory";
}

// The item's own prefix is cut off, which leaves the prefix once, then the group's part, then the
// item's. WriteMenu relies on the name starting with the group's MenuId and a dash.
std::string DesktopProgman::ItemFile(const std::string &group, const std::string &item) const {
    return folders_.dataHome + "/applications/" + MenuId(group) + "-" +
           MenuId(item).substr(std::string(kPrefix).size()) + ".desktop";
}

// Only paths that name a drive are accepted, so a bare NOTEPAD.EXE has no host path. The check
// also makes reading dosPath[0] valid.
std::optional<std::string> DesktopProgman::HostOf(const std::string &dosPath) const {
    if (dosPath.size() < 2 || dosPath[1] != ':') return std::nullopt;
    const std::optional<DosPath> p = ParsePath(dosPath, dosPath[0]);
    if (!p) return std::nullopt;
    return HostPath(drives_, *p);
}

bool DesktopProgman::Execute(std::string_view commands) {
    std::vector<std::pair<std::string, std::vector<std::string>>> parsed;
    // Nothing runs unless the whole text parses. After that the first refused command ends the
    // run, and those before it stay done.
    if (!ParseCommands(commands, parsed)) return false;
    for (const auto &[name, args] : parsed)
        if (!Run(name, args)) return false;
    return true;
}

bool DesktopProgman::Run(const std::string &name, const std::vector<std::string> &args) {
    // Command names are matched in any case, and surplus arguments, such as the second one of
    // ShowGroup, are ignored.
    const std::string command = Upper(name);
    if (command == "CREATEGROUP" && !args.empty()) return CreateGroup(args[0]);
    if (command == "SHOWGROUP" && !args.empty()) return ShowGroup(args[0]);
    if (command == "DELETEITEM" && !args.empty()) return DeleteItem(args[0]);
    if (command == "ADDITEM" && !args.empty()) return AddItem(args);
    return false;
}

// Creating a group that exists rewrites its two files under the same names. Its items stay, as
// WriteMenu lists them again from the applications folder. The group becomes active only once both
// files are written.
bool DesktopProgman::CreateGroup(const std::string &group) {
    if (group.empty()) return false;
    const std::string text = "[Desktop Entry]\nType=Directory\nName=" + EntryValue(Cp1252ToUtf8(group)) + "\n";
    if (!WriteFile(DirectoryFile(group), text) || !WriteMenu(group)) return false;
    active_ = group;
    return true;
}

// The .directory file alone decides whether a group exists. When it is missing, the group active
// before stays active.
bool DesktopProgman::ShowGroup(const std::string &group) {
    if (access(DirectoryFile(group).c_str(), F_OK) != 0) return false;
    active_ = group;
    return true;
}

bool DesktopProgman::DeleteItem(const std::string &item) {
    if (!active_) return false;
    const std::string file = ItemFile(*active_, item);
    // The file has to go before the menu is rebuilt, or WriteMenu would list it again.
    if (unlink(file.c_str()) != 0) return false;
    return WriteMenu(*active_);
}

bool DesktopProgman::AddItem(const std::vector<std::string> &args) {
    if (!active_) return false;
    // Missing trailing arguments read as empty, so a command with only a program is enough.
    const auto arg = [&args](std::size_t i) { return i < args.size() ? args[i] : std::string(); };
    std::vector<std::string> words = Words(arg(kCommand));
    if (words.empty()) return false;
    // The command line is split at blanks, and its first word has to be a path on a mapped drive.
    const std::optional<std::string> program = HostOf(words[0]);
    if (!program) return false;
    std::string title = arg(kTitle);
    // Without a title the file name serves: C:\APP\PROG.EXE gives PROG.EXE.
    if (title.empty()) title = words[0].substr(words[0].find_last_of("\\:") + 1);
    std::vector<std::string> exec{*program};
    // The words come in the code page and are converted, while the program's host path goes in as
    // HostOf returned it.
    for (std::size_t i = 1; i < words.size(); ++i) exec.push_back(Cp1252ToUtf8(words[i]));
    std::string text = "[Desktop Entry]\nType=Application\nName=" + EntryValue(Cp1252ToUtf8(title)) +
                       "\nExec=" + ExecValue(exec) + "\nTerminal=false\n";
    // A folder or icon that has no host path is left out; the item is still written.
    if (!arg(kWorkDir).empty())
        if (const std::optional<std::string> dir = HostOf(arg(kWorkDir))) text += "Path=" + EntryValue(*dir) + "\n";
    if (ShownIconFormat(arg(kIcon)))
        if (const std::optional<std::string> icon = HostOf(arg(kIcon))) text += "Icon=" + EntryValue(*icon) + "\n";
    // The title determines the file name, so adding an item with the same title in the same group,
    // in any case, replaces it.
    return WriteFile(ItemFile(*active_, title), text) && WriteMenu(*active_);
}

bool DesktopProgman::WriteMenu(const std::string &group) const {
    const std::string id = MenuId(group);
    std::vector<std::string> items;
    std::error_code ec;
    // With the error code given, a folder that does not exist yet yields no entries, and the group
    // gets a menu without items.
    for (const auto &e : fs::directory_iterator(folders_.dataHome + "/applications", ec)) {
        const std::string name = e.path().filename().string();
        if (name.rfind(id + "-", 0) == 0 && e.path().extension() == ".desktop") items.push_back(name);
    }
    // Directory order is arbitrary; sorting makes the same items give the same file.
    std::sort(items.begin(), items.end());
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<!DOCTYPE Menu PUBLIC \"-//freedesktop//DTD Menu 1.0//EN\"\n"
                      " \"http://www.freedesktop.org/standards/menu-spec/menu-1.0.dtd\">\n"
                      "<Menu>\n  <Name>Applications</Name>\n  <Menu>\n    <Name>" +
                      XmlText(id) +
                      "</Name>\n"
                      "    <Directory>" +
                      XmlText(id) + ".directory</Directory>\n";
    if (!items.empty()) {
        xml += "    <Include>\n";
        for (const std::string &item : items) xml += "      <Filename>" + XmlText(item) + "</Filename>\n";
        xml += "    </Include>\n";
    }
    xml += "  </Menu>\n</Menu>\n";
    return WriteFile(folders_.configHome + "/menus/applications-merged/" + id + ".menu", xml);
}

std::string DesktopProgman::Groups() const {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto &e : fs::directory_iterator(folders_.dataHome + "/desktop-directories", ec)) {
        const std::string file = e.path().filename().string();
        if (file.rfind(kPrefix, 0) != 0 || e.path().extension() != ".directory") continue;
        std::string text;
        if (ReadWhole(e.path().string(), text) != 0) continue;
        // The line feed in the search text ties the match to the start of a line. The text is six
        // characters long, hence the 6 below.
        const std::size_t at = text.find("\nName=");
        if (at == std::string::npos) continue;
        const std::size_t end = text.find('\n', at + 6);
        // Undoes CreateGroup in reverse order: first the escapes, then the encoding. Without a
        // final line feed the rest of the file is the name.
        names.push_back(Utf8ToCp1252(UnescapeEntryValue(text.substr(at + 6, end - at - 6))));
    }
    std::sort(names.begin(), names.end());
    std::string list;
    for (const std::string &n : names) list += n + "\r\n";
    return list;
}

}  // namespace dos
