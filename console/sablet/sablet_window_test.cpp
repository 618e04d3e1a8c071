// sablet in its console window (offscreen): the answers typed, the ends the window shows.
#include "platform/console/console.h"
#include "platform/console/window_session.h"
#include "platform/system/wait_until.h"
#include "platform/system/window_registry.h"

#include <gtest/gtest.h>
#include "platform/console/private_registry_test_support.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

using namespace platform::console::detail;

namespace {

// The title check and the close request both use this caption.
const char *kCaption = "Fisher's Exact Test Power";

// Asked to close from outside while it waits at the inactive end: the window goes.
TEST(SabletWindow, NoTestPossibleLeavesTheWindowOpenAndInactive) {
    WindowSession s([] { return ConsoleMain(); });
    s.window().showConsole(false);
    ASSERT_TRUE(platform::testing::WaitUntil([&] { return s.window().screenText().endsWith("Enter alpha: "); }, 10000));
    EXPECT_EQ(s.window().windowTitle().toStdString(), kCaption);
    // One answer per line: alpha first, then six counts. The last two, 3 and 3, are the n21 and
    // n22 echoed at the end of the screen text.
    QGuiApplication::clipboard()->setText("0.05\n2\n2\n0\n0\n3\n3\n");
    s.window().pasteClipboard();
    ASSERT_TRUE(platform::testing::WaitUntil([&] { return s.window().inactive(); }, 10000));
    EXPECT_TRUE(s.window().screenText().endsWith("enter n21: 3\nenter n22: 3\n No test possible: pval is 1.0\n"));
    // The program has ended with 1 and no quit was posted, yet the window stays, still carrying
    // the caption that the close request needs.
    EXPECT_EQ(s.outcome().code, 1);
    EXPECT_FALSE(s.outcome().quitPosted);
    EXPECT_EQ(s.window().windowTitle().toStdString(), kCaption);
    EXPECT_FALSE(s.window().closedForGood());

    std::atomic<bool> closed{false};
    // Runs on its own thread so that this one is free to wait for the window. The join comes
    // before `closed` is read, so its result is final by then.
    std::thread closer([&] { closed = platform::CloseProgramByCaption(kCaption, 3000); });
    bool gone = platform::testing::WaitUntil([&] { return s.window().closedForGood(); }, 10000);
    closer.join();
    EXPECT_TRUE(gone);
    EXPECT_TRUE(closed);
}

TEST(SabletWindow, QAtTheEndClosesTheWindow) {
    WindowSession s([] { return ConsoleMain(); });
    s.window().showConsole(false);
    ASSERT_TRUE(platform::testing::WaitUntil([&] { return s.window().screenText().endsWith("Enter alpha: "); }, 10000));
    QTest::keyClicks(s.window().view(), "0.05\r2\r2\r1\r4\r4\r1\r");
    ASSERT_TRUE(platform::testing::WaitUntil(
        [&] { return s.window().screenText().endsWith("press any key to continue"); }, 10000));
    QTest::keyClick(s.window().view(), Qt::Key_Space);
    // The first prompt stays in the screen text, so testing only the end would pass before the key
    // had any effect. The second occurrence shows that the program moved on.
    ASSERT_TRUE(platform::testing::WaitUntil(
        [&] { return s.window().screenText().count("press any key to continue") == 2; }, 10000));
    // The table 1, 4, 4, 1 gives a log cross-product ratio of ln(1*1 / (4*4)) = -2.77, and 52/252
    // = 0.206 is its two-sided Fisher probability.
    EXPECT_TRUE(
        s.window().screenText().contains("\nobserved log cpr, test, pval, power:    -2.77  0.21 0.206 0.447\n"));
    QTest::keyClick(s.window().view(), Qt::Key_Space);
    ASSERT_TRUE(platform::testing::WaitUntil([&] { return s.window().screenText().endsWith("\n\nPress Q(q) to quit"); },
                                             10000));
    // A comes before Q, and the last check finds the prompt still ending the text, so neither key
    // is echoed.
    QTest::keyClick(s.window().view(), Qt::Key_A);
    QTest::keyClick(s.window().view(), Qt::Key_Q, Qt::ShiftModifier);
    ASSERT_TRUE(platform::testing::WaitUntil([&] { return s.window().closedForGood(); }, 10000));
    EXPECT_TRUE(s.outcome().quitPosted);
    EXPECT_EQ(s.outcome().code, 0);
    EXPECT_TRUE(s.window().screenText().endsWith("\nPress Q(q) to quit"));
}

}  // namespace

int main(int argc, char **argv) {
    // Qt picks its platform plugin when QApplication is constructed, so this must be set before
    // that.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new platform::console::testing::PrivateRegistry);
    return RUN_ALL_TESTS();
}
