// The terminal the program was started in: keys without echo through termios, lines edited and echoed
// by the run time itself, the caption as the terminal's title.
#pragma once

#include "platform/console/backend.h"
#include "platform/console/caption_registration.h"

#include <deque>
#include <termios.h>

namespace platform::console::detail {

class TerminalBackend : public Backend {
public:
    TerminalBackend();            // puts the terminal into single-key mode
    ~TerminalBackend() override;  // gives it back as it was

    void setCaption(const std::string &caption) override;
    void write(std::string_view text) override;
    ReadStatus readLine(std::string &line) override;
    ReadStatus readKey(int &key) override;
    bool poll() override;

private:
    // Takes what the terminal has typed into `typed_`; waits for at least one byte when `wait`.
    ReadStatus gather(bool wait);
    // The next typed character as a key: escape sequences (arrows, function keys) are one item, -1.
    int nextItem();

    std::deque<int> typed_;
    int wakePipe_[2] = {-1, -1};
    CaptionRegistration registration_;
};

}  // namespace platform::console::detail
