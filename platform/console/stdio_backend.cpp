/*
 * Runs the console over two C streams, flushing output before each read or key test so that a
 * prompt is out before the program waits.
 */
#include "platform/console/stdio_backend.h"

namespace platform::console::detail {

void StdioBackend::write(std::string_view text) { std::fwrite(text.data(), 1, text.size(), out_); }

ReadStatus StdioBackend::readLine(std::string &line) {
    std::fflush(out_);
    line.clear();
    int c;
    while ((c = std::fgetc(in_)) != EOF) {
        line += static_cast<char>(c);
        if (c == '\n') break;
    }
    // A blank line still holds its '\n', so an empty string means the stream ended first.
    return line.empty() ? ReadStatus::EndOfInput : ReadStatus::Ok;
}

ReadStatus StdioBackend::readKey(int &key) {
    std::fflush(out_);
    int c;
    do c = std::fgetc(in_);
    while (c == '\n' || c == '\r');
    if (c == EOF) return ReadStatus::EndOfInput;
    key = c;
    return ReadStatus::Ok;
}

bool StdioBackend::poll() {
    std::fflush(out_);
    return false;
}

}  // namespace platform::console::detail
