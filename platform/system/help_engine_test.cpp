/*
 * Drives the help engine through its public calls and checks the result in the real viewer window:
 * its text, its record of what is shown, and its entry in the window registry. The viewer and the
 * installed help files are shared by the whole process, so the fixture closes the viewer after
 * each test, and a test that needs the sample file installs it first. Closing only schedules the
 * widget's deletion, which is why the tests settle the event queue by hand.
 */
#include "platform/system/help_engine.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QWidget>
#include <cstdlib>
#include <filesystem>

#include "platform/system/help_file.h"
#include "platform/system/testing/gui_test_app.h"
#include "platform/system/window_registry.h"

namespace {

using platform::HelpCommand;
using platform::WinHelp;

// Deferred deletions run only from the loop; tests run them by hand.
void Settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    // Handlers run by processEvents may ask for further deletions, which this second pass carries
    // out.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Gives each test an empty runtime directory of its own, so that viewers registered under the same
// caption elsewhere do not disturb the lookups.
class HelpEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::testing::GuiTestApp();
        // An array, not a pointer to a literal, because mkdtemp writes the final name into it.
        char tmpl[] = "/tmp/qhelp-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        runtime_ = tmpl;
        // An unset variable leaves saved_ empty, which TearDown takes as the sign to unset it
        // again.
        if (const char *before = getenv("XDG_RUNTIME_DIR")) saved_ = before;
        setenv("XDG_RUNTIME_DIR", runtime_.c_str(), 1);
    }
    void TearDown() override {
        // The viewer is closed while the variable still names the temporary directory, because
        // closing withdraws its registration. The file name plays no part in a Quit.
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
        const char *asked;
    };
    // The -1 becomes the largest unsigned long; the expected text names no topic, which shows that
    // Contents ignores the number.
    const Case cases[] = {
        {HelpCommand::Context, 1013, "Help was asked for topic 1013 of \"missing.hlp\"."},
        {HelpCommand::Contents, static_cast<unsigned long>(-1), "Help was asked for the contents of \"missing.hlp\"."},
    };
    // The second case finds the first one's viewer still open, so its page and record have to be
    // replaced.
    for (const Case &c : cases) {
        ASSERT_TRUE(WinHelp(nullptr, "missing.hlp", c.cmd, c.data));
        ASSERT_NE(platform::HelpViewer(), nullptr);
        EXPECT_EQ(platform::HelpViewer()->windowTitle().toStdString(), "Quantara Help");
        EXPECT_TRUE(platform::HelpViewer()->isVisible());
        const std::string text = platform::HelpViewerText();
        EXPECT_NE(text.find(c.asked), std::string::npos) << text;
        EXPECT_NE(text.find("The help file \"missing.hlp\" is not installed."), std::string::npos) << text;
        ASSERT_TRUE(platform::HelpViewerShows().has_value());
        EXPECT_FALSE(platform::HelpViewerShows()->found);
        EXPECT_EQ(platform::HelpViewerShows()->command, c.cmd);
    }
}

// A small installed file: a contents page that links to its one topic.
void InstallSample() {
    using Kind = platform::HelpBlock::Kind;
    // Installing again under the same name replaces the entry, so more than one test can call
    // this.
    platform::InstallHelpFile(
        "sample.hlp",
        {[] {
             // The angle brackets would be lost from the displayed text if the heading were read
             // as markup.
             return platform::HelpPage{"Sample contents",
                                       {{Kind::Heading, "Menu <One>"}, {Kind::Link, "The topic", 7}}};
         },
         [](unsigned long context) -> std::optional<platform::HelpPage> {
             if (context != 7) return std::nullopt;
             return platform::HelpPage{"Topic seven", {{Kind::Paragraph, "P(X <= x) & more"}, {Kind::Item, "x: any"}}};
         }});
}

// Needs an open viewer, as the result of HelpViewer() is used without a null check.
QTextBrowser *Browser() { return platform::HelpViewer()->findChild<QTextBrowser *>(); }

