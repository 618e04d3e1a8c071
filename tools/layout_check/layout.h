#pragma once
// The layout table of the README ("How the code is laid out") and the check of a source tree's
// includes against it: a file includes only its own folder and the folders its folder's row names;
// test files may also use the folders the table names for tests.
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace layout {

struct Table {
    std::map<std::string, std::set<std::string>> mayUse;  // folder ("kelvor/fields/") -> folders
    std::set<std::string> forTests;                       // folders every test may use too
};

// Reads the table from the README's text: the rows of the table under the heading
// "## How the code is laid out" and its line "Tests may also use: ...". Folders are written in
// backquotes and end in '/'.
Table ReadTable(const std::string &readme);

// The folder of `path` (relative, with '/'): the longest folder of the table it lies in, or "".
std::string FolderOf(const Table &table, const std::string &path);

// Every fault of the tree at `root`, one line each: a source file in no folder of the table, an
// include of a folder that the file's folder may not use, a cycle in the table.
std::vector<std::string> CheckTree(const Table &table, const std::filesystem::path &root);

}  // namespace layout
