// A stand-alone program with one registered window, for tests that need a second process.
// Usage: window_peer CAPTION [normal|hang|exit-on-close]
// It prints "ready" once registered, then one line per request it gets ("close", "quit N"),
// and ends on a quit request with that code (or on close, in exit-on-close mode).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/system/window_registry.h"

int main(int argc, char **argv) {
    if (argc < 2) return 2;
    const std::string mode = argc > 2 ? argv[2] : "normal";
    platform::WindowRequestHandlers handlers;
    handlers.close = [mode] {
        std::printf("close\n");
        std::fflush(stdout);
        if (mode == "hang")
            for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
        if (mode == "exit-on-close") std::exit(3);
    };
    handlers.quit = [](int code) {
        std::printf("quit %d\n", code);
        std::fflush(stdout);
        std::exit(code);
    };
    platform::WindowRegistration window(argv[1], handlers);
    std::printf(window.IsActive() ? "ready\n" : "inactive\n");
    std::fflush(stdout);
    for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
}
