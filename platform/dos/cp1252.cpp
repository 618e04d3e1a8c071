/*
 * Converts text between code page bytes and UTF-8, one character at a time. Bytes 0x80 to 0x9F go
 * through a table that serves both directions; the other bytes equal their code points. Neither
 * direction reports an error: what cannot be converted is replaced or kept.
 */
#include "platform/dos/cp1252.h"

#include <cstdint>

namespace dos {
namespace {

// 0x80 to 0x9F; the five bytes the code page leaves free keep their own values.
constexpr char32_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Three bytes are enough, as the largest value in the table is 0x2122. 0x20AC becomes E2 82 AC.
void AppendUtf8(std::string &out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

char ToCp1252(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == c) return static_cast<char>(0x80 + i);
    return '?';
}

}  // namespace

std::string Cp1252ToUtf8(std::string_view text) {
    std::string out;
    for (char ch : text) {
        const auto b = static_cast<unsigned char>(ch);
        AppendUtf8(out, b >= 0x80 && b < 0xA0 ? kHigh[b - 0x80] : static_cast<char32_t>(b));
    }
    return out;
}

std::string Utf8ToCp1252(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        const std::size_t extra = b >= 0xF0 && b < 0xF8 ? 3 : b >= 0xE0 && b < 0xF0 ? 2 : b >= 0xC0 && b < 0xE0 ? 1 : 0;
        bool valid = b < 0x80 || extra > 0;
        // The mask strips the length bits of the lead byte: for C3 A9 it leaves 3, and (3 << 6) |
        // 0x29 gives 0xE9.
        char32_t c = extra == 0 ? b : b & (0x3F >> extra);
        for (std::size_t k = 1; valid && k <= extra; ++k) {
            // A sequence cut off by the end of the text reads 0 here, which fails the continuation
            // test.
            const auto cont = i + k < text.size() ? static_cast<unsigned char>(text[i + k]) : 0;
            valid = (cont & 0xC0) == 0x80;
            c = (c << 6) | (cont & 0x3F);
        }
        // Only one byte is consumed, so the bytes after it are examined afresh.
        if (!valid) {
            out += static_cast<char>(b);
            ++i;
            continue;
        }
        out += ToCp1252(c);
        i += extra + 1;
    }
    return out;
}

}  // namespace dos
