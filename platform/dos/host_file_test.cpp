/*
 * Plants symbolic links where the file functions are about to work and checks that the file behind
 * the link keeps its contents. "victim" is the link's target in both tests, so reading back "keep"
 * proves that nothing was written through it.
 */
#include "platform/dos/host_file.h"

#include <cerrno>
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/dos/test_tree.h"

namespace dos {
namespace {

using testing::TestTree;

TEST(HostFile, NoOpenFollowsALink) {
    TestTree tree;
    tree.Put("victim", "keep");
    ASSERT_EQ(symlink((tree / "victim").c_str(), (tree / "planted").c_str()), 0);
    int error = 0;
    EXPECT_FALSE(CreateForWriting(tree / "planted", &error).Open());
    // ELOOP is what open reports for a link under O_NOFOLLOW, which tells this refusal from a
    // missing file or a lack of rights.
    EXPECT_EQ(error, ELOOP);
    EXPECT_FALSE(OpenForReading(tree / "planted").Open());
    EXPECT_FALSE(OpenForAppending(tree / "planted").Open());
    // A fresh file replaces the link itself.
    HostFile fresh = CreateFresh(tree / "planted");
    ASSERT_TRUE(fresh.Open());
    EXPECT_EQ(WriteAll(fresh.Fd(), "new"), 0);
    fresh.Close();
    EXPECT_EQ(TestTree::Read(tree / "victim"), "keep");
    EXPECT_EQ(TestTree::Read(tree / "planted"), "new");
}

TEST(HostFile, ReplacedContentsLeaveNoTemporaryAndReplaceALinkNotItsTarget) {
    TestTree tree;
    tree.Put("victim", "keep");
    ASSERT_EQ(symlink((tree / "victim").c_str(), (tree / "FILE.TXT").c_str()), 0);
    EXPECT_EQ(ReplaceContents(tree / "FILE.TXT", "data"), 0);
    EXPECT_EQ(TestTree::Read(tree / "victim"), "keep");
    EXPECT_EQ(TestTree::Read(tree / "FILE.TXT"), "data");
    int files = 0;
    for (const auto &e : std::filesystem::directory_iterator(tree.Root())) files += e.is_regular_file() ? 1 : 0;
    // The two are "victim" and "FILE.TXT"; a temporary left behind would make it three.
    EXPECT_EQ(files, 2);
    EXPECT_TRUE(SameFile(tree / "FILE.TXT", tree.Root() + "/./FILE.TXT"));
    // Were FILE.TXT still a link, both paths would lead to the same inode and this would fail.
    EXPECT_FALSE(SameFile(tree / "FILE.TXT", tree / "victim"));
    std::string data;
    EXPECT_EQ(ReadWhole(tree / "missing", data), ENOENT);
}

}  // namespace
}  // namespace dos
