// The launchers start their program by name, maximised, and show nothing either way.
#include "kelvor/power/pvfennickdlg.h"
#include "kelvor/power/pvfetpowdlg.h"
#include "platform/dialogkit/pv_dialog.h"
#include "platform/dialogkit/testing/dialog_driver.h"
#include "platform/framework/deferred_delete.h"
#include "platform/system/testing/gui_test_app.h"
#include "platform/framework/testing/window_system_keys.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kelvor {
namespace {

// PATH holds only a directory of our own while a test runs.
class LauncherTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Qt needs its application object before any widget is built.
        platform::testing::GuiTestApp();
        ASSERT_TRUE(bin.isValid());
        savedPath = qgetenv("PATH");
        // Only programs placed in bin can now be found by name, so the tests do not depend on what
        // the machine has installed.
        qputenv("PATH", bin.path().toLocal8Bit());
    }
    void TearDown() override {
        qputenv("PATH", savedPath);
        platform::RunDeferredDeletions();
    }

    // A stand-in program that notes how it was started.
    QString InstallProbe(const QString &name) {
        const QString marker = bin.filePath(name + ".ran");
        QFile script(bin.filePath(name));
        EXPECT_TRUE(script.open(QIODevice::WriteOnly));
        // The probe writes the show state and its argument count, so "maximized 0" proves both at
        // once. It needs no PATH: the shell is named in full and echo is built in.
        script.write(QStringLiteral("#!/bin/sh\necho \"$QUANTARA_SHOWCMD $#\" > '%1'\n").arg(marker).toLocal8Bit());
        script.close();
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        return marker;
    }

    // The program runs as a process of its own, so its output must be waited for. The size is
    // checked because the shell creates the file before echo fills it. Without a readable file the
    // result is empty and the comparison fails.
    static QString WaitForFile(const QString &path) {
        QFile f(path);
        platform::testing::WaitUntil([&f] { return f.exists() && f.size() > 0; });
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QString::fromLocal8Bit(f.readAll()).trimmed();
    }

    QTemporaryDir bin;
    QByteArray savedPath;
};

TEST_F(LauncherTest, GoStartsTheProgramMaximisedWithoutArgumentsEachPress) {
    const QString marker = InstallProbe("kelvor-launch-probe");
    // The command ends in ".exe" but the probe is installed without it, so the start must also
    // cope with that suffix.
    auto *dlg = new LauncherDlg(nullptr, 3000, nullptr, {"kelvor-launch-probe.exe", 1010});
    dlg->Create();
    platform::DialogDriver d(*dlg);
    d.Press(101);
    EXPECT_EQ(WaitForFile(marker), "maximized 0");
    // With the first marker gone, only a second start can satisfy the next wait.
    QFile::remove(marker);
    d.Press(101);
    EXPECT_EQ(WaitForFile(marker), "maximized 0");
    EXPECT_TRUE(d.IsOpen());
}

TEST_F(LauncherTest, AMissingProgramChangesNothingOnScreen) {
    auto *dlg = new LauncherDlg(nullptr, 3200, nullptr, {"kelvor-no-such-program.exe", 1017});
    dlg->Create();
    platform::DialogDriver d(*dlg);
    // Taken after Create, so the dialog itself is in both lists.
    const QWidgetList before = QApplication::topLevelWidgets();
    d.Press(101);
    // Gives a queued message box the chance to appear before the comparison.
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::topLevelWidgets(), before);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(d.IsOpen());
    EXPECT_EQ(d.Caption(), "One Way Anova Power");
}

TEST_F(LauncherTest, EnterPressesGo) {
    const QString marker = InstallProbe("kelvor-launch-probe");
    auto *dlg = new LauncherDlg(nullptr, 3200, nullptr, {"kelvor-launch-probe.exe", 1017});
    dlg->Create();
    platform::DialogDriver d(*dlg);
    d.PressEnter();
    EXPECT_EQ(WaitForFile(marker), "maximized 0");
    EXPECT_TRUE(d.IsOpen());
}

}  // namespace
}  // namespace kelvor
