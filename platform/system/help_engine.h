#pragma once
// The help engine stand-in. The help file the dialogs name ("dist.hlp") is not part of the product,
// so the engine shows one viewer window, captioned "Quantara Help", that tells which file and topic
// were asked for and that the help file is not installed. Every call reuses that window; it is
// registered with the window registry so it can be found and closed by its caption.
// User-interface thread only.
#include <string>

class QWidget;

namespace platform {

enum class HelpCommand { Contents, Context, Quit };

constexpr const char *kHelpCaption = "Quantara Help";

// Contents: the file's contents page (data is ignored). Context: the topic with context number
// `data`. Quit: closes the viewer when it is open. `owner` is the asking window; the viewer is a
// window of its own, not owned by it. True when the request was carried out.
bool WinHelp(QWidget *owner, const std::string &file, HelpCommand cmd, unsigned long data);

// The open viewer, or nullptr.
QWidget *HelpViewer();
// The text the open viewer shows ("" when none is open).
std::string HelpViewerText();

}  // namespace platform
