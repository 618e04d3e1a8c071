// What the console calls of the place it runs in: a window, a terminal or plain streams.
#pragma once

#include <string>
#include <string_view>

namespace platform::console::detail {

enum class ReadStatus { Ok, EndOfInput, Closed };

class Backend {
public:
    virtual ~Backend() = default;
    virtual void setCaption(const std::string &caption) = 0;
    virtual void write(std::string_view text) = 0;
    // One typed line with its line end (the last line of a stream may have none).
    virtual ReadStatus readLine(std::string &line) = 0;
    // One key, no echo.
    virtual ReadStatus readKey(int &key) = 0;
    // Does the console's periodic work without waiting; tells whether a key waits.
    virtual bool poll() = 0;
};

}  // namespace platform::console::detail
