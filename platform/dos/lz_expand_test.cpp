/*
 * Runs ExpandBlocks on files packed by the test encoder and on plain ones, and checks the status,
 * the byte count, the content and the block sizes. Collected records what the receiver was given,
 * so a test can see the data and how it was cut up.
 */
#include "platform/dos/lz_expand.h"

#include <gtest/gtest.h>

#include "platform/dos/szdd_test_encoder.h"
#include "platform/dos/test_tree.h"

namespace dos {
namespace {

using testing::SzddCompress;
using testing::TestTree;

// The text repeats with a changing number, so the encoder finds back references as well as literal
// bytes; the result is cut to exactly the size asked for.
std::string Program(std::size_t size) {
    std::string s;
    for (std::size_t i = 0; s.size() < size; ++i) s += "MZ block " + std::to_string(i % 37) + "\x01\x02";
    s.resize(size);
    return s;
}

struct Collected {
    std::string data;
    std::vector<std::size_t> blocks;
};

// The block that reaches stopAfter is still recorded before the receiver returns false, so a limit
// of 2 collects 2048 bytes.
ExpandResult Expand(const std::string &path, Collected &c, std::size_t stopAfter = SIZE_MAX) {
    return ExpandBlocks(path, [&](const char *p, std::size_t n) {
        c.data.append(p, n);
        c.blocks.push_back(n);
        return c.blocks.size() < stopAfter;
    });
}

TEST(LzExpand, CompressedAndPlainFilesComeOutInBlocks) {
    TestTree tree;
    // 2500 ends in a short block of 452 bytes, 2048 ends exactly on a block boundary, and the
    // empty text must give no block.
    for (const std::string &data : {Program(2500), std::string("hello"), std::string(), Program(2048)}) {
        for (const bool compressed : {true, false}) {
            const std::string path = tree.Put("F", compressed ? SzddCompress(data, 'E') : data);
            EXPECT_EQ(IsCompressedFile(path), compressed);
            Collected c;
            const ExpandResult r = Expand(path, c);
            EXPECT_EQ(r.status, ExpandStatus::Ok) << data.size();
            EXPECT_EQ(r.bytes, data.size());
            EXPECT_EQ(c.data, data);
            // Written as i + 1 < size because size() - 1 would wrap around when no block came.
            for (std::size_t i = 0; i + 1 < c.blocks.size(); ++i) EXPECT_EQ(c.blocks[i], kExpandBlock);
        }
    }
}

TEST(LzExpand, TheReceiverStopsTheReading) {
    TestTree tree;
    const std::string path = tree.Put("F", SzddCompress(Program(5000)));
    Collected c;
    const ExpandResult r = Expand(path, c, 2);
    EXPECT_EQ(r.status, ExpandStatus::Stopped);
    EXPECT_EQ(c.data.size(), 2 * kExpandBlock);
}

TEST(LzExpand, ALengthThatDiffersFromTheHeaderIsDamage) {
    TestTree tree;
    std::string packed = SzddCompress(Program(3000));
    Collected cut;
    EXPECT_EQ(Expand(tree.Put("CUT", packed.substr(0, packed.size() / 2)), cut).status, ExpandStatus::Damaged);
    std::string longer = packed;
    // Offset 10 holds the low byte of the length, after eight signature bytes and two more: 3000
    // is 0x0BB8, and 0xB0 makes it 0x0BB0.
    longer[10] = static_cast<char>(0xB0);  // the header now gives 2992 bytes
    Collected wrong;
    EXPECT_EQ(Expand(tree.Put("LEN", longer), wrong).status, ExpandStatus::Damaged);
    Collected header;
    // Nine bytes hold the whole signature but not the whole header, so the file takes the decoding
    // path and fails there.
    EXPECT_EQ(Expand(tree.Put("HDR", packed.substr(0, 9)), header).status, ExpandStatus::Damaged);
    Collected missing;
    EXPECT_EQ(Expand(tree / "NONE", missing).status, ExpandStatus::CannotOpen);
}

}  // namespace
}  // namespace dos
