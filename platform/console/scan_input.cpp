#include "platform/console/scan_input.h"

#include <cctype>
#include <cstdio>
#include <cstring>

namespace platform::console::detail {

bool ScanInput::fill()
{
    if (pos_ < buffer_.size())
        return true;
    std::string line;
    if (!source_(line))
        return false;
    buffer_ = std::move(line);
    pos_ = 0;
    return true;
}

bool ScanInput::skipSpace(bool fetch)
{
    for (;;) {
        while (pos_ < buffer_.size() && std::isspace(static_cast<unsigned char>(buffer_[pos_])))
            ++pos_;
        if (pos_ < buffer_.size() || !fetch)
            return pos_ < buffer_.size();
        if (!fill())
            return false;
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
const char *parseConversion(const char *f, Conversion &c)
{
    c.text = "%";
    if (*f == '*') {
        c.suppressed = true;
        c.text += *f++;
    }
    while (std::isdigit(static_cast<unsigned char>(*f)))
        c.text += *f++;
    while (*f && std::strchr("hljztLqm", *f)) {
        if (*f != 'm')
            c.length += *f;
        c.text += *f++;
    }
    if (!*f)
        return nullptr;
    c.kind = *f;
    c.text += *f++;
    if (c.kind == '[') {
        if (*f == '^')
            c.text += *f++;
        if (*f == ']')
            c.text += *f++;
        while (*f && *f != ']')
            c.text += *f++;
        if (!*f)
            return nullptr;
        c.text += *f++;
    }
    return f;
}

void storeCount(const Conversion &c, void *target, int value)
{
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

int ScanInput::scan(const char *format, va_list args)
{
    int converted = 0;
    int consumed = 0;  // for %n
    const char *f = format;
    while (*f) {
        unsigned char fc = static_cast<unsigned char>(*f);
        if (std::isspace(fc)) {
            // White space in the format matches any white space that is already typed; it does not
            // wait for more (a trailing blank would otherwise swallow the next line).
            while (std::isspace(static_cast<unsigned char>(*f)))
                ++f;
            size_t before = pos_;
            skipSpace(false);
            consumed += static_cast<int>(pos_ - before);
            continue;
        }
        if (fc != '%' || f[1] == '%') {
            char literal = *f;
            f += (fc == '%') ? 2 : 1;
            if (literal == '%')
                skipSpace(true);
            if (!fill())
                return converted ? converted : EOF;
            if (buffer_[pos_] != literal)
                return converted;
            ++pos_;
            ++consumed;
            continue;
        }
        Conversion c;
        f = parseConversion(f + 1, c);
        if (!f)
            return converted;
        if (c.kind == 'n') {
            if (!c.suppressed)
                storeCount(c, va_arg(args, void *), consumed);
            continue;
        }
        size_t before = pos_;
        bool available = (c.kind == 'c' || c.kind == '[') ? fill() : skipSpace(true);
        consumed += static_cast<int>(pos_ - before);
        if (!available)
            return converted ? converted : EOF;
        void *target = c.suppressed ? nullptr : va_arg(args, void *);
        std::string directive = c.text + "%n";
        int used = -1;
        const char *text = buffer_.c_str() + pos_;
        if (c.suppressed)
            std::sscanf(text, directive.c_str(), &used);
        else
            std::sscanf(text, directive.c_str(), target, &used);
        if (used < 0)
            return converted;  // matching failure: the text stays buffered
        pos_ += static_cast<size_t>(used);
        consumed += used;
        if (!c.suppressed)
            ++converted;
    }
    return converted;
}

}  // namespace platform::console::detail
