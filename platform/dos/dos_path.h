#pragma once
// DOS paths on the drive table: a path is parsed into its drive and its components in short
// form, and each component is looked up case-insensitively among the host names that DOS can see.
// ".." stops at the drive's root, so no path leaves its drive's folder.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos/drive_table.h"

namespace dos {

struct DosPath {
    char drive = 0;
    std::vector<std::string> parts;  // short forms, upper case; empty for the root

    std::string Text() const;  // "C:\APP\PROG.EXE", "C:\" for the root
};

// Parses `path` ("X:" first or not, '\' or '/' between components) on `currentDrive`. Empty when a
// component holds a character DOS refuses. With `patternLast`, the last component may hold '?'/'*'.
std::optional<DosPath> ParsePath(std::string_view path, char currentDrive, bool patternLast = false);

// The host name under which `dir` holds the DOS name `shortName`, when it holds one.
std::optional<std::string> FindHostName(const std::string &hostDir, std::string_view shortName);

// The host form of the host name, when DOS can see it: the name in short form already, no
// symbolic link. `hostDir` is the folder holding it.
std::optional<std::string> VisibleName(const std::string &hostDir, const std::string &hostName);

// The host path of a DOS path: existing components under their host names, missing ones under
// their short forms. Empty when the drive is not mapped or a folder on the way is a symbolic link.
std::optional<std::string> HostPath(const DriveTable &drives, const DosPath &path);

}  // namespace dos
