#pragma once
// The Program Manager stand-in: its group commands carried out on the desktop's menus. A group
// is a .directory file under $XDG_DATA_HOME/desktop-directories and a .menu file under
// $XDG_CONFIG_HOME/menus/applications-merged; an item is a .desktop file under
// $XDG_DATA_HOME/applications. Only files of our own (named "dosinstall-...") are read or written.
// Commands and the group list are in the script's code page; the files are UTF-8.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos/drive_table.h"

namespace dos {

struct MenuFolders {
    std::string dataHome;    // $XDG_DATA_HOME or ~/.local/share
    std::string configHome;  // $XDG_CONFIG_HOME or ~/.config
    static MenuFolders FromEnvironment();
};

class DesktopProgman {
public:
    DesktopProgman(const DriveTable &drives, MenuFolders folders);

    // One or more bracketed commands: CreateGroup, ShowGroup, DeleteItem, AddItem. False when one
    // is unknown, malformed or refused (an item with no group shown, a command that names no
    // program on a mapped drive).
    bool Execute(std::string_view commands);
    // Our groups, each name followed by CR LF.
    std::string Groups() const;

private:
    bool Run(const std::string &name, const std::vector<std::string> &args);
    bool CreateGroup(const std::string &group);
    bool ShowGroup(const std::string &group);
    bool DeleteItem(const std::string &item);
    bool AddItem(const std::vector<std::string> &args);
    bool WriteMenu(const std::string &group) const;
    std::string DirectoryFile(const std::string &group) const;
    std::string ItemFile(const std::string &group, const std::string &item) const;
    std::optional<std::string> HostOf(const std::string &dosPath) const;

    const DriveTable &drives_;
    MenuFolders folders_;
    std::optional<std::string> active_;
};

// The file name stem of a group or an item: "dosinstall-" + a readable part + a hash of the name
// in upper case, as Program Manager names are found ignoring case.
std::string MenuId(const std::string &name);

}  // namespace dos
