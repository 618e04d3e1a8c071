#include "kelvor/fields/number_texts.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <locale.h>
#include <string>

namespace kelvor {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Whether all of `s` is one decimal number: white space, sign, digits with an optional
// point (at least one digit), an optional exponent with at least one digit.
bool IsDecimalNumber(const char *s) {
    while (IsSpace(*s)) ++s;
    if (*s == '+' || *s == '-') ++s;
    int digits = 0;
    while (IsDigit(*s)) {
        ++s;
        ++digits;
    }
    if (*s == '.') {
        ++s;
        while (IsDigit(*s)) {
            ++s;
            ++digits;
        }
    }
    if (digits == 0) return false;
    if (*s == 'e' || *s == 'E') {
        ++s;
        if (*s == '+' || *s == '-') ++s;
        if (!IsDigit(*s)) return false;
        while (IsDigit(*s)) ++s;
    }
    return *s == '\0';
}

// The "C" locale as an object, so the conversion never sees the process's locale.
locale_t CLocale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

}  // namespace

void FillBlanks(char *buffer, int length) {
    if (buffer == nullptr || length < 3) return;
    std::memset(buffer, ' ', static_cast<std::size_t>(length - 2));
    buffer[length - 2] = '\0';
    buffer[length - 1] = '\0';
}

int ParseDouble(const char *text, double &value) {
    if (text == nullptr || *text == '\0' || !IsDecimalNumber(text)) return 1;
    errno = 0;
    char *end = nullptr;
    const double parsed = strtod_l(text, &end, CLocale());
    if (end == nullptr || *end != '\0') return 1;
    // Beyond the range of a double: the conversion's infinity would run later loops for ever.
    if (errno == ERANGE && std::isinf(parsed)) return 1;
    value = parsed;
    return 0;
}

int ReadDoubleText(const std::string &typed, double &value) {
    const std::string text = typed.substr(0, kNumberFieldChars);
    int errors = text.empty() ? 1 : 0;
    if (ParseDouble(text.c_str(), value) != 0) ++errors;
    return errors;
}

std::string FormatDouble(int width, int precision, double x) {
    constexpr int kRoom = 29;          // a 30-byte buffer with its zero
    if (precision < 0) precision = 6;  // as "%.*f" takes a negative precision
    const bool left = width < 0;
    const int minWidth = width < 0 ? (width == INT32_MIN ? kRoom : -width) : width;
    char digits[400];
    std::string text;
    if (auto [end, ec] = std::to_chars(digits, digits + sizeof digits, x, std::chars_format::fixed, precision);
        ec == std::errc() && end - digits <= kRoom) {
        text.assign(digits, end);
    } else {
        // Too long for the buffer: the same value in exponent form, with fewer decimals if need be.
        for (int p = std::min(precision, kRoom); p >= 0; --p) {
            auto [e2, ec2] = std::to_chars(digits, digits + sizeof digits, x, std::chars_format::scientific, p);
            if (ec2 == std::errc() && e2 - digits <= kRoom) {
                text.assign(digits, e2);
                break;
            }
        }
    }
    const int pad = std::min(minWidth, kRoom) - static_cast<int>(text.size());
    if (pad > 0)
        text = left ? text + std::string(static_cast<std::size_t>(pad), ' ')
                    : std::string(static_cast<std::size_t>(pad), ' ') + text;
    return text;
}

}  // namespace kelvor
