// One program on a thread of its own against one console window on the GUI thread.
#pragma once

#include "platform/console/console_window.h"
#include "platform/console/runtime.h"
#include "platform/console/window_backend.h"

#include <atomic>
#include <thread>

namespace platform::console::detail {

class WindowSession {
public:
    explicit WindowSession(Program program);  // creates the window (not shown) and starts the program
    ~WindowSession();                         // ends a program still running and waits for it

    ConsoleWindow &window() { return window_; }
    bool programDone() const { return done_; }
    Outcome outcome() const { return outcome_; }

private:
    WindowExchange exchange_;
    ConsoleWindow window_;
    WindowBackend backend_;
    std::atomic<bool> done_{false};
    Outcome outcome_;
    std::thread thread_;
};

}  // namespace platform::console::detail
