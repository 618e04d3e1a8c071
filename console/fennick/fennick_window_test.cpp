// fennick in its console window (offscreen): a run-time error stays on screen until a key or the
// window's close, and still ends the program with exit code 1.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <atomic>
#include <thread>

#include "platform/console/console.h"
#include "platform/console/private_registry_test_support.h"
#include "platform/console/window_session.h"
#include "platform/system/wait_until.h"
#include "platform/system/window_registry.h"

using namespace platform::console::detail;
using platform::testing::WaitUntil;

namespace {

// Written out here instead of taken from dialogue.h, so a change of the caption there must be made
// here too.
const char *kCaption = "ANOVA Power";
// The expected end of the screen, with the echo of the typed 1. The contrast sets the mse to 1
// itself, so the number of groups is what ncpfault reports.
const QString kShown = "enter number of groups, a: 1\n"
                       "run-time error...\n"
                       " the number of groups, a, is 1: it must be above 1\n"
                       "...now exiting to system...\n";

// Runs fennick up to the run-time error of one group; the window must then wait.
void toruntimeerror(WindowSession &s) {
    s.window().showConsole(false);
    ASSERT_TRUE(WaitUntil([&] { return s.window().screenText().endsWith("enter choice (0,1,2): "); }, 10000));
    EXPECT_EQ(s.window().windowTitle().toStdString(), kCaption);
    // Both answers are typed at once: 2 picks the contrast, which asks for no mse, so the 1 for
    // the groups leads straight to the error.
    QTest::keyClicks(s.window().view(), "2\r1\r");
    // The wait also ends on a closed window, so a window that closes too early fails at the check
    // below and not by a timeout. The 50 ms after it give a late close time to show.
    ASSERT_TRUE(WaitUntil([&] { return s.window().inactive() || s.window().closedForGood(); }, 10000));
    QTest::qWait(50);
    EXPECT_FALSE(s.window().closedForGood());
    EXPECT_TRUE(s.window().closesOnKey());
    EXPECT_TRUE(s.window().screenText().endsWith(kShown)) << s.window().screenText().toStdString();
    // The code is settled while the window is still open: it is the 1 of ExitProgram, not the 0
    // given to PostQuitAfterKey.
    EXPECT_EQ(s.outcome().code, 1);
    EXPECT_TRUE(s.outcome().quitPosted);
}

TEST(FennickWindow, RunTimeErrorStaysOnScreenUntilAKey) {
    WindowSession s([] { return ConsoleMain(); });
    toruntimeerror(s);
    QTest::keyClick(s.window().view(), Qt::Key_Space);
    EXPECT_TRUE(WaitUntil([&] { return s.window().closedForGood(); }, 10000));
    EXPECT_EQ(s.outcome().code, 1);
}

TEST(FennickWindow, RunTimeErrorWindowClosesWhenAskedToByCaption) {
    WindowSession s([] { return ConsoleMain(); });
    toruntimeerror(s);
    std::atomic<bool> closed{false};
    // The close request runs on a second thread so that this one can watch for the window to close
    // meanwhile.
    std::thread closer([&] { closed = platform::CloseProgramByCaption(kCaption, 3000); });
    const bool gone = WaitUntil([&] { return s.window().closedForGood(); }, 10000);
    // Joining first makes the value of closed final, and a thread still joinable at its
    // destruction would terminate the test program.
    closer.join();
    EXPECT_TRUE(gone);
    EXPECT_TRUE(closed);
    EXPECT_EQ(s.outcome().code, 1);
}

}  // namespace

int main(int argc, char **argv) {
    // Has to be set before the QApplication is built, since its constructor loads the platform
    // plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new platform::console::testing::PrivateRegistry);
    return RUN_ALL_TESTS();
}
