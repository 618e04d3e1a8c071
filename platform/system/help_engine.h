#pragma once
// The help engine stand-in: one viewer window, captioned "Quantara Help", that shows the pages of
// an installed help file (help_file.h): its contents page or a topic by context number, with
// links between them. For a file that is not installed it tells which file and topic were asked
// for and that the help file is not installed. Every call reuses that window; it is registered
// with the window registry so it can be found and closed by its caption.
// User-interface thread only.
#include <optional>
#include <string>

class QWidget;

namespace platform {

enum class HelpCommand { Contents, Context, Quit };

constexpr const char *kHelpCaption = "Quantara Help";

// Contents: the file's contents page (data is ignored). Context: the topic with context number
// `data`. Quit: closes the viewer when it is open. `owner` is the asking window; the viewer is a
// window of its own, not owned by it. True when the request was carried out.
bool WinHelp(QWidget *owner, const std::string &file, HelpCommand cmd, unsigned long data);

// What the open viewer shows: the file and page asked for, and whether the file has that page.
struct HelpShown {
    std::string file;
    HelpCommand command = HelpCommand::Contents;
    unsigned long context = 0;  // Context: the topic's number
    bool found = false;
};

// The open viewer, or nullptr.
QWidget *HelpViewer();
// The text the open viewer shows ("" when none is open).
std::string HelpViewerText();
// What the open viewer shows (nullopt when none is open).
std::optional<HelpShown> HelpViewerShows();

}  // namespace platform