TEST_F(HelpEngineTest, AnInstalledFileShowsItsPagesAndFollowsItsLinks) {
    InstallSample();
    ASSERT_TRUE(WinHelp(nullptr, "sample.hlp", HelpCommand::Contents, 0));
    std::string text = platform::HelpViewerText();
    EXPECT_NE(text.find("Sample contents"), std::string::npos) << text;
    EXPECT_NE(text.find("Menu <One>"), std::string::npos) << text;  // plain text, never markup
    EXPECT_TRUE(platform::HelpViewerShows()->found);

    // The contents page's link opens the topic.
    ASSERT_NE(Browser(), nullptr);
    // The viewer's handler runs before emit returns: scheme "topic" and path "7" lead to a Context
    // request for topic 7 of the file now shown.
    emit Browser()->anchorClicked(QUrl("topic:7"));
    text = platform::HelpViewerText();
    EXPECT_NE(text.find("Topic seven"), std::string::npos) << text;
    EXPECT_NE(text.find("P(X <= x) & more"), std::string::npos) << text;
    EXPECT_EQ(platform::HelpViewerShows()->command, HelpCommand::Context);
    EXPECT_EQ(platform::HelpViewerShows()->context, 7u);
    EXPECT_EQ(platform::HelpViewerShows()->file, "sample.hlp");
    EXPECT_TRUE(platform::HelpViewerShows()->found);

    // A link outside the file opens nothing.
    emit Browser()->anchorClicked(QUrl("https://example.org/"));
    // The scheme is not "topic", so the handler does nothing and topic 7 stays.
    EXPECT_EQ(platform::HelpViewerShows()->context, 7u);

    // The Contents button goes back to the contents page.
    for (auto *button : platform::HelpViewer()->findChildren<QPushButton *>())
        if (button->text() == "&Contents") button->click();
    // The button follows topic 0, which is turned into a Contents request.
    EXPECT_EQ(platform::HelpViewerShows()->command, HelpCommand::Contents);
}

TEST_F(HelpEngineTest, ATopicTheFileLacksIsSaidSo) {
    InstallSample();
    // The sample file answers only to 7, so 8 reaches the message for a missing topic, not the one
    // for a missing file.
    ASSERT_TRUE(WinHelp(nullptr, "sample.hlp", HelpCommand::Context, 8));
    const std::string text = platform::HelpViewerText();
    EXPECT_NE(text.find("Help was asked for topic 8 of \"sample.hlp\", which has no such topic."), std::string::npos)
        << text;
    EXPECT_FALSE(platform::HelpViewerShows()->found);
    // The number asked for is recorded even though no such page exists.
    EXPECT_EQ(platform::HelpViewerShows()->context, 8u);
}

TEST_F(HelpEngineTest, OneViewerIsReusedAndQuitClosesIt) {
    QWidget owner;
    ASSERT_TRUE(WinHelp(&owner, "dist.hlp", HelpCommand::Context, 1010));
    QWidget *first = platform::HelpViewer();
    ASSERT_TRUE(WinHelp(&owner, "dist.hlp", HelpCommand::Context, 1017));
    // The same address shows that the second request made no new window.
    EXPECT_EQ(platform::HelpViewer(), first);
    EXPECT_NE(platform::HelpViewerText().find("topic 1017"), std::string::npos);
    EXPECT_EQ(first->parentWidget(), nullptr);  // a window of its own, not the owner's child
    EXPECT_TRUE(platform::FindWindowByCaption("Quantara Help"));

    EXPECT_TRUE(WinHelp(&owner, "dist.hlp", HelpCommand::Quit, 0));
    // The widget still exists here, since its deletion is only scheduled; the closed mark alone
    // hides it. The caption is gone as well, because the close event drops the registration.
    EXPECT_EQ(platform::HelpViewer(), nullptr);
    EXPECT_FALSE(platform::FindWindowByCaption("Quantara Help"));
    // This deletes the closed viewer, so `first` must not be used from here on.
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
    // The viewer's handler only queues the close for this thread; settling lets it run and then
    // carries out the deletion it asks for.
    Settle();
    EXPECT_EQ(platform::HelpViewer(), nullptr);
    EXPECT_FALSE(platform::FindWindowByCaption("Quantara Help"));
}

}  // namespace
