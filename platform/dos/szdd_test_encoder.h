#pragma once
// A small encoder of the compressed file format for the tests (the expansion library has none):
// LZSS over a 4096-byte window that starts filled with blanks, with back references of 3 to 18
// bytes where the data repeats.
#include <cstdint>
#include <string>
#include <string_view>

namespace dos::testing {

inline std::string SzddCompress(std::string_view data, char missingChar = 0) {
    constexpr std::size_t kWindow = 4096, kMinMatch = 3, kMaxMatch = 18, kStart = kWindow - 16;
    std::string out = "SZDD\x88\xf0\x27\x33";
    out += 'A';
    out += missingChar;
    const auto n = static_cast<std::uint32_t>(data.size());
    for (int i = 0; i < 4; ++i) out += static_cast<char>((n >> (8 * i)) & 0xFF);
    std::size_t i = 0;
    while (i < data.size()) {
        const std::size_t controlAt = out.size();
        out += '\0';
        unsigned control = 0;
        for (int bit = 0; bit < 8 && i < data.size(); ++bit) {
            std::size_t bestLen = 0, bestFrom = 0;
            const std::size_t lowest = i > kWindow - kMaxMatch ? i - (kWindow - kMaxMatch) : 0;
            for (std::size_t j = lowest; j < i; ++j) {
                std::size_t len = 0;
                while (len < kMaxMatch && i + len < data.size() && j + len < i && data[j + len] == data[i + len]) ++len;
                if (len > bestLen) bestLen = len, bestFrom = j;
            }
            if (bestLen >= kMinMatch) {
                const std::size_t pos = (kStart + bestFrom) % kWindow;
                out += static_cast<char>(pos & 0xFF);
                out += static_cast<char>(((pos >> 4) & 0xF0) | (bestLen - kMinMatch));
                i += bestLen;
            } else {
                control |= 1u << bit;
                out += data[i++];
            }
        }
        out[controlAt] = static_cast<char>(control);
    }
    return out;
}

}  // namespace dos::testing
