/*
 * Turns DOS path text into a drive and short-form components, then walks those components down the
 * host folders. ParsePath works on text alone and never looks at the disk; HostPath takes its
 * result and asks FindHostName for the real spelling at each level. VisibleName is the filter
 * beneath that, deciding which host entries count as DOS names at all.
 */
#include "platform/dos/dos_path.h"

#include <algorithm>
#include <dirent.h>
#include <sys/stat.h>

#include "platform/dos/dos_names.h"

namespace dos {

std::string DosPath::Text() const {
    std::string text = std::string(1, drive) + ":";
    if (parts.empty()) return text + "\\";
    for (const std::string &p : parts) text += "\\" + p;
    return text;
}

// A path without a leading separator is still taken from the root, as no current directory is
// passed in: "a/b" on C gives C:\A\B.
std::optional<DosPath> ParsePath(std::string_view path, char currentDrive, bool patternLast) {
    DosPath result;
    result.drive = DriveLetter(currentDrive);
    if (path.size() >= 2 && path[1] == ':') {
        result.drive = DriveLetter(path[0]);
        path.remove_prefix(2);
    }
    if (result.drive == 0) return std::nullopt;
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    // The "<=" lets an empty path or a trailing separator yield a final empty piece: "\Tools\"
    // splits into "", "Tools" and "". That piece counts as the last one, so with patternLast
    // "\*.*\" is refused.
    while (start <= path.size()) {
        const std::size_t sep = path.find_first_of("\\/", start);
        pieces.push_back(path.substr(start, sep == std::string_view::npos ? std::string_view::npos : sep - start));
        if (sep == std::string_view::npos) break;
        start = sep + 1;
    }
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const std::string_view piece = pieces[i];
        if (piece.empty() || piece == ".") continue;
        if (piece == "..") {
            // At the root there is nothing to pop and ".." is ignored: "\APP\..\..\X" ends as
            // C:\X.
            if (!result.parts.empty()) result.parts.pop_back();
            continue;
        }
        const bool last = i + 1 == pieces.size();
        const std::optional<std::string> name = last && patternLast ? ShortPattern(piece) : ShortName(piece);
        if (!name) return std::nullopt;
        result.parts.push_back(*name);
    }
    return result;
}

std::optional<std::string> VisibleName(const std::string &hostDir, const std::string &hostName) {
    const std::optional<std::string> shortName = ShortName(hostName);
    // Case may differ but length may not: "Prog.Exe" passes, while "toolongname.txt" shortens to
    // "TOOLONGN.TXT" and stays invisible.
    if (!shortName || *shortName != Upper(hostName)) return std::nullopt;
    struct stat st {};
    // lstat looks at the entry itself; stat would follow a link and hide that it is one.
    if (lstat((hostDir + "/" + hostName).c_str(), &st) != 0 || S_ISLNK(st.st_mode)) return std::nullopt;
    return shortName;
}

std::optional<std::string> FindHostName(const std::string &hostDir, std::string_view shortName) {
    DIR *dir = opendir(hostDir.c_str());
    if (dir == nullptr) return std::nullopt;
    std::vector<std::string> matches;
    while (const dirent *e = readdir(dir)) {
        const std::string name = e->d_name;
        // `shortName` is compared as it comes, so it must already be upper case. The cheap text
        // comparison runs first and spares an lstat for the other entries.
        if (Upper(name) == shortName && VisibleName(hostDir, name)) matches.push_back(name);
    }
    closedir(dir);
    if (matches.empty()) return std::nullopt;
    // A case-sensitive host may hold both "PROG.EXE" and "Prog.Exe". Taking the smallest name,
    // here "PROG.EXE", makes the choice independent of the order readdir returns.
    return *std::min_element(matches.begin(), matches.end());
}

std::optional<std::string> HostPath(const DriveTable &drives, const DosPath &path) {
    const Drive *drive = drives.Find(path.drive);
    if (drive == nullptr) return std::nullopt;
    std::string host = drive->hostRoot;
    for (std::size_t i = 0; i < path.parts.size(); ++i) {
        const std::optional<std::string> found = FindHostName(host, path.parts[i]);
        // Once a component is missing, the folders below it cannot be opened either, so the rest
        // of the path keeps its short forms: \NEWDIR\X becomes NEWDIR/X under the root.
        const std::string next = host + "/" + (found ? *found : path.parts[i]);
        if (!found && i + 1 < path.parts.size()) {
            // A host entry DOS cannot see (a link, a long name) is no way through.
            struct stat st {};
            if (lstat(next.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) return std::nullopt;
        }
        host = next;
    }
    return host;
}

}  // namespace dos
