#pragma once
// One QApplication for every test of this folder that needs widgets (they may share one process).
#include <QApplication>

#include "platform/system/numeric_locale.h"

namespace platform::testing {

inline QApplication &TestApp() {
    static int argc = 1;
    static char name[] = "platform_system_test";
    static char *argv[] = {name, nullptr};
    static QApplication *app = [] {
        qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
        auto *a = new QApplication(argc, argv);
        platform::UseCNumberFormat();
        a->setQuitOnLastWindowClosed(false);
        return a;
    }();
    return *app;
}

}  // namespace platform::testing
