// The calculator's two launchers start the real console programs, each in a window of its own
// that takes its caption; when the calculator ends, both windows close and their programs end.
#include "kelvor/shell/tapp.h"
#include "platform/dialogkit/testing/dialog_driver.h"
#include "platform/dialogkit/pv_dialog.h"
#include "platform/framework/frame_window.h"
#include "platform/system/testing/gui_test_app.h"
#include "platform/framework/testing/window_system_keys.h"
#include "platform/system/window_registry.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

// Processes other than this one that run with `runtimeDir` as their registry, zombies left out.
int LiveProgramsUsing(const std::string &runtimeDir) {
    const std::string wanted = "XDG_RUNTIME_DIR=" + runtimeDir;
    int count = 0;
    DIR *proc = opendir("/proc");
    if (proc == nullptr) return -1;
    while (dirent *entry = readdir(proc)) {
        const std::string name = entry->d_name;
        if (name.find_first_not_of("0123456789") != std::string::npos || std::stoi(name) == getpid()) continue;
        std::ifstream stat("/proc/" + name + "/stat");
        std::string statLine;
        std::getline(stat, statLine);
        const std::size_t close = statLine.rfind(')');
        if (close == std::string::npos || close + 2 >= statLine.size() || statLine[close + 2] == 'Z') continue;
        std::ifstream environ("/proc/" + name + "/environ", std::ios::binary);
        for (std::string var; std::getline(environ, var, '\0');)
            if (var == wanted) {
                ++count;
                break;
            }
    }
    closedir(proc);
    return count;
}

class Launchers : public ::testing::Test {
protected:
    void SetUp() override {
        platform::testing::GuiTestApp();
        char pattern[] = "/tmp/quantara-launch-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        runtimeDir_ = pattern;
        setenv("XDG_RUNTIME_DIR", runtimeDir_.c_str(), 1);
        // Only the programs beside the calculator may be found.
        savedPath_ = std::getenv("PATH") ? std::getenv("PATH") : "";
        setenv("PATH", "", 1);
    }
    void TearDown() override {
        setenv("PATH", savedPath_.c_str(), 1);
        unsetenv("XDG_RUNTIME_DIR");
        std::system(("rm -rf '" + runtimeDir_ + "'").c_str());
    }

    // Opens the launcher of `command` from the main window and presses its Go.
    static void Launch(platform::TFrameWindow &main, int command) {
        ASSERT_TRUE(main.Find(command));
        platform::PVDialog *launcher = platform::OpenDialogs().empty() ? nullptr : platform::OpenDialogs().back();
        ASSERT_NE(launcher, nullptr);
        platform::DialogDriver(*launcher).Press(101);
    }

    std::string runtimeDir_;
    std::string savedPath_;
};

TEST_F(Launchers, StartTheProgramsInTheirOwnWindowsAndTheCalculatorsEndClosesThem) {
    bool bothUp = false;
    {
        kelvor::TApp app;
        QTimer::singleShot(0, [&, this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr) << "no start-up box";
            box->button(QMessageBox::Ok)->click();
            platform::TFrameWindow &main = *app.GetMainWindow();
            Launch(main, 1032);
            Launch(main, 1030);
            bothUp = platform::testing::WaitUntil(
                [] {
                    return platform::FindWindowByCaption("Fisher's Exact Test Power") &&
                           platform::FindWindowByCaption("ANOVA Power");
                },
                30000);
            QTimer::singleShot(0, &main, [&main] { main.close(); });
        });
        EXPECT_EQ(app.Run(), 0);
    }
    ASSERT_TRUE(bothUp) << "a console program's window never appeared";
    // The calculator asks and does not wait: each program closes its window when it sees the request.
    EXPECT_TRUE(platform::testing::WaitUntil(
        [] {
            return !platform::FindWindowByCaption("Fisher's Exact Test Power") &&
                   !platform::FindWindowByCaption("ANOVA Power");
        },
        15000))
        << "a console program's window stayed open";
    EXPECT_TRUE(platform::testing::WaitUntil([this] { return LiveProgramsUsing(runtimeDir_) == 0; }, 15000))
        << LiveProgramsUsing(runtimeDir_) << " program(s) still running";
}

}  // namespace
