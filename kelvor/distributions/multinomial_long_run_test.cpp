// The multinomial dialog's long distribution function through the guarded pump: a second press of
// its compute button during the run is dropped, and a dialog closed during the run gets no more
// writes and goes once the press is over.
#include "kelvor/distributions/multinomial.h"
#include "kelvor/distributions/multinomial_dialog.h"
#include "kelvor/fields/step_counter.h"
#include "platform/dialogkit/testing/dialog_driver.h"
#include "platform/framework/deferred_delete.h"

#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

namespace kelvor {
namespace {

using namespace multinomial;

constexpr int kTerms = 81 * 121;  // k 3, counts 80, 120, 200
constexpr const char *kCalculating = "Calculating the Distribution Function. Please be patient.";

// Queues `f` as a pending message, as a click during the run would be.
void Queue(std::function<void()> f) { QTimer::singleShot(0, qApp, std::move(f)); }

void TypeLongDistributionFunction(platform::DialogDriver &d) {
    d.SetText(136, "0.2");
    d.SetText(137, "0.3");
    d.SetText(138, "0.5");
    d.SetText(110, "80");
    d.SetText(111, "120");
    d.SetText(112, "200");
    d.SetText(kFind, "DistF");
}

// The counter's steps between two of its values, over its 16-bit turn.
int StepsBetween(std::int16_t from, std::int16_t to) { return static_cast<std::uint16_t>(to - from); }

TEST(MultinomialLongRun, ASecondPressDuringTheRunIsDropped) {
    auto *dialog = new PVmultinomDlg(nullptr, 3800);
    dialog->Create();
    platform::DialogDriver d(*dialog);
    TypeLongDistributionFunction(d);
    // A changed count and a press arrive during the run; a nested run would sum its own terms.
    bool pressedDuringRun = false;
    Queue([&] {
        d.SetText(111, "1");
        d.Press(kCompute);
        pressedDuringRun = true;
    });
    const std::int16_t before = steps::MultinomialTerms().Value();
    d.Press(kCompute);
    EXPECT_TRUE(pressedDuringRun);
    EXPECT_EQ(StepsBetween(before, steps::MultinomialTerms().Value()), kTerms);
    EXPECT_EQ(d.Text(kResult), "0.22502");  // P(X1 <= 80, X2 <= 120) of 400 at 0.2, 0.3 (R: 0.2250214)
    EXPECT_EQ(d.Text(kSampleSize), "   400");
    d.Press(1);
    platform::RunDeferredDeletions();
}

TEST(MultinomialLongRun, ADialogClosedDuringTheRunGetsNoMoreWrites) {
    auto *dialog = new PVmultinomDlg(nullptr, 3800);
    dialog->Create();
    platform::DialogDriver d(*dialog);
    TypeLongDistributionFunction(d);
    bool aliveAfterClose = false;
    Queue([&] {
        d.Press(1);
        QCoreApplication::processEvents();
        aliveAfterClose = !d.IsDeleted();
    });
    const std::int16_t before = steps::MultinomialTerms().Value();
    d.Press(kCompute);
    EXPECT_TRUE(aliveAfterClose);
    EXPECT_FALSE(d.IsOpen());
    EXPECT_LT(StepsBetween(before, steps::MultinomialTerms().Value()), 1001);  // stopped at the first pump
    EXPECT_EQ(d.Text(kStatus), kCalculating);                                  // nothing written after the close
    EXPECT_EQ(d.Text(kResult), "      ");
    platform::RunDeferredDeletions();
    EXPECT_TRUE(d.IsDeleted());
}

}  // namespace
}  // namespace kelvor
