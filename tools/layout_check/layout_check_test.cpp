// The includes of the source tree against the layout table of the README; and the check itself
// on a small tree that breaks each rule once.
#include "layout.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace layout {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened yields an empty string, from which ReadTable makes an empty table;
// CheckTree then reports "no layout table", so a missing README fails the last test.
std::string ReadFile(const fs::path &path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void Write(const fs::path &path, const std::string &text) {
    fs::create_directories(path.parent_path());
    // The temporary stream closes at the end of the statement, so the text is written out before a
    // check reads it.
    std::ofstream(path) << text;
}

// The `mid/` row in the last section would replace the real one if reading ran past its heading,
// and the test of mid/ would then see `top/`.
const char *const kReadme = R"(# A project

## How the code is laid out

| folder | what it holds | what it may use |
|---|---|---|
| `low/` | the bottom | nothing |
| `mid/` | the middle | `low/` |
| `top/` | the top | `mid/`, `low/` |
| `help/` | test helpers | nothing |

Tests may also use: `help/`.

## Another section

| `mid/` | not the table | `top/` |
)";

TEST(Layout, TheTableIsReadFromItsSection) {
    const Table table = ReadTable(kReadme);
    ASSERT_EQ(table.mayUse.size(), 4u);
    EXPECT_TRUE(table.mayUse.at("low/").empty());
    EXPECT_EQ(table.mayUse.at("mid/"), std::set<std::string>{"low/"});
    EXPECT_EQ(table.mayUse.at("top/"), (std::set<std::string>{"low/", "mid/"}));
    EXPECT_EQ(table.forTests, std::set<std::string>{"help/"});
    EXPECT_EQ(FolderOf(table, "mid/testing/x.h"), "mid/");
    EXPECT_EQ(FolderOf(table, "other/x.h"), "");
}

class LayoutTree : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's tree;
        // a leftover from an earlier process with the same id is removed next.
        root = fs::temp_directory_path() / ("layout_check_" + std::to_string(::getpid()));
        fs::remove_all(root);
        Write(root / "low/low.h", "#pragma once\n");
        // One include of each kind that must pass: a permitted folder, an angle-bracket name, and
        // a quoted name that resolves to no file.
        Write(root / "mid/mid.h", "#include \"low/low.h\"\n#include <vector>\n#include \"generated.h\"\n");
        Write(root / "top/top.cpp", "#include \"mid/mid.h\"\n#include \"top.h\"\n");
        Write(root / "top/top.h", "#pragma once\n");
        Write(root / "help/help.h", "#pragma once\n");
        Write(root / "build/gen.cpp", "#include \"top/top.h\"\n");  // build trees are not sources
    }
    void TearDown() override { fs::remove_all(root); }
    fs::path root;
};

TEST_F(LayoutTree, ATreeThatKeepsTheTableHasNoFault) {
    EXPECT_EQ(CheckTree(ReadTable(kReadme), root), std::vector<std::string>{});
}

TEST_F(LayoutTree, EachBrokenRuleIsReported) {
    Write(root / "low/up.cpp", "#include \"mid/mid.h\"\n");          // a folder above
    Write(root / "mid/help_use.cpp", "#include \"help/help.h\"\n");  // test helpers outside tests
    Write(root / "mid/mid_test.cpp", "#include \"help/help.h\"\n");  // in a test: allowed
    Write(root / "stray/x.cpp", "\n");                               // in no folder of the table
    const std::vector<std::string> faults = CheckTree(ReadTable(kReadme), root);
    ASSERT_EQ(faults.size(), 3u) << ::testing::PrintToString(faults);
    // The walk visits entries in no fixed order, so the count is checked exactly and the messages
    // are searched for in the joined text.
    const std::string all = ::testing::PrintToString(faults);
    EXPECT_NE(all.find("low/up.cpp:1: includes mid/mid.h, but low/ may not use mid/"), std::string::npos) << all;
    EXPECT_NE(all.find("mid/help_use.cpp:1: includes help/help.h"), std::string::npos) << all;
    EXPECT_NE(all.find("stray/x.cpp: in no folder of the table"), std::string::npos) << all;
}

TEST_F(LayoutTree, ACycleInTheTableIsReported) {
    std::string readme = kReadme;
    // Closes the loop low/ -> top/ -> low/, as the top/ row already names low/.
    readme.replace(readme.find("| the bottom | nothing |"), 23, "| the bottom | `top/` |");
    const std::vector<std::string> faults = CheckTree(ReadTable(readme), root);
    ASSERT_FALSE(faults.empty());
    // Cycles are searched before the tree is walked, so that fault comes first.
    EXPECT_NE(faults.front().find("the table has a cycle"), std::string::npos) << faults.front();
}

// The project itself.
TEST(Layout, NoFolderIncludesAFolderAboveIt) {
    const fs::path root = QUANTARA_SOURCE_DIR;
    const Table table = ReadTable(ReadFile(root / "README.md"));
    EXPECT_EQ(CheckTree(table, root), std::vector<std::string>{});
}

}  // namespace
}  // namespace layout
