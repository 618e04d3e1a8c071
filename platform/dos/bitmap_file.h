#pragma once
// Picture files: device-independent bitmaps with the 14-byte file header and the 40-byte
// information header, uncompressed, 1, 4, 8 or 24 bits a pixel. Every size, offset and count is
// checked against the file before a pixel is read.
#include <cstdint>
#include <string>
#include <vector>

namespace dos {

enum class BitmapStatus {
    Ok,
    CannotOpen,  // the file cannot be opened
    NotABitmap,  // shorter than its file header, or not beginning with "BM"
    TooLarge,    // more pixels than a picture may have
    Unreadable,  // another information header, compression, bit count, or sizes past the file
};

struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // 0xRRGGBB, rows from the top
};

// The largest picture taken: far beyond any screen, small enough to allocate.
constexpr std::int64_t kMaxBitmapPixels = 16 * 1024 * 1024;

BitmapStatus ReadBitmap(const std::string &hostPath, Bitmap &out);
BitmapStatus DecodeBitmap(const std::string &bytes, Bitmap &out);

}  // namespace dos
