/*
 * Picks the console from environment variables and the kind of standard input; the first rule that
 * matches wins.
 */
#include "platform/console/backend_choice.h"

#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::console::detail {

namespace {

// A variable set to an empty text counts as unset.
bool envSet(const char *name) {
    const char *v = std::getenv(name);
    return v && *v;
}

// A closed input or a device such as /dev/null is not data, so the display decides.
bool inputIsData() {
    struct stat st;
    if (fstat(STDIN_FILENO, &st) != 0) return false;
    return S_ISFIFO(st.st_mode) || S_ISREG(st.st_mode) || S_ISSOCK(st.st_mode);
}

}  // namespace

bool HaveDisplay() {
    if (envSet("DISPLAY") || envSet("WAYLAND_DISPLAY")) return true;
    // Qt's offscreen and other non-desktop platforms count as a display too.
    const char *qpa = std::getenv("QT_QPA_PLATFORM");
    // xcb and wayland need the desktop that was just found missing.
    return qpa && *qpa && std::strncmp(qpa, "xcb", 3) != 0 && std::strncmp(qpa, "wayland", 7) != 0;
}

BackendKind ChooseBackend() {
    if (const char *forced = std::getenv("QUANTARA_CONSOLE")) {
        if (std::strcmp(forced, "window") == 0) return BackendKind::Window;
        // Without a terminal on stdin this request is dropped and the usual rules below apply.
        if (std::strcmp(forced, "terminal") == 0 && isatty(STDIN_FILENO)) return BackendKind::Terminal;
        if (std::strcmp(forced, "streams") == 0) return BackendKind::Streams;
    }
    bool display = HaveDisplay();
    if (envSet("QUANTARA_SHOWCMD") && display) return BackendKind::Window;
    if (isatty(STDIN_FILENO)) return BackendKind::Terminal;
    if (inputIsData()) return BackendKind::Streams;
    return display ? BackendKind::Window : BackendKind::Streams;
}

}  // namespace platform::console::detail
