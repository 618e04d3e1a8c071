// Registers the console's caption in the window registry, so another program (the calculator at its
// exit) can find it and ask it to close; such a request ends the program at its next read or key test.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {
class WindowRegistration;
}

namespace platform::console::detail {

class CaptionRegistration {
public:
    // `wake` runs on the registry's thread after a request was recorded: it must make a waiting read
    // (or an inactive window) see it.
    explicit CaptionRegistration(std::function<void()> wake);
    ~CaptionRegistration();
    void setCaption(const std::string &caption);

private:
    std::function<void()> wake_;
    std::unique_ptr<platform::WindowRegistration> registration_;
};

}  // namespace platform::console::detail
