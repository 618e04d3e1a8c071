// What the program's thread and the console window's GUI thread hand each other: output waiting to
// be shown, and one pending request for a line or a key with its answer.
#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>

namespace platform::console::detail {

struct WindowExchange {
    enum class Want { Nothing, Line, Key };

    std::mutex mutex;
    std::condition_variable answered_cv;
    std::string output;         // written by the program, not yet shown
    bool outputPosted = false;  // a drain is on its way to the GUI thread
    Want want = Want::Nothing;
    bool answered = false;
    std::string line;
    int key = 0;
    std::atomic<bool> keyWaiting{false};  // type-ahead is waiting in the window

    // Wakes a program that waits for an answer (after a close request).
    void wake() {
        std::lock_guard lock(mutex);
        answered_cv.notify_all();
    }
};

}  // namespace platform::console::detail
