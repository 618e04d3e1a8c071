/*
 * Answers DOS file requests from the host's file system. Each function turns a DOS path into a
 * host path through the drive table, asks the system, and gives the answer in DOS terms. FindFiles
 * adds the attributes that ManifestAttributes reads from the drive's manifest. Nothing is cached,
 * so changes on the host or in the manifest show at the next call.
 */
#include "platform/dos/dos_files.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fstream>
#include <sys/stat.h>
#include <sys/statvfs.h>

#include "platform/dos/dos_names.h"

namespace dos {
namespace {

// Gives \SUB\NAME.EXT for two parts and an empty string for the root. Both sides of the manifest
// comparison go through it.
std::string RootRelative(const DosPath &path) {
    std::string text;
    for (const std::string &p : path.parts) text += "\\" + p;
    return text;
}

}  // namespace

std::uint8_t ManifestAttributes(const std::string &hostRoot, const DosPath &path) {
    // A manifest that cannot be opened yields no lines, so the result is 0.
    std::ifstream in(hostRoot + "/" + kAttributeManifest);
    const std::string wanted = RootRelative(path);
    std::uint8_t found = 0;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::size_t blank = line.find(' ');
        if (blank == std::string::npos) continue;
        std::string file = line.substr(blank + 1);
        if (!file.empty() && file[0] != '\\') file = "\\" + file;
        // The listed path is parsed like any other, after a missing leading backslash is added, so
        // both sides are compared in the same form.
        const std::optional<DosPath> listed = ParsePath(file, path.drive);
        if (!listed || RootRelative(*listed) != wanted) continue;
        // Letters add up, also over several lines for the same file: HS gives 0x02 | 0x04 = 0x06.
        // Other letters are ignored.
        for (char c : Upper(line.substr(0, blank))) {
            if (c == 'R') found |= attr::kReadOnly;
            if (c == 'H') found |= attr::kHidden;
            if (c == 'S') found |= attr::kSystem;
            if (c == 'A') found |= attr::kArchive;
        }
    }
    return found;
}

std::vector<FoundFile> FindFiles(const DriveTable &drives, const DosPath &pattern, std::uint8_t mask) {
    std::vector<FoundFile> found;
    const Drive *drive = drives.Find(pattern.drive);
    if (drive == nullptr || pattern.parts.empty()) return found;
    DosPath folder = pattern;
    const std::string wanted = folder.parts.back();
    folder.parts.pop_back();
    // A volume search never looks at files: it gives the label or nothing, whatever else the mask
    // holds.
    if ((mask & attr::kVolume) != 0) {
        if (folder.parts.empty() && !drive->label.empty()) found.push_back(FoundFile{drive->label, 0, attr::kVolume});
        return found;
    }
    const std::optional<std::string> hostDir = HostPath(drives, folder);
    if (!hostDir) return found;
    DIR *dir = opendir(hostDir->c_str());
    if (dir == nullptr) return found;
    while (const dirent *e = readdir(dir)) {
        const std::string hostName = e->d_name;
        const std::optional<std::string> name = VisibleName(*hostDir, hostName);
        if (!name || !WildcardMatch(wanted, *name)) continue;
        struct stat st {};
        // stat follows links, so a link is listed as what it points to, and a dangling one is
        // skipped.
        if (stat((*hostDir + "/" + hostName).c_str(), &st) != 0) continue;
        DosPath entry = folder;
        entry.parts.push_back(*name);
        std::uint8_t attributes = ManifestAttributes(drive->hostRoot, entry);
        if (S_ISDIR(st.st_mode))
            attributes |= attr::kDirectory;
        else if (!S_ISREG(st.st_mode))
            continue;
        // Each special attribute of an entry has to be in the mask. A hidden directory has 0x12,
        // so mask 0x10 leaves 0x02 over and it is skipped. Read-only and archive never hide an
        // entry.
        const std::uint8_t special = attributes & (attr::kHidden | attr::kSystem | attr::kDirectory);
        if ((special & ~mask) != 0) continue;
        found.push_back(FoundFile{*name, static_cast<std::uint64_t>(st.st_size), attributes});
    }
    closedir(dir);
    // Two host names can have the same visible name. Sorting puts them side by side, which
    // std::unique needs to reduce them to one entry.
    std::sort(found.begin(), found.end(), [](const FoundFile &a, const FoundFile &b) { return a.name < b.name; });
    found.erase(std::unique(found.begin(),
                            found.end(),
                            [](const FoundFile &a, const FoundFile &b) { return a.name == b.name; }),
                found.end());
    return found;
}

int MakeDirectory(const DriveTable &drives, const DosPath &path) {
    // The root always exists, so it is answered like a name already taken.
    if (path.parts.empty()) return kAccessDenied;
    const std::optional<std::string> host = HostPath(drives, path);
    if (!host) return kPathNotFound;
    if (mkdir(host->c_str(), 0755) == 0) return kOk;
    // ENOTDIR means that a part of the parent path is a file. Every other failure, an existing
    // name included, becomes access denied.
    return errno == ENOENT || errno == ENOTDIR ? kPathNotFound : kAccessDenied;
}

bool IsDirectory(const DriveTable &drives, const DosPath &path) {
    const std::optional<std::string> host = HostPath(drives, path);
    struct stat st {};
    // lstat does not follow a link in the last component, so such a link is not counted as a
    // directory.
    return host && lstat(host->c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::optional<std::uint64_t> FreeBytes(const DriveTable &drives, char drive) {
    const Drive *d = drives.Find(drive);
    struct statvfs vfs {};
    if (d == nullptr || statvfs(d->hostRoot.c_str(), &vfs) != 0) return std::nullopt;
    // f_bavail counts the blocks open to ordinary users, in units of f_frsize: 1000 blocks of 4096
    // give 4096000 bytes. Widening before multiplying avoids overflow where these fields are 32
    // bits wide.
    return static_cast<std::uint64_t>(vfs.f_bavail) * static_cast<std::uint64_t>(vfs.f_frsize);
}

}  // namespace dos
