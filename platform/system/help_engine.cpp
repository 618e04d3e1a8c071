/*
 * Answers help requests by choosing a page and showing it in a single viewer window, which is
 * created when first needed and reused until it closes. A request for an absent file or topic
 * still gets a page, one that repeats what was asked, and is recorded as not found. A viewer that
 * has begun to close counts as no viewer, although its widget may exist until the deferred
 * deletion runs.
 */
#include "platform/system/help_engine.h"

#include <QCoreApplication>
#include <QPointer>

#include "platform/system/help_file.h"
#include "platform/system/help_viewer.h"

namespace platform {
namespace {

// Turns null by itself when the widget is deleted, which happens some time after a close because
// the viewer has WA_DeleteOnClose set.
QPointer<HelpViewerWindow> viewer;

std::string Quoted(const std::string &file) { return "\"" + file + "\""; }

HelpPage NotInstalled(const std::string &file, HelpCommand cmd, unsigned long data) {
    const std::string asked = cmd == HelpCommand::Contents
                                  ? "Help was asked for the contents of " + Quoted(file) + "."
                                  : "Help was asked for topic " + std::to_string(data) + " of " + Quoted(file) + ".";
    return {file,
            {{HelpBlock::Kind::Paragraph, asked},
             {HelpBlock::Kind::Paragraph, "The help file " + Quoted(file) + " is not installed."}}};
}

// The closing link carries topic 0, which opens the contents page, so the reader can go on from
// the message.
HelpPage NoSuchTopic(const std::string &file, unsigned long data) {
    return {
        file,
        {{HelpBlock::Kind::Paragraph,
          "Help was asked for topic " + std::to_string(data) + " of " + Quoted(file) + ", which has no such topic."},
         {HelpBlock::Kind::Link, "Contents", 0}}};
}

// The page to show, and whether the file has it.
std::pair<HelpPage, bool> PageOf(const std::string &file, HelpCommand cmd, unsigned long data) {
    const HelpFileContent *content = InstalledHelpFile(file);
    if (content == nullptr) return {NotInstalled(file, cmd, data), false};
    if (cmd == HelpCommand::Contents) return {content->contents(), true};
    if (auto page = content->topic(data)) return {std::move(*page), true};
    return {NoSuchTopic(file, data), false};
}

HelpViewerWindow &OpenViewer() {
    // Clearing the pointer deletes nothing; the closing widget goes by its own deferred deletion
    // while a new one is made below.
    if (viewer && viewer->Closed()) viewer = nullptr;  // already on its way out
    if (!viewer) {
        // The connection below has the viewer as its context object, so it ends with that viewer.
        viewer = new HelpViewerWindow;
        // The viewer must not outlive the application object; at the end of the loop it goes.
        QObject::connect(
            QCoreApplication::instance(), &QCoreApplication::aboutToQuit, viewer.data(), [] { delete viewer.data(); });
    }
    return *viewer;
}

}  // namespace

bool WinHelp(QWidget *owner, const std::string &file, HelpCommand cmd, unsigned long data) {
    (void)owner;
    // Handled before the check for an application object, so a Quit succeeds even when nothing is
    // open.
    if (cmd == HelpCommand::Quit) {
        if (viewer && !viewer->Closed()) viewer->close();
        return true;
    }
    if (!QCoreApplication::instance()) return false;
    auto [page, found] = PageOf(file, cmd, data);
    HelpViewerWindow &v = OpenViewer();
    // The number is recorded only for a Context request; Contents with data 5 is recorded with
    // context 0.
    v.ShowPage(page, {file, cmd, cmd == HelpCommand::Context ? data : 0, found});
    v.show();
    v.raise();
    v.activateWindow();
    return true;
}

QWidget *HelpViewer() { return viewer && !viewer->Closed() ? viewer.data() : nullptr; }

std::string HelpViewerText() { return viewer && !viewer->Closed() ? viewer->Text().toStdString() : std::string(); }

std::optional<HelpShown> HelpViewerShows() {
    if (!viewer || viewer->Closed()) return std::nullopt;
    return viewer->Shows();
}

}  // namespace platform
