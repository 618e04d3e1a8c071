// A long run through the dialog base: it lets waiting messages through at its intervals; a second
// press of the same dialog during it is dropped; a dialog closed during it is left alone and goes
// once the press is over; the program's quit waits for the run and is not lost.
#include "kelvor/dialogbase/probe_dialog_test_support.h"
#include "kelvor/fields/step_counter.h"
#include "platform/dialogkit/testing/dialog_driver.h"
#include "platform/framework/deferred_delete.h"
#include "platform/system/message_pump.h"

#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace kelvor {
namespace {

using namespace testing;

constexpr int kSteps = 5000;

// Queues `f` as a pending message, as a click during the run would be.
void Queue(std::function<void()> f) { QTimer::singleShot(0, qApp, std::move(f)); }

struct RunLog {
    int started = 0;
    int finished = 0;
    int stepsDone = 0;
};

// A press that counts kSteps steps on its own counter, then writes "done".
void LongPress(ProbeDialog &dialog, RunLog &run, StepCounter &counter) {
    dialog.press = [&run, &counter](Fields &f) {
        ++run.started;
        f.SetText(kStatus, "Running");
        for (int i = 0; i < kSteps; ++i) {
            if (!f.Step(counter)) return;
            ++run.stepsDone;
        }
        f.SetText(kStatus, "done");
        ++run.finished;
    };
}

class LongRunTest : public ::testing::Test {
protected:
    void TearDown() override {
        for (platform::PVDialog *d : platform::OpenDialogs()) d->CloseView(2);
        platform::RunDeferredDeletions();
    }
    StepCounter counter{1000};
};

TEST_F(LongRunTest, WaitingMessagesRunDuringTheRun) {
    auto *dialog = new ProbeDialog;
    RunLog run;
    LongPress(*dialog, run, counter);
    dialog->Create();
    platform::DialogDriver d(*dialog);
    int stepsWhenHandled = -1;
    Queue([&] { stepsWhenHandled = run.stepsDone; });
    d.Press(kGo);
    EXPECT_EQ(stepsWhenHandled, 999);  // handled at the first pump, the 1000th step
    EXPECT_EQ(run.finished, 1);
    EXPECT_EQ(d.Text(kStatus), "done");
}

TEST_F(LongRunTest, ASecondPressOfTheSameDialogIsDroppedAnotherDialogRuns) {
    auto *dialog = new ProbeDialog;
    auto *other = new ProbeDialog;
    RunLog run, otherRun;
    StepCounter otherCounter{1000};
    LongPress(*dialog, run, counter);
    LongPress(*other, otherRun, otherCounter);
    dialog->Create();
    other->Create();
    platform::DialogDriver d(*dialog), o(*other);
    Queue([&] {
        d.Press(kGo);
        o.Press(kGo);
    });
    d.Press(kGo);
    EXPECT_EQ(run.started, 1);
    EXPECT_EQ(run.finished, 1);
    EXPECT_EQ(otherRun.finished, 1);
    d.Press(kGo);  // once the run is over, the dialog computes again
    EXPECT_EQ(run.finished, 2);
}

TEST_F(LongRunTest, ADialogClosedDuringTheRunIsLeftAloneAndGoesAfterIt) {
    for (bool byQuit : {true, false}) {
        auto *dialog = new ProbeDialog;
        RunLog run;
        LongPress(*dialog, run, counter);
        dialog->Create();
        platform::DialogDriver d(*dialog);
        bool aliveAfterClose = false;
        Queue([&] {
            if (byQuit)
                d.Press(1);
            else
                d.CloseBySystem();
            QCoreApplication::processEvents();  // whatever the close leaves pending runs as well
            aliveAfterClose = !d.IsDeleted();
        });
        d.Press(kGo);
        EXPECT_TRUE(aliveAfterClose) << byQuit;
        EXPECT_EQ(run.started, 1) << byQuit;
        EXPECT_EQ(run.finished, 0) << byQuit;
        EXPECT_EQ(run.stepsDone, 999) << byQuit;  // stopped at the pump that saw the close
        EXPECT_FALSE(d.IsOpen()) << byQuit;
        EXPECT_EQ(d.Text(kStatus), "Running") << byQuit;  // nothing written after the close
        platform::RunDeferredDeletions();
        EXPECT_TRUE(d.IsDeleted()) << byQuit;
    }
}

TEST_F(LongRunTest, QuitDuringTheRunEndsItAndReachesTheLoopAfterIt) {
    QApplication &app = *qApp;
    auto *dialog = new ProbeDialog;
    RunLog run;
    LongPress(*dialog, run, counter);
    dialog->Create();
    platform::DialogDriver d(*dialog);
    // The press comes from the program's loop, as a click does; the quit arrives during its run.
    bool openAfterRun = false;
    QString statusAfterRun;
    Queue([&] {
        Queue([] { QCoreApplication::quit(); });
        d.Press(kGo);
        openAfterRun = d.IsOpen();
        statusAfterRun = d.Text(kStatus);
    });
    bool fallback = false;
    QTimer::singleShot(10000, &app, [&] {
        fallback = true;
        QCoreApplication::exit(1);
    });
    EXPECT_EQ(app.exec(), 0);
    EXPECT_FALSE(fallback);
    EXPECT_EQ(run.started, 1);
    EXPECT_EQ(run.finished, 0);
    EXPECT_EQ(statusAfterRun, "Running");  // nothing written once the quit was seen
    EXPECT_TRUE(openAfterRun);             // the quit ended the run, not the dialog: the program's end closes it
    EXPECT_FALSE(platform::PumpRun::QuitPending());
}

}  // namespace
}  // namespace kelvor
