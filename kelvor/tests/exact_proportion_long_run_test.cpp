// A press of the exact test for one proportion is a long run: every 100th binomial term lets the
// program's waiting messages through, "Computing" shows meanwhile, and a dialog closed during the
// run stops it at once and gets no more writes.
#include "kelvor/fields/step_counter.h"
#include "kelvor/fields/text_fields.h"
#include "kelvor/tests/test_dialogs.h"
#include "platform/dialogkit/testing/dialog_driver.h"
#include "platform/framework/deferred_delete.h"

#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdint>

namespace kelvor {
namespace {

// How far the program's counter of binomial terms moved from `before` (fewer than 65536 terms).
long TermsSince(std::int16_t before) { return static_cast<std::uint16_t>(steps::BinomialTerms().Value() - before); }

// The multiples of 100 among `terms` values of the counter from `first` on.
long DuePumps(std::int16_t first, long terms) {
    long due = 0;
    for (long i = 0; i < terms; ++i, first = static_cast<std::int16_t>(first + 1)) due += first % 100 == 0;
    return due;
}

const FieldTexts kLargeSample = {{101, "3000000"}, {102, "1e7"}, {103, "0.3"}, {104, "0.31"}, {105, "0.05"}};

TEST(ExactProportionLongRun, PumpsEveryHundredthBinomialTerm) {
    for (bool umpu : {false, true}) {
        TextFields fields({{101, "600"}, {102, "2000"}, {103, "0.3"}, {104, "0.31"}, {105, "0.05"}, {106, "Two"}},
                          umpu ? std::set<int>{141} : std::set<int>{});
        const std::int16_t before = steps::BinomialTerms().Value();
        forms::kExactOneProportion.press(fields);
        const long terms = TermsSince(before);
        EXPECT_GE(terms, 2000) << umpu;
        EXPECT_EQ(fields.Pumps(), DuePumps(before, terms)) << umpu;
        EXPECT_NE(fields.TextOf(138), "Computing") << umpu;
    }
}

class ExactProportionDialogRun : public ::testing::Test {
protected:
    platform::DialogDriver Open() {
        auto *dialog = new PVexactp1_dlgDlg(nullptr, 4100);
        dialog->Create();
        platform::DialogDriver d(*dialog);
        for (const auto &[id, text] : kLargeSample) d.SetText(id, QString::fromStdString(text));
        return d;
    }
    void TearDown() override {
        for (platform::PVDialog *d : platform::OpenDialogs()) d->CloseView(2);
        platform::RunDeferredDeletions();
    }
};

TEST_F(ExactProportionDialogRun, ShowsComputingWhileItRuns) {
    platform::DialogDriver d = Open();
    QString during;
    QTimer::singleShot(0, qApp, [&] { during = d.Text(138); });
    d.Press(112);
    EXPECT_EQ(during, "Computing");
    EXPECT_EQ(d.Text(139), "2997159");  // R: the largest count below the mean with a p-value under 0.05
    EXPECT_EQ(d.Text(140), "3002841");
    EXPECT_EQ(d.Text(138), "The pvalue test decision is to fail to reject H0.  Enter more data.");
}

TEST_F(ExactProportionDialogRun, ADialogClosedDuringTheRunStopsItAndGetsNoMoreWrites) {
    platform::DialogDriver d = Open();
    QTimer::singleShot(0, qApp, [&] { d.Press(1); });
    const std::int16_t before = steps::BinomialTerms().Value();
    d.Press(112);
    EXPECT_LE(TermsSince(before), 100);  // no term after the pump that saw the close
    EXPECT_FALSE(d.IsOpen());
    EXPECT_EQ(d.Text(138), "Computing");
    for (int id : {162, 108, 110, 109, 136, 137, 139, 145}) EXPECT_EQ(d.Text(id), "") << id;
    platform::RunDeferredDeletions();
    EXPECT_TRUE(d.IsDeleted());
}

}  // namespace
}  // namespace kelvor
