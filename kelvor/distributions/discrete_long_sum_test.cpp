// The negative binomial and hypergeometric distribution functions are sums of one term per count:
// a long one lets the program's messages through every 1000th term, and stops writing once its
// dialog is closed.
#include "kelvor/distributions/discrete_dialogs.h"
#include "kelvor/fields/step_counter.h"
#include "kelvor/fields/text_fields.h"
#include "platform/dialogkit/testing/dialog_driver.h"
#include "platform/framework/deferred_delete.h"

#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdint>

namespace kelvor {
namespace {

// The multiples of 1000 among the next `terms` values of the program's counter of summed terms.
long DuePumps(long terms) {
    long due = 0;
    std::int16_t value = steps::DiscreteSumTerms().Value();
    for (long n = 0; n < terms; ++n, value = static_cast<std::int16_t>(value + 1)) due += value % 1000 == 0;
    return due;
}

TEST(DiscreteLongSum, PumpsEveryThousandthTerm) {
    struct Sum {
        const DiscreteForm &form;
        FieldTexts typed;
        long terms;
        int resultId;
    };
    const Sum sums[] = {
        {forms::kNegativeBinomial, {{136, "5000"}, {137, "1"}, {138, "0.001"}}, 5001, 140},
        {forms::kHypergeometric, {{136, "5000"}, {137, "20000"}, {138, "25000"}, {139, "1e5"}}, 5001, 143},
    };
    for (const Sum &s : sums) {
        TextFields fields(s.typed);
        const long due = DuePumps(s.terms);
        RunDiscreteForm(s.form, fields);
        EXPECT_GE(due, 5);
        EXPECT_EQ(fields.Pumps(), due) << s.form.templateId;
        EXPECT_NE(fields.TextOf(s.resultId), "Working") << s.form.templateId;
    }
}

TEST(DiscreteLongSum, ADialogClosedDuringTheSumGetsNoMoreWrites) {
    auto *dialog = new PVnegbinDlg(nullptr, 3900);
    dialog->Create();
    platform::DialogDriver d(*dialog);
    d.SetText(136, "200000");
    d.SetText(137, "7.5");
    d.SetText(138, "3e-5");
    QTimer::singleShot(0, qApp, [&] { d.Press(1); });
    d.Press(156);
    EXPECT_FALSE(d.IsOpen());
    EXPECT_EQ(d.Text(139), "");         // nothing written after the close
    EXPECT_EQ(d.Text(140), "Working");  // the sign written before the sum
    platform::RunDeferredDeletions();
    EXPECT_TRUE(d.IsDeleted());
}

}  // namespace
}  // namespace kelvor
