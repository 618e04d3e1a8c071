// Plain standard streams (piped input, CI): output to stdout, lines from stdin, no window.
#pragma once

#include "platform/console/backend.h"

#include <cstdio>

namespace platform::console::detail {

class StdioBackend : public Backend {
public:
    StdioBackend(std::FILE *in = stdin, std::FILE *out = stdout) : in_(in), out_(out) {}
    void setCaption(const std::string &) override {}
    void write(std::string_view text) override;
    ReadStatus readLine(std::string &line) override;
    // A key is the next input character that is not a line end.
    ReadStatus readKey(int &key) override;
    // Streams have no waiting keys; the key test only pushes the output out.
    bool poll() override;

private:
    std::FILE *in_;
    std::FILE *out_;
};

}  // namespace platform::console::detail
