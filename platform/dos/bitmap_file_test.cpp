/*
 * Checks the bitmap decoder on a tiny picture built in memory. One test decodes it whole; the
 * other damages one header field or the length at a time and compares the status.
 */
#include "platform/dos/bitmap_file.h"

#include <gtest/gtest.h>

#include "platform/dos/bitmap_test_file.h"

namespace dos {
namespace {

using testing::EightBitBitmap;
using testing::Put32;

std::string Sample() {
    return EightBitBitmap(3, 2, {0x000000, 0xFFFFFF, 0x0000FF}, [](int x, int y) { return (x + y) % 3; });
}

TEST(Bitmap, AnEightBitPictureIsReadTopDownWithItsPalette) {
    Bitmap b;
    ASSERT_EQ(DecodeBitmap(Sample(), b), BitmapStatus::Ok);
    EXPECT_EQ(b.width, 3);
    EXPECT_EQ(b.height, 2);
    // The index is (x + y) % 3, so the top row is 0, 1, 2 and the lower one 1, 2, 0. The file
    // stores the lower row first, so a decoder that kept file order would fail here.
    EXPECT_EQ(b.pixels, (std::vector<std::uint32_t>{0x000000, 0xFFFFFF, 0x0000FF, 0xFFFFFF, 0x0000FF, 0x000000}));
}

TEST(Bitmap, MalformedHeadersAreRefusedBeforeAnyPixelIsRead) {
    // Each call starts from a fresh sample, so a damaged field never carries over into another
    // case.
    const auto with = [](std::size_t at, std::uint32_t v, std::string s = Sample()) {
        Put32(s, at, v);
        return s;
    };
    // The sample has 74 bytes: 54 of headers, 12 of palette and two rows of 3 pixels padded to 4.
    const struct {
        std::string bytes;
        BitmapStatus status;
    } cases[] = {
        {"BM", BitmapStatus::NotABitmap},
        {"XX" + Sample().substr(2), BitmapStatus::NotABitmap},
        {with(14, 12), BitmapStatus::Unreadable},       // an older information header
        {with(30, 1), BitmapStatus::Unreadable},        // compressed
        {with(28, 7), BitmapStatus::Unreadable},        // bit count
        {with(46, 300), BitmapStatus::Unreadable},      // palette larger than 8 bits allow
        {with(10, 1000000), BitmapStatus::Unreadable},  // bits past the end
        {with(10, 20), BitmapStatus::Unreadable},       // bits inside the headers
        {with(18, 0), BitmapStatus::Unreadable},        // no width
        {with(22, 0x7FFFFFFF), BitmapStatus::TooLarge},
        {with(18, 0x80000000), BitmapStatus::Unreadable},  // negative width
        {Sample().substr(0, Sample().size() - 1), BitmapStatus::Unreadable},
    };
    for (const auto &c : cases) {
        Bitmap b;
        EXPECT_EQ(DecodeBitmap(c.bytes, b), c.status) << &c - cases;
    }
    Bitmap none;
    EXPECT_EQ(ReadBitmap("/nonexistent/x.bmp", none), BitmapStatus::CannotOpen);
}

}  // namespace
}  // namespace dos
