#pragma once
// Widget tests need one QApplication for the whole test binary: the test main's, or one
// made by the first caller.
// The binary also gets a window registry of its own, so that the windows it publishes
// and the captions it closes never meet another test program running at the same time.
#include <QApplication>
#include "platform/system/numeric_locale.h"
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
            if (!path.empty())
                std::filesystem::remove_all(path, ignored);
        }
    } dir;
    (void)dir;
}

inline QApplication &GuiTestApp() {
    UsePrivateWindowRegistry();
    static int argc = 1;
    static char name[] = "gui_test";
    static char *argv[] = {name, nullptr};
    static QApplication *app = [] {
        if (auto *existing = qobject_cast<QApplication *>(QCoreApplication::instance()))
            return existing;
        if (qgetenv("QT_QPA_PLATFORM").isEmpty())
            qputenv("QT_QPA_PLATFORM", "offscreen");
        auto *created = new QApplication(argc, argv);
        UseCNumberFormat();
        return created;
    }();
    return *app;
}

} // namespace platform::testing
