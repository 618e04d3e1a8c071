/*
 * Reads the folder table out of README text and holds the quoted includes of a source tree against
 * it. ReadTable builds the Table; CheckTree first searches it for cycles, then walks the tree,
 * finds the folder of each source file and resolves its includes to files on disk, whose folders
 * are looked up the same way. Faults are collected as text, so one run can list several.
 */
#include "layout.h"

#include <fstream>
#include <functional>
#include <sstream>

namespace layout {
namespace {

namespace fs = std::filesystem;

const char *const kHeading = "## How the code is laid out";
const char *const kTestsLine = "Tests may also use";

// The folders written in backquotes in `text` (names that end in '/').
std::set<std::string> Backquoted(const std::string &text) {
    std::set<std::string> names;
    for (std::size_t open = text.find('`'); open != std::string::npos; open = text.find('`', open)) {
        // An unpaired backquote ends the scan. After a pair the search resumes behind the closing
        // quote, so that quote is not taken for the next opening one: "`mid/`, `low/`" gives two
        // names.
        const std::size_t close = text.find('`', open + 1);
        if (close == std::string::npos) break;
        const std::string name = text.substr(open + 1, close - open - 1);
        if (name.size() > 1 && name.back() == '/') names.insert(name);
        open = close + 1;
    }
    return names;
}

// The file named by a line `#include "name"`, or "" for any other line.
std::string IncludedName(const std::string &line) {
    // Blanks may stand before the '#', after it and after "include"; an angle-bracket include
    // stops at the quote test and yields "".
    std::size_t at = line.find_first_not_of(" \t");
    if (at == std::string::npos || line[at] != '#') return {};
    at = line.find_first_not_of(" \t", at + 1);
    if (at == std::string::npos || line.compare(at, 7, "include") != 0) return {};
    at = line.find_first_not_of(" \t", at + 7);
    if (at == std::string::npos || line[at] != '"') return {};
    const std::size_t end = line.find('"', at + 1);
    return end == std::string::npos ? std::string() : line.substr(at + 1, end - at - 1);
}

// For "| `low/` | the bottom | nothing |" this gives three untrimmed cells: the piece before the
// first bar is dropped, and getline finds nothing behind the last one.
std::vector<std::string> Cells(const std::string &row) {
    std::vector<std::string> cells;
    std::stringstream in(row);
    std::string cell;
    std::getline(in, cell, '|');  // before the first bar
    while (std::getline(in, cell, '|')) cells.push_back(cell);
    return cells;
}

bool IsSource(const fs::path &path) {
    const std::string name = path.filename().string();
    for (const char *end : {".cpp", ".h", ".c", ".cpp.in", ".h.in"})
        if (name.size() > std::string(end).size() && name.ends_with(end)) return true;
    return false;
}

bool IsTestFile(const std::string &path) {
    return path.ends_with("_test.cpp") || path.find("test_support") != std::string::npos ||
           path.find("/testing/") != std::string::npos;
}

// Build trees, version control and hidden folders are no part of the sources.
bool Skipped(const fs::path &dir) {
    const std::string name = dir.filename().string();
    return name.starts_with(".") || name.starts_with("build");
}

std::string Relative(const fs::path &path, const fs::path &root) { return fs::relative(path, root).generic_string(); }

// The file an include names: beside the including file, from the root, or in a folder of the
// table that hands out its headers by their bare names (ormund.h). Empty when none exists.
std::string Resolve(const Table &table, const fs::path &root, const fs::path &file, const std::string &name) {
    // Order matters, as the first existing file wins: a header beside the including file hides one
    // of the same name elsewhere.
    std::vector<fs::path> candidates = {file.parent_path() / name, root / name};
    for (const auto &[folder, uses] : table.mayUse) candidates.push_back(root / folder / name);
    for (const fs::path &candidate : candidates) {
        // With an error code, a candidate that cannot be examined counts as absent instead of
        // throwing.
        std::error_code error;
        // An include of "../low/low.h" from mid/ comes out as "low/low.h", so its folder can be
        // found by prefix.
        if (fs::is_regular_file(candidate, error)) return Relative(fs::weakly_canonical(candidate), root);
    }
    return {};
}

// Depth-first search with three marks; a folder not yet seen reads as 0 from the map. Meeting a
// folder marked 1 means the walk has come back to its own path, and the text is then built from
// the end while the calls return: with low/ using top/ and top/ using low/, "top/ -> low/" becomes
// "low/ -> top/ -> low/".
void CheckCycles(const Table &table, std::vector<std::string> &faults) {
    std::map<std::string, int> state;  // 1 on the path, 2 done
    std::function<bool(const std::string &, std::string &)> visit = [&](const std::string &folder, std::string &path) {
        state[folder] = 1;
        const auto it = table.mayUse.find(folder);
        if (it != table.mayUse.end()) {
            for (const std::string &next : it->second) {
                if (state[next] == 1) {
                    path = folder + " -> " + next;
                    return true;
                }
                if (state[next] == 0 && visit(next, path)) {
                    path = folder + " -> " + path;
                    return true;
                }
            }
        }
        state[folder] = 2;
        return false;
    };
    for (const auto &[folder, uses] : table.mayUse) {
        std::string path;
        if (state[folder] == 0 && visit(folder, path)) faults.push_back("the table has a cycle: " + path);
    }
}

}  // namespace

Table ReadTable(const std::string &readme) {
    Table table;
    std::stringstream in(readme);
    std::string line;
    bool inSection = false;
    while (std::getline(in, line)) {
        if (line.starts_with("## ")) inSection = line == kHeading;
        if (!inSection) continue;
        if (line.starts_with(kTestsLine)) {
            table.forTests = Backquoted(line);
            continue;
        }
        const std::vector<std::string> cells = Cells(line);
        if (!line.starts_with("|") || cells.size() < 3) continue;
        const std::set<std::string> folder = Backquoted(cells[0]);
        if (folder.size() != 1) continue;  // the head and its rule
        // A row that names no folders, such as "nothing", still stores an empty set, which makes
        // the folder known to FolderOf.
        table.mayUse[*folder.begin()] = Backquoted(cells[2]);
    }
    return table;
}

// Because folders end in '/', "low/" does not claim "lower/x.h".
std::string FolderOf(const Table &table, const std::string &path) {
    std::string best;
    for (const auto &[folder, uses] : table.mayUse)
        if (path.starts_with(folder) && folder.size() > best.size()) best = folder;
    return best;
}

std::vector<std::string> CheckTree(const Table &table, const fs::path &root) {
    std::vector<std::string> faults;
    if (table.mayUse.empty()) faults.push_back("no layout table");
    CheckCycles(table, faults);
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        if (it->is_directory() && Skipped(it->path())) {
            it.disable_recursion_pending();
            continue;
        }
        if (!it->is_regular_file() || !IsSource(it->path())) continue;
        const std::string path = Relative(it->path(), root);
        const std::string folder = FolderOf(table, path);
        if (folder.empty()) {
            faults.push_back(path + ": in no folder of the table");
            continue;
        }
        // A copy, since folders are added for this file alone; at() finds the key because FolderOf
        // took it from this map.
        std::set<std::string> allowed = table.mayUse.at(folder);
        allowed.insert(folder);
        if (IsTestFile(path)) allowed.insert(table.forTests.begin(), table.forTests.end());
        std::ifstream source(it->path());
        std::string line;
        for (int number = 1; std::getline(source, line); ++number) {
            const std::string name = IncludedName(line);
            if (name.empty()) continue;
            const std::string target = Resolve(table, root, it->path(), name);
            // An include that resolves to no file, such as a generated header, or to a file
            // outside the table's folders leaves `used` empty and is not reported.
            const std::string used = target.empty() ? std::string() : FolderOf(table, target);
            if (!used.empty() && allowed.count(used) == 0)
                faults.push_back(path + ":" + std::to_string(number) + ": includes " + target + ", but " + folder +
                                 " may not use " + used);
        }
    }
    return faults;
}

}  // namespace layout
