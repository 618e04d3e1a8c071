#include "platform/system/message_pump.h"

#include <gtest/gtest.h>

#include <QTimer>
#include <QWidget>
#include <functional>

#include "platform/system/testing/gui_test_app.h"

namespace {

using platform::PumpRun;
using platform::testing::GuiTestApp;

// Queues `f` as the next pending event, as a button press during a run would be.
void Queue(std::function<void()> f) { QTimer::singleShot(0, GuiTestApp().instance(), std::move(f)); }

TEST(MessagePump, RunsOfOneDialogNeverNest) {
    GuiTestApp();
    QObject dialog, other;
    PumpRun run(&dialog);
    ASSERT_TRUE(run.Started());
    bool sameStarted = true, otherStarted = false, handled = false;
    Queue([&] {
        PumpRun again(&dialog);  // the same dialog's compute button pressed during its run
        sameStarted = again.Started();
        PumpRun second(&other);  // another dialog may run meanwhile
        otherStarted = second.Started();
        handled = true;
    });
    EXPECT_TRUE(run.Pump());
    EXPECT_TRUE(handled);
    EXPECT_FALSE(sameStarted);
    EXPECT_TRUE(otherStarted);
    EXPECT_FALSE(PumpRun(nullptr).Started());
}

TEST(MessagePump, DialogRunsAgainOnceItsRunEnded) {
    GuiTestApp();
    QObject dialog;
    {
        PumpRun run(&dialog);
        ASSERT_TRUE(run.Started());
    }
    PumpRun again(&dialog);
    EXPECT_TRUE(again.Started());
}

TEST(MessagePump, DialogThatGoesDuringThePumpIsReported) {
    GuiTestApp();
    struct Case {
        const char *what;
        std::function<void(QWidget *&)> act;
        bool alive;
    };
    const Case cases[] = {
        {"nothing happens", [](QWidget *&) {}, true},
        {"deleted",
         [](QWidget *&w) {
             delete w;
             w = nullptr;
         },
         false},
        {"closed", [](QWidget *&w) { w->close(); }, false},
    };
    for (const Case &c : cases) {
        QWidget *dialog = new QWidget;
        dialog->show();
        {
            PumpRun run(dialog);
            Queue([&] { c.act(dialog); });
            EXPECT_EQ(run.Pump(), c.alive) << c.what;
            EXPECT_EQ(run.DialogAlive(), c.alive) << c.what;
            if (!c.alive) {
                EXPECT_FALSE(run.Pump()) << c.what;
            }
        }
        delete dialog;
    }
}

TEST(MessagePump, DialogNeverShownStaysUsable) {
    GuiTestApp();
    QWidget dialog;  // a dialog driven before it is shown
    PumpRun run(&dialog);
    EXPECT_TRUE(run.Pump());
}

TEST(MessagePump, TasksAfterRunsWaitForTheLastRunToEnd) {
    GuiTestApp();
    int ran = 0;
    platform::AfterRuns([&] { ++ran; });
    EXPECT_EQ(ran, 1);  // no run: at once
    QObject dialog, other;
    {
        PumpRun outer(&dialog);
        {
            PumpRun inner(&other);
            platform::AfterRuns([&] { ++ran; });
        }
        EXPECT_EQ(ran, 1);  // the outer run still computes
    }
    EXPECT_EQ(ran, 2);
}

TEST(MessagePump, QuitDuringARunIsHeldAndPostedAfterIt) {
    QApplication &app = GuiTestApp();
    QObject dialog, other;
    bool firstPump = true, pendingInRun = false, innerPump = true, pendingAfterInner = false, pendingAfter = true;
    // The run starts from inside the program's loop, as a compute button's handler does.
    Queue([&] {
        {
            PumpRun run(&dialog);
            Queue([] { QCoreApplication::quit(); });
            firstPump = run.Pump();
            pendingInRun = PumpRun::QuitPending();
            // A nested run of another dialog sees it too and ends; the quit waits for the outer run.
            {
                PumpRun inner(&other);
                innerPump = inner.Pump();
            }
            pendingAfterInner = PumpRun::QuitPending();
        }
        pendingAfter = PumpRun::QuitPending();
    });
    // The held quit reaches the loop once the run is over; the fallback only guards against a hang.
    bool fallback = false;
    QTimer::singleShot(10000, &app, [&] {
        fallback = true;
        QCoreApplication::exit(1);
    });
    EXPECT_EQ(app.exec(), 0);
    EXPECT_FALSE(fallback);
    EXPECT_FALSE(firstPump);
    EXPECT_TRUE(pendingInRun);
    EXPECT_FALSE(innerPump);
    EXPECT_TRUE(pendingAfterInner);
    EXPECT_FALSE(pendingAfter);
}

}  // namespace
