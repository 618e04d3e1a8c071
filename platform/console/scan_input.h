// The standard formatted read over a source of typed lines.
//
// Each conversion of the format is handed to the C library's own formatted read, one at a time, on
// the bytes that are buffered (read as a stream, so a NUL is an ordinary byte), so the conventions are
// exactly the standard ones; a new line is fetched only when a conversion needs input and the buffer
// holds nothing but white space. What a conversion leaves stays buffered for the next read.
//
// Unlike the C library, a conversion fails (its text stays buffered, its variable unchanged) when it
// would store a number outside the range of its variable, or a text holding a NUL.
#pragma once

#include <cstdarg>
#include <functional>
#include <string>

namespace platform::console::detail {

class ScanInput {
public:
    // Gives the next line (with its line end) or false at the end of input.
    using LineSource = std::function<bool(std::string &)>;

    explicit ScanInput(LineSource source) : source_(std::move(source)) {}

    // Items converted; -1 (EOF) when input ended before the first conversion.
    int scan(const char *format, va_list args);

    // What is buffered and not yet read.
    std::string pending() const { return buffer_.substr(pos_); }

private:
    bool fill();  // fetch a line when the buffer is used up
    bool skipSpace(bool fetch);

    LineSource source_;
    std::string buffer_;
    size_t pos_ = 0;
};

}  // namespace platform::console::detail
