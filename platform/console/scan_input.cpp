#include "platform/console/scan_input.h"

#include <cctype>
#include <cerrno>
#include <cinttypes>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace platform::console::detail {

bool ScanInput::fill() {
    if (pos_ < buffer_.size()) return true;
    std::string line;
    if (!source_(line)) return false;
    buffer_ = std::move(line);
    pos_ = 0;
    return true;
}

bool ScanInput::skipSpace(bool fetch) {
    for (;;) {
        while (pos_ < buffer_.size() && std::isspace(static_cast<unsigned char>(buffer_[pos_]))) ++pos_;
        if (pos_ < buffer_.size() || !fetch) return pos_ < buffer_.size();
        if (!fill()) return false;
    }
}

namespace {

// One conversion cut out of the format: "%*3ld", "%[^\n]", ...
struct Conversion {
    std::string text;
    bool suppressed = false;
    char kind = 0;
    std::string length;
};

// Reads the conversion starting after '%'; gives the position after it, or nullptr when malformed.
const char *parseConversion(const char *f, Conversion &c) {
    c.text = "%";
    if (*f == '*') {
        c.suppressed = true;
        c.text += *f++;
    }
    while (std::isdigit(static_cast<unsigned char>(*f))) c.text += *f++;
    while (*f && std::strchr("hljztLqm", *f)) {
        if (*f != 'm') c.length += *f;
        c.text += *f++;
    }
    if (!*f) return nullptr;
    c.kind = *f;
    c.text += *f++;
    if (c.kind == '[') {
        if (*f == '^') c.text += *f++;
        if (*f == ']') c.text += *f++;
        while (*f && *f != ']') c.text += *f++;
        if (!*f) return nullptr;
        c.text += *f++;
    }
    return f;
}

// Runs one directive (ending in "%n") over the buffered bytes as a stream, so a NUL is a byte like
// any other and not the end of the text. Gives what "%n" stored, -1 when the directive failed.
int runDirective(const char *bytes, size_t size, const std::string &directive, void *target) {
    std::FILE *stream = fmemopen(const_cast<char *>(bytes), size, "r");
    if (!stream) return -1;
    int used = -1;
    if (target)
        std::fscanf(stream, directive.c_str(), target, &used);
    else
        std::fscanf(stream, directive.c_str(), &used);
    std::fclose(stream);
    return used;
}

// The largest magnitude an integer directive's variable holds, by its length modifier.
uintmax_t largestOf(const std::string &length, bool isSigned) {
    if (length == "hh") return isSigned ? SCHAR_MAX : UCHAR_MAX;
    if (length == "h") return isSigned ? SHRT_MAX : USHRT_MAX;
    if (length == "l") return isSigned ? LONG_MAX : ULONG_MAX;
    if (length == "ll" || length == "q") return isSigned ? LLONG_MAX : ULLONG_MAX;
    if (length == "j") return isSigned ? INTMAX_MAX : UINTMAX_MAX;
    if (length == "z" || length == "t") return isSigned ? PTRDIFF_MAX : SIZE_MAX;
    return isSigned ? INT_MAX : UINT_MAX;
}

// Whether the matched text of an integer directive is a number its variable holds. The C library
// would wrap it silently (4294967297 read as 1).
bool integerFits(const Conversion &c, std::string_view matched) {
    const int base = c.kind == 'i' ? 0 : c.kind == 'o' ? 8 : (c.kind == 'x' || c.kind == 'X') ? 16 : 10;
    const bool isSigned = c.kind == 'd' || c.kind == 'i';
    const bool negative = !matched.empty() && matched.front() == '-';
    std::string digits(matched.substr(!matched.empty() && (negative || matched.front() == '+') ? 1 : 0));
    errno = 0;
    const uintmax_t magnitude = std::strtoumax(digits.c_str(), nullptr, base);
    if (errno == ERANGE) return false;
    if (!negative) return magnitude <= largestOf(c.length, isSigned);
    // an unsigned variable holds no negative number but -0
    return isSigned ? magnitude <= largestOf(c.length, true) + 1 : magnitude == 0;
}

// Whether what the directive matched may be stored: a number inside its variable's range, a text
// without a NUL (which would cut it short).
bool storable(const Conversion &c, std::string_view matched) {
    if (std::strchr("diouxX", c.kind)) return integerFits(c, matched);
    if (c.kind == 's' || c.kind == '[') return matched.find('\0') == std::string_view::npos;
    return true;
}

void storeCount(const Conversion &c, void *target, int value) {
    if (c.length == "hh")
        *static_cast<signed char *>(target) = static_cast<signed char>(value);
    else if (c.length == "h")
        *static_cast<short *>(target) = static_cast<short>(value);
    else if (c.length == "l")
        *static_cast<long *>(target) = value;
    else if (c.length == "ll" || c.length == "q")
        *static_cast<long long *>(target) = value;
    else
        *static_cast<int *>(target) = value;
}

}  // namespace

int ScanInput::scan(const char *format, va_list args) {
    int converted = 0;
    int consumed = 0;  // for %n
    const char *f = format;
    while (*f) {
        unsigned char fc = static_cast<unsigned char>(*f);
        if (std::isspace(fc)) {
            // White space in the format matches any white space that is already typed; it does not
            // wait for more (a trailing blank would otherwise swallow the next line).
            while (std::isspace(static_cast<unsigned char>(*f))) ++f;
            size_t before = pos_;
            skipSpace(false);
            consumed += static_cast<int>(pos_ - before);
            continue;
        }
        if (fc != '%' || f[1] == '%') {
            char literal = *f;
            f += (fc == '%') ? 2 : 1;
            if (literal == '%') skipSpace(true);
            if (!fill()) return converted ? converted : EOF;
            if (buffer_[pos_] != literal) return converted;
            ++pos_;
            ++consumed;
            continue;
        }
        Conversion c;
        f = parseConversion(f + 1, c);
        if (!f) return converted;
        if (c.kind == 'n') {
            if (!c.suppressed) storeCount(c, va_arg(args, void *), consumed);
            continue;
        }
        size_t before = pos_;
        bool available = (c.kind == 'c' || c.kind == '[') ? fill() : skipSpace(true);
        consumed += static_cast<int>(pos_ - before);
        if (!available) return converted ? converted : EOF;
        void *target = c.suppressed ? nullptr : va_arg(args, void *);
        // First match without storing, so a value that may not be stored leaves its variable as it was.
        std::string skipping = c.suppressed ? c.text : "%*" + c.text.substr(1);
        const char *text = buffer_.data() + pos_;
        const size_t size = buffer_.size() - pos_;
        int used = runDirective(text, size, skipping + "%n", nullptr);
        if (used < 0) return converted;  // matching failure: the text stays buffered
        if (!c.suppressed) {
            if (!storable(c, std::string_view(text, static_cast<size_t>(used))))
                return converted;  // bad input like any text that does not convert; it stays buffered
            runDirective(text, size, c.text + "%n", target);
        }
        pos_ += static_cast<size_t>(used);
        consumed += used;
        if (!c.suppressed) ++converted;
    }
    return converted;
}

}  // namespace platform::console::detail
