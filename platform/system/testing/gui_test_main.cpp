// The one main of the test programs that need a QApplication: offscreen unless the caller chose
// another platform, numbers in the C format, a window registry of the program's own, and the
// program's rule that closing the last window does not end the run.
#include "platform/system/testing/gui_test_app.h"

#include <QApplication>
#include <gtest/gtest.h>

#include "platform/system/numeric_locale.h"

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    platform::testing::UsePrivateWindowRegistry();
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    platform::UseCNumberFormat();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
