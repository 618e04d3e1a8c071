/*
 * Turns a bitmap file into rows of 0xRRGGBB pixels. ReadBitmap loads the whole file and passes the
 * bytes to DecodeBitmap, which checks the header fields in an order where each check makes the
 * next calculation valid. The output is written only after the last check, so a failed call leaves
 * it as it was.
 */
#include "platform/dos/bitmap_file.h"

#include <cerrno>

#include "platform/dos/host_file.h"

namespace dos {
namespace {

constexpr std::size_t kFileHeader = 14;
constexpr std::uint32_t kInfoHeader = 40;
constexpr std::uint32_t kUncompressed = 0;

// Reads the low byte first. The casts to unsigned char keep bytes above 0x7F from spreading their
// sign bit, and the caller must make sure that four bytes are there.
std::uint32_t U32(const std::string &b, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}
std::uint16_t U16(const std::string &b, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8);
}
std::uint32_t Rgb(const std::string &b, std::size_t at) {  // blue, green, red in the file
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at]));
}

}  // namespace

BitmapStatus DecodeBitmap(const std::string &b, Bitmap &out) {
    if (b.size() < kFileHeader || b[0] != 'B' || b[1] != 'M') return BitmapStatus::NotABitmap;
    // At least 54 bytes are present after this, which covers the fixed offsets read below; the
    // last one ends at 50.
    if (b.size() < kFileHeader + kInfoHeader || U32(b, kFileHeader) != kInfoHeader) return BitmapStatus::Unreadable;
    const std::uint32_t bitsOffset = U32(b, 10);
    const auto width = static_cast<std::int32_t>(U32(b, 18));
    const auto rawHeight = static_cast<std::int32_t>(U32(b, 22));
    const std::uint16_t planes = U16(b, 26), bitCount = U16(b, 28);
    const std::uint32_t compression = U32(b, 30), colorsUsed = U32(b, 46);
    if (planes != 1 || compression != kUncompressed) return BitmapStatus::Unreadable;
    if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 24) return BitmapStatus::Unreadable;
    // INT32_MIN is refused along with zero. A negative height means rows stored from the top.
    if (width <= 0 || rawHeight == 0 || rawHeight == INT32_MIN) return BitmapStatus::Unreadable;
    const std::int64_t height = rawHeight < 0 ? -static_cast<std::int64_t>(rawHeight) : rawHeight;
    // Multiplied in 64 bits so that large header values cannot overflow. This limit also keeps the
    // size calculations below in range.
    if (static_cast<std::int64_t>(width) * height > kMaxBitmapPixels) return BitmapStatus::TooLarge;
    const std::uint32_t maxColors = bitCount == 24 ? 0 : 1u << bitCount;
    // Zero colours used stands for the full palette, so a 4-bit picture then has 16 entries.
    const std::uint32_t colors = bitCount == 24 ? 0 : colorsUsed == 0 ? maxColors : colorsUsed;
    if (colors > maxColors) return BitmapStatus::Unreadable;
    const std::size_t palette = kFileHeader + kInfoHeader;
    // Rows are padded to whole groups of 4 bytes: 3 pixels of 24 bits are 72 bits, (72 + 31) / 32
    // = 3 groups, so 12 bytes for 9 of data.
    const std::uint64_t rowBytes = ((static_cast<std::uint64_t>(width) * bitCount + 31) / 32) * 4;
    // The palette must end before the pixels begin, and the last row must end within the file.
    if (palette + 4ull * colors > bitsOffset || bitsOffset + rowBytes * static_cast<std::uint64_t>(height) > b.size())
        return BitmapStatus::Unreadable;
    out.width = width;
    out.height = static_cast<int>(height);
    out.pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    for (std::int64_t y = 0; y < height; ++y) {
        const std::int64_t fileRow = rawHeight < 0 ? y : height - 1 - y;  // bottom-up unless the height is negative
        const std::size_t row = bitsOffset + static_cast<std::size_t>(rowBytes * static_cast<std::uint64_t>(fileRow));
        for (std::int32_t x = 0; x < width; ++x) {
            std::uint32_t pixel;
            if (bitCount == 24) {
                pixel = Rgb(b, row + 3 * static_cast<std::size_t>(x));
            } else {
                const std::size_t bit = static_cast<std::size_t>(x) * bitCount;
                const auto byte = static_cast<unsigned char>(b[row + bit / 8]);
                // The leftmost pixel is in the highest bits. With 4 bits and x = 1, bit is 4, the
                // shift is 8 - 4 - 4 = 0, and the low half of the byte is taken.
                const unsigned index = (byte >> (8 - bitCount - bit % 8)) & ((1u << bitCount) - 1);
                // A palette may be shorter than the bit count allows, and an index past its end
                // becomes black.
                pixel = index < colors ? Rgb(b, palette + 4 * index) : 0;
            }
            out.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] =
                pixel;
        }
    }
    return BitmapStatus::Ok;
}

BitmapStatus ReadBitmap(const std::string &hostPath, Bitmap &out) {
    std::string bytes;
    const int error = ReadWhole(hostPath, bytes);
    // A failure of any kind while reading is reported as CannotOpen; the error number is dropped.
    if (error != 0) return BitmapStatus::CannotOpen;
    return DecodeBitmap(bytes, out);
}

}  // namespace dos
