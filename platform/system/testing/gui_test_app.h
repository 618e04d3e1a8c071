#pragma once
// For the tests: the one QApplication of a test program, made by its main (gui_test_main.cpp).
// The program also gets a window registry of its own, so that the windows it publishes and the
// captions it closes never meet another test program running at the same time.
#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace platform::testing {

inline void UsePrivateWindowRegistry() {
    // Made once, removed when the test program ends.
    static const struct PrivateDir {
        std::string path;
        PrivateDir() {
            char pattern[] = "/tmp/quantara-test-XXXXXX";
            if (const char *dir = mkdtemp(pattern)) {
                path = dir;
                setenv("XDG_RUNTIME_DIR", dir, 1);
            }
        }
        ~PrivateDir() {
            std::error_code ignored;
            if (!path.empty()) std::filesystem::remove_all(path, ignored);
        }
    } dir;
    (void)dir;
}

inline QApplication &GuiTestApp() { return *qApp; }

}  // namespace platform::testing
