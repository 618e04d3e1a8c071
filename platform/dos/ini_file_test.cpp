/*
 * Checks the INI editor at two levels: IniDocument edits text in memory, and WriteProfileString
 * applies one edit to a file in a scratch tree. Expected results are compared byte for byte, so a
 * moved line, a lost comment or a changed line end fails a test. Refused edits must leave the text
 * as it was.
 */
#include "platform/dos/ini_file.h"

#include <cerrno>
#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/dos/test_tree.h"

namespace dos {
namespace {

using testing::TestTree;
using Opt = std::optional<std::string>;

TEST(IniDocument, EditsKeepOrderCommentsAndLineEnds) {
    // A null key removes the section and a null value removes the key. In the first row the header
    // keeps its own spelling [a] although "A" was asked for, while the key line is rewritten with
    // the caller's "X".
    const struct {
        const char *before;
        const char *section;
        Opt key, value;
        const char *after;
    } cases[] = {
        {"[a]\r\nx=1\r\n", "A", "X", "2", "[a]\r\nX=2\r\n"},
        {"; note\r\n[a]\r\nx=1\r\n\r\n[b]\r\ny=2\r\n",
         "a",
         "z",
         "3",
         "; note\r\n[a]\r\nx=1\r\nz=3\r\n\r\n[b]\r\ny=2\r\n"},
        {"[a]\r\nx=1\r\n", "b", "k", "v", "[a]\r\nx=1\r\n\r\n[b]\r\nk=v\r\n"},
        {"[a]\nx=1\n", "b", "k", "v", "[a]\nx=1\n\n[b]\nk=v\n"},  // LF-only stays LF-only
        {"[a]\r\nx=1", "a", "y", "2", "[a]\r\nx=1\r\ny=2\r\n"},   // no final line end
        {"[a]\r\nx=1\r\n[Ext]\r\ntxt=n\r\n; c\r\n[b]\r\n", "ext", std::nullopt, std::nullopt, "[a]\r\nx=1\r\n[b]\r\n"},
        {"[a]\r\n x = 1\r\ny=2\r\n", "a", "X", std::nullopt, "[a]\r\ny=2\r\n"},
        {"", "s", "k", "v", "[s]\r\nk=v\r\n"},
        {"[a]\r\n;x=1\r\n", "a", "x", "2", "[a]\r\n;x=1\r\nx=2\r\n"},  // a comment is no key
    };
    for (const auto &c : cases) {
        IniDocument doc = IniDocument::Parse(c.before);
        ASSERT_TRUE(doc.Write(c.section, c.key, c.value)) << c.before;
        EXPECT_EQ(doc.Text(), c.after) << c.before;
    }
}

TEST(IniDocument, LineBreaksAndNulInsideTextsAreRefused) {
    // The explicit length 3 keeps the NUL inside the string; without it the constructor would stop
    // at "a", a text that Write accepts.
    for (const std::string &bad : {std::string("a\rb"), std::string("a\nb"), std::string("a\0b", 3)}) {
        IniDocument doc = IniDocument::Parse("[a]\r\nx=1\r\n");
        EXPECT_FALSE(doc.Write("a", "x", bad));
        EXPECT_FALSE(doc.Write("a", bad, "1"));
        EXPECT_FALSE(doc.Write(bad, "x", "1"));
        EXPECT_EQ(doc.Text(), "[a]\r\nx=1\r\n");
    }
}

TEST(WriteProfileString, MissingFileIsMadeUnreadableFileIsLeftAlone) {
    TestTree tree;
    EXPECT_EQ(WriteProfileString(tree / "NEW.INI", "s", "k", "v"), 0);
    EXPECT_EQ(TestTree::Read(tree / "NEW.INI"), "[s]\r\nk=v\r\n");
    tree.Put("target", "[x]\r\n");
    // The link's target is readable, so the error must come from the link itself, and the target
    // must keep its bytes.
    ASSERT_EQ(symlink((tree / "target").c_str(), (tree / "LINK.INI").c_str()), 0);
    EXPECT_NE(WriteProfileString(tree / "LINK.INI", "s", "k", "v"), 0);
    EXPECT_EQ(TestTree::Read(tree / "target"), "[x]\r\n");
    EXPECT_EQ(WriteProfileString(tree / "NEW.INI", "s", "k", std::string("a\nb")), EINVAL);
}

}  // namespace
}  // namespace dos
