// Every help line of every template is shown whole, or cut with "..." and whole in its tip:
// none runs past the dialog's edge.
#include "kelvor/resources/dialog_resources.h"
#include "platform/dialogkit/control_definitions.h"
#include "platform/dialogkit/dialog_template.h"
#include "platform/dialogkit/pv_dialog.h"
#include "platform/dialogkit/testing/dialog_driver.h"
#include "platform/framework/deferred_delete.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace kelvor {
namespace {

// Opens each dialog for real and moves the focus through its controls, because whether a line fits
// depends on the label's actual width and font.
TEST(HelpLines, NoneIsCutAtTheDialogsEdge) {
    // Has to come before AllDialogResources is walked; with nothing registered the loop would
    // check nothing.
    resources::RegisterDialogResources();
    int shown = 0;
    int cut = 0;
    for (const platform::DialogResource *r : platform::AllDialogResources()) {
        if (!r->hasDefinitions) continue;
        const auto defs = platform::ParseControlDefinitions(r->definitions);
        ASSERT_TRUE(defs.has_value()) << r->source;
        auto *dialog = new platform::PVDialog(nullptr, r->id);
        dialog->Create();
        platform::DialogDriver d(*dialog);
        for (const platform::ControlTemplate &c : r->controls) {
            // Id -1 is filtered out before the lookup, as it names no particular control.
            const auto line = c.id == -1 ? std::nullopt : platform::HelpLineFor(*defs, c.id);
            if (!line) continue;
            SCOPED_TRACE(std::string(r->source) + " control " + std::to_string(c.id));
            // Each Latin-1 byte becomes one character, and the length is passed explicitly, so the
            // line needs no terminating zero.
            const QString whole = QString::fromLatin1(line->data(), static_cast<qsizetype>(line->size()));
            d.Focus(c.id);
            auto *label = d.Window()->findChild<QLabel *>("helpLine");
            ASSERT_NE(label, nullptr);
            // The size hint is the width the text wants; if it exceeds the label's width, the text
            // is clipped.
            EXPECT_LE(label->sizeHint().width(), label->width()) << label->text().toStdString();
            if (label->text() == whole) {
                EXPECT_TRUE(label->toolTip().isEmpty());
            } else {
                EXPECT_TRUE(label->text().endsWith("...")) << label->text().toStdString();
                // With the three dots taken off, the rest must be an unaltered beginning of the
                // full line.
                EXPECT_TRUE(whole.startsWith(label->text().chopped(3))) << label->text().toStdString();
                EXPECT_EQ(label->toolTip(), whole);
                ++cut;
            }
            ++shown;
        }
        dialog->CloseView(2);
    }
    // Run once, after every dialog has been closed.
    platform::RunDeferredDeletions();
    // Together these two counts keep the test from passing emptily: at least one line must be
    // shown, and at least one must have gone through the shortened branch.
    EXPECT_GT(shown, 0);
    EXPECT_GT(cut, 0);  // some lines of the landed templates are longer than their dialogs
}

// The lines that used to run past the right edge of their dialogs.
TEST(HelpLines, TheLongQuantileLinesEndInDotsAndShowWholeInTheirTips) {
    // Repeated here because this test may run alone or first.
    resources::RegisterDialogResources();
    struct Case {
        int templateId, id;
        const char *whole;
    };
    const Case cases[] = {
        {1700, 105, "quantile of non-central F distribution"},
        {700, 104, "Quantile of the non-central t distribution"},
        {1300, 104, "Quantile of non-central Gamma distribution"},
        {1100, 104, "Quantile of non-central Chisquare distribution"},
    };
    for (const Case &c : cases) {
        auto *dialog = new platform::PVDialog(nullptr, c.templateId);
        dialog->Create();
        platform::DialogDriver d(*dialog);
        d.Focus(c.id);
        auto *label = d.Window()->findChild<QLabel *>("helpLine");
        ASSERT_NE(label, nullptr);
        // The driver must report the full line even while the label's own text is shortened.
        EXPECT_EQ(d.HelpLine(), c.whole);
        EXPECT_TRUE(label->text().endsWith("...")) << c.templateId << ": " << label->text().toStdString();
        EXPECT_EQ(label->toolTip(), c.whole);
        dialog->CloseView(2);
    }
    platform::RunDeferredDeletions();
}

}  // namespace
}  // namespace kelvor
