// The whole run of the application object: start-up, the start-up box, closing.
#include "kelvor/shell/tapp.h"
#include "platform/framework/frame_window.h"
#include "platform/system/testing/gui_test_app.h"
#include "platform/system/help_engine.h"

#include <QDialog>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace kelvor {
namespace {

// Runs `app` and does `whileUp` once the start-up box is on the screen.
int RunWithStartupBox(TApp &app, const std::function<void(QMessageBox &box, platform::TFrameWindow &main)> &whileUp) {
    // Queued before Run() starts, so it fires in the first event loop to turn, which is the one
    // inside the start-up box's exec(). Capturing by reference works because Run() returns only
    // after that.
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // ASSERT_NE leaves just this lambda, which returns void as the macro requires; the
        // enclosing function returns int and could not use it.
        ASSERT_NE(box, nullptr) << "no start-up box";
        ASSERT_NE(app.GetMainWindow(), nullptr);
        whileUp(*box, *app.GetMainWindow());
    });
    return app.Run();
}

TEST(TApp, StartsWithTheMainWindowAtNormalSizeAndThenTheStartupBox) {
    platform::testing::GuiTestApp();
    TApp app;
    // InitMainWindow overwrites this with Normal, so the window must come up neither minimised nor
    // maximised.
    app.nCmdShow = platform::ShowCmd::Minimized;  // as if started minimised
    const int code = RunWithStartupBox(app, [](QMessageBox &box, platform::TFrameWindow &main) {
        EXPECT_EQ(box.text(), "Quantara (v2.4)\n        Dorvane");
        EXPECT_EQ(box.windowTitle(), " ");
        EXPECT_EQ(box.icon(), QMessageBox::Information);
        EXPECT_EQ(box.standardButtons(), QMessageBox::Ok);
        EXPECT_EQ(box.parentWidget(), &main);
        EXPECT_TRUE(box.isModal());

        EXPECT_EQ(main.windowTitle(), "Quantara");
        EXPECT_TRUE(main.isVisible());
        EXPECT_FALSE(main.isMinimized());
        EXPECT_FALSE(main.isMaximized());
        EXPECT_EQ(main.centralWidget(), nullptr);
        EXPECT_EQ(main.findChild<QStatusBar *>(), nullptr);
        EXPECT_EQ(main.menuBar()->actions().size(), 8);
        EXPECT_EQ(main.GetClass().background.color(), QColor(192, 192, 192));
        EXPECT_EQ(main.GetClass().background.style(), Qt::SolidPattern);
        EXPECT_FALSE(main.windowIcon().isNull());
        EXPECT_EQ(main.windowIcon().pixmap(32, 32).size(), QSize(32, 32));

        box.button(QMessageBox::Ok)->click();
        // Posted rather than called, so the window closes after this handler has returned. With
        // `main` as context, the call is dropped if the window is destroyed first.
        QTimer::singleShot(0, &main, [&main] { main.close(); });
    });
    EXPECT_EQ(code, 0);
}

TEST(TApp, ClosingTheMainWindowClosesEveryDialogAndEndsTheRun) {
    platform::testing::GuiTestApp();
    TApp app;
    // Declared outside the callbacks because the dialogs are made inside the run and examined
    // after it; a QPointer turns null if its dialog is deleted.
    std::vector<QPointer<QDialog>> dialogs;
    const int code = RunWithStartupBox(app, [&](QMessageBox &box, platform::TFrameWindow &main) {
        box.accept();
        QTimer::singleShot(0, &main, [&] {
            for (int i = 0; i < 3; ++i) {
                // Plain QDialogs are not PVDialogs, so SDIFrame::CanClose does not ask them; their
                // only tie to the window is being its children.
                auto *d = new QDialog(&main);  // modeless, owned by the main window
                d->show();
                dialogs.emplace_back(d);
            }
            main.close();
        });
    });
    EXPECT_EQ(code, 0);
    for (const QPointer<QDialog> &d : dialogs) {
        // `app` is still in scope, and the dialogs are expected to be hidden by the close but not
        // yet deleted.
        ASSERT_FALSE(d.isNull());
        EXPECT_FALSE(d->isVisible());
    }
}

TEST(TApp, TheMainWindowClosedWhileTheStartupBoxIsUpEndsTheRun) {
    platform::testing::GuiTestApp();
    TApp app;
    QPointer<QMessageBox> startupBox;
    const int code = RunWithStartupBox(app, [&](QMessageBox &box, platform::TFrameWindow &main) {
        startupBox = &box;
        // Called directly, while ShowStartupBox is still inside exec(). That nested loop has to
        // end as well, or Run() would not return.
        main.close();  // the box goes with its owner, and no loop is left waiting
    });
    EXPECT_EQ(code, 0);
    // Either outcome is accepted: the box already deleted, or still there but hidden.
    EXPECT_TRUE(startupBox.isNull() || !startupBox->isVisible());
}

TEST(TApp, HelpContentsOpensTheHelpWindowAndTheEndClosesIt) {
    platform::testing::GuiTestApp();
    {
        // The inner scope destroys `app` before the last check, because it is ~TApp that closes
        // the help window, not the closing of the main window.
        TApp app;
        const int code = RunWithStartupBox(app, [&](QMessageBox &box, platform::TFrameWindow &main) {
            box.accept();
            QTimer::singleShot(0, &main, [&main] {
                // 24341 is the one command in SDIFrame's own response table; Find calls
                // CmHelpContents directly, so the viewer can be examined on the next line.
                EXPECT_TRUE(main.Find(24341));
                QWidget *viewer = platform::HelpViewer();
                ASSERT_NE(viewer, nullptr);
                EXPECT_EQ(viewer->windowTitle(), "Quantara Help");
                const auto shown = platform::HelpViewerShows();
                ASSERT_TRUE(shown.has_value());
                EXPECT_EQ(shown->file, "dist.hlp");
                EXPECT_EQ(shown->command, platform::HelpCommand::Contents);
                EXPECT_TRUE(shown->found);
                main.close();
            });
        });
        EXPECT_EQ(code, 0);
    }
    EXPECT_EQ(platform::HelpViewer(), nullptr);
}

}  // namespace
}  // namespace kelvor
