// The console window with a program on its own thread, driven as a user would (offscreen).
#include "platform/console/console.h"
#include "platform/console/window_session.h"
#include "platform/system/wait_until.h"

#include <gtest/gtest.h>
#include "platform/console/private_registry_test_support.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <clocale>
#include <thread>

namespace pc = platform::console;
using namespace platform::console::detail;

namespace {

// Waits until the window's text ends with `tail`.
bool screenEndsWith(WindowSession &s, const QString &tail) {
    // The program prints on its own thread, so its text arrives some time after the step that
    // caused it; the tests poll here before they act on a prompt.
    return platform::testing::WaitUntil([&] { return s.window().screenText().endsWith(tail); });
}

// The application object sets the user's locale; a German one must not turn "0.05" into 0.
TEST(ConsoleWindow, NumbersKeepTheirPointUnderAnyLocale) {
    // setlocale gives null and changes nothing when the locale is not installed. The locale
    // belongs to the whole process, so the program's thread reads and prints under it too.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "no German locale here";
    float alpha = 0;
    WindowSession s([&] {
        pc::Printf("Enter alpha: ");
        pc::Scanf("%f", &alpha);
        pc::Printf("%4.3f\n", alpha);
        pc::PostQuit(0);
        return 0;
    });
    ASSERT_TRUE(screenEndsWith(s, "Enter alpha: "));
    s.window().feedTyped("0.05\n");
    ASSERT_TRUE(platform::testing::WaitUntil([&] { return s.window().closedForGood(); }));
    // Put back for the tests that follow in this process, and only after the program has done its
    // last read and print.
    std::setlocale(LC_ALL, "C");
    EXPECT_FLOAT_EQ(alpha, 0.05f);
    // With a decimal comma in force, the read would stop at "0" and the print would give "0,050".
    EXPECT_EQ(s.window().screenText().toStdString(), "Enter alpha: 0.05\n0.050\n");
}

TEST(ConsoleWindow, ReturnOverwritesTheLineAndNewLinesScroll) {
    WindowSession s([] {
        // The return goes to column 0 without erasing, XY replaces ab, and the line feed leaves
        // cdef standing.
        pc::Printf("abcdef\rXY\n");
        pc::Printf("running: -1 (ticker)\r");
        // The "1" lands on the minus sign in column 9 and the old 1 in column 10 stays, which
        // gives "11".
        pc::Printf("running: 1\r");
        // A backspace only moves left: two of them put the cursor on the "s" of "last", and ST
        // then overwrites "st".
        pc::Printf("\nlast\b\bST\n");
        for (int i = 0; i < 300; ++i) pc::Printf("line %d\n", i);
        pc::PostQuit(0);
        pc::GetKey();
        return 0;
    });
    ASSERT_TRUE(screenEndsWith(s, "line 299\n"));
    QStringList lines = s.window().screenText().split('\n');
    EXPECT_EQ(lines[0].toStdString(), "XYcdef");
    EXPECT_EQ(lines[1].toStdString(), "running: 11 (ticker)");  // the shorter text leaves the rest
    EXPECT_EQ(lines[2].toStdString(), "laST");
    EXPECT_EQ(lines[3].toStdString(), "line 0");
    // Three lines, the 300 numbered ones, and the empty piece that split() gives after the last
    // line feed. The count also shows that scrolling drops no line from the text.
    EXPECT_EQ(lines.size(), 3 + 300 + 1);
}

TEST(ConsoleWindow, LineIsEchoedAndEditedAndTheNextKeyIsAFreshOne) {
    int value = 0, key = 0, second = 0;
    WindowSession s([&] {
        pc::Printf("enter n11: ");
        pc::Scanf("%d", &value);
        pc::Printf("press any key to continue");
        key = pc::GetKey();
        pc::Printf("\nnext: ");
        pc::Scanf("%d", &second);
        pc::PostQuit(0);
        return 0;
    });
    s.window().showConsole(false);
    ASSERT_TRUE(screenEndsWith(s, "enter n11: "));
    QTest::keyClicks(s.window().view(), "129");
    QTest::keyClick(s.window().view(), Qt::Key_Backspace);
    // Backspace leaves "12"; Left then moves between the digits without erasing, so the 7 is
    // inserted and the line reads 172.
    QTest::keyClick(s.window().view(), Qt::Key_Left);
    QTest::keyClicks(s.window().view(), "7");
    ASSERT_TRUE(screenEndsWith(s, "enter n11: 172"));
    // The cursor still stands before the 2. Return must hand over the whole line and not just the
    // part left of the cursor.
    QTest::keyClick(s.window().view(), Qt::Key_Return);
    ASSERT_TRUE(screenEndsWith(s, "enter n11: 172\npress any key to continue"));
    // The program stores the value before it prints the prompt awaited above, so the variable is
    // settled here although the program is still running.
    EXPECT_EQ(value, 172);
    EXPECT_EQ(key, 0);  // the Enter of the line is not taken as the key
    QTest::keyClick(s.window().view(), Qt::Key_X);
    ASSERT_TRUE(screenEndsWith(s, "\nnext: "));
    EXPECT_EQ(key, 'x');
    QTest::keyClicks(s.window().view(), "44");
    // Key_Enter is the keypad's key, Key_Return the main one; between them the two reads cover
    // both.
    QTest::keyClick(s.window().view(), Qt::Key_Enter);
    ASSERT_TRUE(platform::testing::WaitUntil([&] { return s.window().closedForGood(); }));
    EXPECT_EQ(second, 44);
    EXPECT_TRUE(s.outcome().quitPosted);
}

TEST(ConsoleWindow, PasteIsTypedInputAndTypeAheadWaitsForItsRead) {
    float alpha = 0;
    int tail = -1, key = 0;
    bool hit = false;
    // Holds the program back from its reads until the paste is done, so that the text really is
    // type-ahead.
    std::atomic<bool> go{false};
    WindowSession s([&] {
        while (!go) pc::KeyHit();
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        // True because pasted text is waiting. The test takes nothing away: the read that follows
        // still gets the whole "0.05".
        hit = pc::KeyHit();
        pc::Printf("alpha: ");
        pc::Scanf("%f", &alpha);
        pc::Printf("tail: ");
        pc::Scanf("%d", &tail);
        key = pc::GetKey();
        pc::PostQuit(0);
        return 0;
    });
    // The three parts go to three reads: a line ended by CR LF, a line ended by LF, and a q
    // without a line end for GetKey.
    QGuiApplication::clipboard()->setText("0.05\r\n2\nq");
    s.window().pasteClipboard();  // typed while the program computes
    go = true;
    ASSERT_TRUE(platform::testing::WaitUntil([&] { return s.window().closedForGood(); }));
    EXPECT_TRUE(hit);
    EXPECT_FLOAT_EQ(alpha, 0.05f);
    EXPECT_EQ(tail, 2);
    EXPECT_EQ(key, 'q');
    // Each line is echoed at the read that takes it, after that read's prompt, although all of it
    // was pasted before the first prompt. A CR LF counted as two line ends would show as an extra
    // blank line.
    EXPECT_TRUE(s.window().screenText().startsWith("alpha: 0.05\ntail: 2\n"));
}

TEST(ConsoleWindow, EndWithoutQuitLeavesAnInactiveWindow) {
    WindowSession s([] {
        pc::SetCaption("Console Test Inactive");
        pc::Printf(" No test possible: pval is 1.0\n");
        // Returning without a posted quit makes windowCloses() false, so the window stays although
        // the program is over.
        return 1;
    });
    ASSERT_TRUE(platform::testing::WaitUntil([&] { return s.window().inactive(); }));
    EXPECT_FALSE(s.window().closedForGood());
    EXPECT_EQ(s.window().windowTitle(), "Console Test Inactive");
    EXPECT_EQ(s.outcome().code, 1);
    EXPECT_EQ(s.outcome().reason, EndReason::Returned);

    // input is off: typing and pasting change nothing
    QTest::keyClicks(s.window().view(), "abc");
    QGuiApplication::clipboard()->setText("pasted");
    s.window().pasteClipboard();
    // Lets queued events run first, so a late effect of the typing or pasting would show in the
    // comparison.
    QCoreApplication::processEvents();
    EXPECT_EQ(s.window().screenText(), " No test possible: pval is 1.0\n");

    // Copy (from the Edit menu's key) and Print still work
    s.window().showConsole(false);
    // The copy key is a menu shortcut, and Qt delivers shortcuts only to the active window.
    s.window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&s.window()));
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(s.window().view(), Qt::Key_C, Qt::ControlModifier);
    // Nothing is selected, so Copy takes the whole text.
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), " No test possible: pval is 1.0\n");
    QTemporaryDir dir;
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("console.pdf"));
    EXPECT_TRUE(s.window().printTo(printer));
    QFile pdf(dir.filePath("console.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");

    // and the user closes it
    s.window().close();
    EXPECT_TRUE(s.window().closedForGood());
}

