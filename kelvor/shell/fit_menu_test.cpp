// The goodness-of-fit dialog as the menu Tests opens it: its template and caption, owned by the
// main window, the fits listed with "Raw" chosen, a press that computes, Help at topic 1018.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kelvor/shell/frame_test_support.h"
#include "kelvor/shell/sdi_frame.h"
#include "platform/dialogkit/pv_dialog.h"
#include "platform/dialogkit/testing/dialog_driver.h"
#include "platform/framework/deferred_delete.h"
#include "platform/system/help_engine.h"

namespace kelvor {
namespace {

constexpr int kCommand = 1045;

// MenuDialogFixture supplies the shown main window and closes any help window in its TearDown, so
// the Help test can leave its viewer open.
class FitMenu : public testing::MenuDialogFixture<::testing::Test> {
protected:
    // Hides the base's Open(int), so the call must be qualified. Yields nullptr unless the command
    // opened exactly one new dialog.
    platform::PVDialog *Open() { return MenuDialogFixture::Open(kCommand); }
};

TEST_F(FitMenu, OpensOnItsTemplateAndComputesAfterAReopen) {
    // The second round runs after the first dialog is closed and deleted, so it fails if typed
    // data or the chosen distribution carries over.
    for (int round = 0; round < 2; ++round) {
        platform::PVDialog *dialog = Open();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->GetResourceId(), 4600);
        EXPECT_EQ(dialog->GetOwner(), frame_);
        platform::DialogDriver d(*dialog);
        EXPECT_EQ(d.Caption().toStdString(), "Chi Square Goodness of fit");
        EXPECT_EQ(d.Items(147),
                  (QStringList{"Raw", "Normal", "C Unif", "Expon", "Gamma", "Binom", "D Unif", "Poisson", "Neg Bin"}));
        EXPECT_EQ(d.Text(147), "Raw");
        EXPECT_FALSE(d.IsEnabled(135));
        for (int id : {150, 132, 130, 153, 155}) EXPECT_TRUE(d.IsReadOnly(id)) << id;
        d.Press(156);
        EXPECT_EQ(d.Text(135), "There was an input error.");
        // Poisson: 0 1 2 3 4 6 with 10 20 15 8 4 2 (R: X² 8.67, p 0.0698).
        const char *x[] = {"0", "1", "2", "3", "4", "6"}, *o[] = {"10", "20", "15", "8", "4", "2"};
        // The ids are not consecutive: the sixth x goes to 143 and the third count to 112,
        // followed by 114. Both lists pair with x and o by index.
        const int xIds[] = {136, 137, 138, 139, 140, 143}, oIds[] = {110, 111, 112, 114, 115, 116};
        for (int i = 0; i < 6; ++i) {
            d.SetText(xIds[i], x[i]);
            d.SetText(oIds[i], o[i]);
        }
        d.SetText(146, "6");
        // The index counts from 0 in the list checked above, so 7 is "Poisson".
        d.SelectItem(147, 7);
        d.Press(156);
        EXPECT_EQ(d.Text(153), "  8.67");
        // Six categories less one, less one for the fitted mean, leave 4 degrees of freedom:
        // exp(-8.67/2) * (1 + 8.67/2) is about 0.070.
        EXPECT_EQ(d.Text(150), "0.0698");
        EXPECT_EQ(d.Text(101), "  16.1");
        d.Press(1);
        // Deletion is deferred, so the queue must run before IsDeleted can be true.
        platform::RunDeferredDeletions();
        EXPECT_TRUE(d.IsDeleted());
    }
}

TEST_F(FitMenu, HelpOpensTopic1018) {
    platform::PVDialog *dialog = Open();
    ASSERT_NE(dialog, nullptr);
    platform::DialogDriver d(*dialog);
    d.Press(149);
    ASSERT_NE(platform::HelpViewer(), nullptr);
    const auto shown = platform::HelpViewerShows();
    // Must stop the test here when empty, since shown is dereferenced below.
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->context, 1018u);
    EXPECT_TRUE(shown->found);
}

}  // namespace
}  // namespace kelvor
