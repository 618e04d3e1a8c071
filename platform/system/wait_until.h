#pragma once
// For tests: runs the event loop until a condition holds, giving other threads room to run.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <chrono>
#include <functional>
#include <thread>

namespace platform::testing {

// Runs the event loop until `done` holds or `timeoutMs` has passed; returns `done()`. The
// events the last step posted are handled before it returns.
inline bool WaitUntil(const std::function<bool()> &done, int timeoutMs = 5000) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < timeoutMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const bool held = done();
    QCoreApplication::processEvents();
    return held;
}

}  // namespace platform::testing