// A fatal message stays readable: the window waits, inactive, for a key or its close, while the
// program's exit code is already settled.
TEST(ConsoleWindow, QuitAfterKeyKeepsTheWindowUntilAKeyOrItsClose) {
    for (bool byKey : {true, false}) {
        WindowSession s([]() -> int {
            pc::Printf("fatal\n");
            // The two codes differ on purpose: the outcome below must carry the 1 of ExitProgram
            // and not this 0.
            pc::PostQuitAfterKey(0);
            pc::ExitProgram(1);
        });
        s.window().showConsole(false);
        // Also accepts a closed window, so one that closes too early fails at the check below
        // instead of using up the wait.
        ASSERT_TRUE(platform::testing::WaitUntil([&] { return s.window().inactive() || s.window().closedForGood(); }));
        // Gives a window that would close by itself the time to do so before the test says that it
        // stayed.
        QTest::qWait(50);
        EXPECT_FALSE(s.window().closedForGood()) << byKey;
        EXPECT_TRUE(s.window().closesOnKey());
        EXPECT_EQ(s.window().screenText(), "fatal\n");
        EXPECT_EQ(s.outcome().code, 1);
        EXPECT_EQ(s.outcome().reason, EndReason::Exited);
        if (byKey)
            QTest::keyClick(s.window().view(), Qt::Key_Return);
        else
            s.window().close();
        EXPECT_TRUE(platform::testing::WaitUntil([&] { return s.window().closedForGood(); })) << byKey;
    }
}

