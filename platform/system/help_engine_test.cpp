#include "platform/system/help_engine.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <cstdlib>
#include <filesystem>

#include "platform/system/testing/gui_test_app.h"
#include "platform/system/window_registry.h"

namespace {

using platform::HelpCommand;
using platform::WinHelp;

// Deferred deletions run only from the loop; tests run them by hand.
void Settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class HelpEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::testing::GuiTestApp();
        char tmpl[] = "/tmp/qhelp-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        runtime_ = tmpl;
        if (const char *before = getenv("XDG_RUNTIME_DIR")) saved_ = before;
        setenv("XDG_RUNTIME_DIR", runtime_.c_str(), 1);
    }
    void TearDown() override {
        WinHelp(nullptr, "dist.hlp", HelpCommand::Quit, 0);
        Settle();
        if (saved_.empty())
            unsetenv("XDG_RUNTIME_DIR");
        else
            setenv("XDG_RUNTIME_DIR", saved_.c_str(), 1);  // the test program's own registry
        std::filesystem::remove_all(runtime_);
    }
    std::string runtime_;
    std::string saved_;
};

TEST_F(HelpEngineTest, ViewerTellsWhatWasAskedForAndThatTheFileIsMissing) {
    struct Case {
        HelpCommand cmd;
        unsigned long data;
        const char *text;
    };
    const Case cases[] = {
        {HelpCommand::Context,
         1013,
         "Help was asked for topic 1013 of \"dist.hlp\".\n\nThe help file \"dist.hlp\" is not installed."},
        {HelpCommand::Contents,
         static_cast<unsigned long>(-1),
         "Help was asked for the contents of \"dist.hlp\".\n\nThe help file \"dist.hlp\" is not installed."},
    };
    for (const Case &c : cases) {
        ASSERT_TRUE(WinHelp(nullptr, "dist.hlp", c.cmd, c.data));
        ASSERT_NE(platform::HelpViewer(), nullptr);
        EXPECT_EQ(platform::HelpViewer()->windowTitle().toStdString(), "Quantara Help");
        EXPECT_TRUE(platform::HelpViewer()->isVisible());
        EXPECT_EQ(platform::HelpViewerText(), c.text);
    }
}

TEST_F(HelpEngineTest, OneViewerIsReusedAndQuitClosesIt) {
    QWidget owner;
    ASSERT_TRUE(WinHelp(&owner, "dist.hlp", HelpCommand::Context, 1010));
    QWidget *first = platform::HelpViewer();
    ASSERT_TRUE(WinHelp(&owner, "dist.hlp", HelpCommand::Context, 1017));
    EXPECT_EQ(platform::HelpViewer(), first);
    EXPECT_NE(platform::HelpViewerText().find("topic 1017"), std::string::npos);
    EXPECT_EQ(first->parentWidget(), nullptr);  // a window of its own, not the owner's child
    EXPECT_TRUE(platform::FindWindowByCaption("Quantara Help"));

    EXPECT_TRUE(WinHelp(&owner, "dist.hlp", HelpCommand::Quit, 0));
    EXPECT_EQ(platform::HelpViewer(), nullptr);
    EXPECT_FALSE(platform::FindWindowByCaption("Quantara Help"));
    Settle();
    EXPECT_TRUE(WinHelp(&owner, "dist.hlp", HelpCommand::Quit, 0));  // nothing open: still fine

    // Help asked for again after a quit opens a fresh viewer.
    ASSERT_TRUE(WinHelp(&owner, "dist.hlp", HelpCommand::Contents, 0));
    EXPECT_NE(platform::HelpViewer(), nullptr);
}

TEST_F(HelpEngineTest, ClosingByCaptionFromTheSameProgramDoesNotWaitForItself) {
    ASSERT_TRUE(WinHelp(nullptr, "dist.hlp", HelpCommand::Contents, 0));
    // As the calculator does at its end, from the user-interface thread that owns the viewer.
    EXPECT_TRUE(platform::CloseWindowByCaption("Quantara Help", 3000));
    Settle();
    EXPECT_EQ(platform::HelpViewer(), nullptr);
    EXPECT_FALSE(platform::FindWindowByCaption("Quantara Help"));
}

}  // namespace
