#pragma once
// Widget tests need one QApplication for the whole test binary; the first caller makes it.
#include <QApplication>

namespace platform::testing {

inline QApplication &GuiTestApp() {
    static int argc = 1;
    static char name[] = "gui_test";
    static char *argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return app;
}

} // namespace platform::testing
