#pragma once
// Picture files for the tests: an 8-bit bitmap with a palette, written bottom-up as usual.
#include <cstdint>
#include <string>
#include <vector>

namespace dos::testing {

inline void Put32(std::string &s, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) s[at + static_cast<std::size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

// `index(x, y)` gives the palette index of each pixel, y from the top.
template <class Index>
std::string EightBitBitmap(int width, int height, const std::vector<std::uint32_t> &palette, Index index) {
    const std::size_t row = (static_cast<std::size_t>(width) + 3) / 4 * 4;
    const std::size_t offset = 14 + 40 + 4 * palette.size();
    std::string s(offset + row * static_cast<std::size_t>(height), '\0');
    s[0] = 'B';
    s[1] = 'M';
    Put32(s, 2, static_cast<std::uint32_t>(s.size()));
    Put32(s, 10, static_cast<std::uint32_t>(offset));
    Put32(s, 14, 40);
    Put32(s, 18, static_cast<std::uint32_t>(width));
    Put32(s, 22, static_cast<std::uint32_t>(height));
    s[26] = 1;
    s[28] = 8;
    Put32(s, 46, static_cast<std::uint32_t>(palette.size()));
    for (std::size_t i = 0; i < palette.size(); ++i) Put32(s, 54 + 4 * i, palette[i]);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            s[offset + row * static_cast<std::size_t>(height - 1 - y) + static_cast<std::size_t>(x)] =
                static_cast<char>(index(x, y));
    return s;
}

}  // namespace dos::testing