TEST(ConsoleWindow, ClosingEndsAProgramAtItsPromptAndInItsComputation) {
    for (bool atPrompt : {true, false}) {
        WindowSession s([atPrompt] {
            pc::Printf("ready\n");
            if (atPrompt) {
                int v;
                pc::Scanf("%d", &v);
            } else {
                // This loop has no exit of its own. It ends because a key test throws ProgramEnd
                // once a close was requested, which unwinds the thread.
                for (;;) pc::KeyHit();
            }
            // Not reached when the close works; a 7 in the outcome would mean that the program ran
            // on to its normal end.
            return 7;
        });
        s.window().showConsole(false);
        ASSERT_TRUE(screenEndsWith(s, "ready\n"));
        s.window().close();  // the user's close request
        ASSERT_TRUE(platform::testing::WaitUntil([&] { return s.window().closedForGood(); }, 3000)) << atPrompt;
        EXPECT_EQ(s.outcome().reason, EndReason::CloseRequest);
        EXPECT_EQ(s.outcome().code, 0);
    }
}

}  // namespace

int main(int argc, char **argv) {
    // Must come before the QApplication, which picks its platform plugin while it is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new platform::console::testing::PrivateRegistry);
    // Runs the SetUp of PrivateRegistry before the first test, so the registry directory is in
    // place when the first window opens.
    return RUN_ALL_TESTS();
}
