// The simulation's long run through the guarded pump of the real dialog: a second press of its
// "&Go" during the run is dropped, and a dialog closed during the run gets no more writes and
// goes once the press is over.
#include "kelvor/fields/step_counter.h"
#include "kelvor/power/rank_sum_power_test_support.h"
#include "platform/dialogkit/testing/dialog_driver.h"
#include "platform/framework/deferred_delete.h"

#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

namespace kelvor {
namespace {

using namespace rank_sum_power;
using namespace testing;

constexpr int kDraws = 500 * (5 + 5);  // the first column: 500 tables at N 5 and 5
const ColumnIds kFirst = ColumnOf(0);

// Queues `f` as a pending message, as a click during the run would be.
void Queue(std::function<void()> f) { QTimer::singleShot(0, qApp, std::move(f)); }

void TypeFirstColumn(platform::DialogDriver &d) {
    for (const auto &[id, text] : Column(Profiles({"1", "0"}, {"0", "1"}), 0, "5", "5", "500"))
        d.SetText(id, QString::fromStdString(text));
}

// The counter's steps between two of its values, over its 16-bit turn.
int StepsBetween(std::int16_t from, std::int16_t to) { return static_cast<std::uint16_t>(to - from); }

TEST(RankSumPowerLongRun, ASecondPressDuringTheRunIsDropped) {
    auto *dialog = new PVwilcoxpDlg(nullptr, 3300, nullptr, FixedClock);
    dialog->Create();
    platform::DialogDriver d(*dialog);
    TypeFirstColumn(d);
    // A changed size and a press arrive during the run; a nested run would draw its own tables.
    bool pressedDuringRun = false;
    Queue([&] {
        d.SetText(kFirst.nref, "1");
        d.Press(kGo);
        pressedDuringRun = true;
    });
    const std::int16_t before = steps::RankSumDraws().Value();
    d.Press(kGo);
    EXPECT_TRUE(pressedDuringRun);
    EXPECT_EQ(StepsBetween(before, steps::RankSumDraws().Value()), kDraws);
    EXPECT_EQ(d.Text(kFirst.power), "  1.0000");
    EXPECT_EQ(d.Text(kStatus), "Ready to evaluate the next table");
    d.Press(1);
    platform::RunDeferredDeletions();
}

TEST(RankSumPowerLongRun, ADialogClosedDuringTheRunGetsNoMoreWrites) {
    auto *dialog = new PVwilcoxpDlg(nullptr, 3300, nullptr, FixedClock);
    dialog->Create();
    platform::DialogDriver d(*dialog);
    TypeFirstColumn(d);
    bool aliveAfterClose = false;
    Queue([&] {
        d.Press(1);
        QCoreApplication::processEvents();
        aliveAfterClose = !d.IsDeleted();
    });
    const std::int16_t before = steps::RankSumDraws().Value();
    d.Press(kGo);
    EXPECT_TRUE(aliveAfterClose);
    EXPECT_FALSE(d.IsOpen());
    EXPECT_LT(StepsBetween(before, steps::RankSumDraws().Value()), 1001);  // stopped at the first pump
    // The first pump comes before the first interim values: nothing was written.
    EXPECT_EQ(d.Text(kStatus), kRankSumPowerStatus);
    EXPECT_EQ(d.Text(kFirst.power), "");
    platform::RunDeferredDeletions();
    EXPECT_TRUE(d.IsDeleted());
}

}  // namespace
}  // namespace kelvor
