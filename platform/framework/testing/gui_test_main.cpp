// The main of the GUI test programs: one QApplication, offscreen unless the caller
// chose another platform.
#include <QApplication>
#include <gtest/gtest.h>

#include "platform/system/numeric_locale.h"

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::UseCNumberFormat();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
