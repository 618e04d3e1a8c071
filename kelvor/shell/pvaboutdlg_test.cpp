/*
 * Opens the About box with no owner and reads it through a DialogDriver: four lines of text, an
 * empty caption, the program icon, and command 1 closing it.
 */
#include "kelvor/shell/pvaboutdlg.h"
#include "kelvor/resources/icons.h"
#include "platform/dialogkit/testing/dialog_driver.h"
#include "platform/framework/deferred_delete.h"
#include "platform/system/testing/gui_test_app.h"

#include <QApplication>
#include <QLabel>
#include <gtest/gtest.h>

namespace kelvor {
namespace {

TEST(PVaboutDlg, ShowsNameVersionAndTheProgramIcon) {
    platform::testing::GuiTestApp();
    // TApp::InitMainWindow sets this icon in a real run; no TApp exists here, so it is set before
    // the dialog is created.
    QApplication::setWindowIcon(QIcon(resources::LoadIconResource("quillon")));
    auto *dlg = new PVaboutDlg(nullptr, 2800);
    dlg->Create();
    platform::DialogDriver d(*dlg);
    const QStringList lines = d.Text(126).split('\n');
    // The indexing below needs at least three lines.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], "Quantara");
    EXPECT_EQ(lines[1], "(version 2.4) ");
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(d.Caption(), "");
    auto *icon = qobject_cast<QLabel *>(d.Control(1));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->pixmap().toImage(), resources::LoadIconResource("quillon").toImage());
    EXPECT_EQ(dlg->ComputeButton(), 0);  // nothing to compute
    d.Press(1);                          // command 1 closes it
    platform::RunDeferredDeletions();
    EXPECT_TRUE(d.IsDeleted());
}

}  // namespace
}  // namespace kelvor
