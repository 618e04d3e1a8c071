#pragma once
// Top-level window registry: lets one program find, close and end another program's window by its
// exact caption. Every registered window has an entry (caption, process id, a Unix socket) in a
// per-user directory that only its owner can read: $XDG_RUNTIME_DIR/quantara, or /tmp/quantara-<uid>
// when that is unset or unusable.
//
// Threading: the handlers of a registration run on the registry's own listener thread, one request
// at a time, never on the thread that created the registration. Marshal to your GUI or worker thread
// yourself. A close request is answered once `close` returns, so a handler that waits for the GUI
// thread to finish closing gives the caller a truly synchronous close. A handler may end the process.
#include <functional>
#include <string>
#include <memory>

namespace platform {

struct WindowRequestHandlers {
    std::function<void()> close;    // the window is asked to close
    std::function<void(int)> quit;  // the program is asked to end with this exit code
};

class WindowRegistration {
public:
    WindowRegistration(std::string caption, WindowRequestHandlers handlers);
    ~WindowRegistration();  // removes the entry; no handler runs after it returns
    WindowRegistration(const WindowRegistration &) = delete;
    WindowRegistration &operator=(const WindowRegistration &) = delete;

    // A window that retitles itself stays findable under its new caption only.
    void SetCaption(const std::string &caption);
    // False when no safe registry directory or socket could be had: the window is then not findable.
    bool IsActive() const;

    struct State;

private:
    std::unique_ptr<State> state_;
};

// Is a live window with exactly this caption registered? Stale entries are removed on the way.
bool FindWindowByCaption(const std::string &caption);
// Sends a close request to the first live window with this caption and waits for its answer at most
// timeoutMs. True when such a window answered (or went away while closing); false when none was found
// or it did not answer in time.
bool CloseWindowByCaption(const std::string &caption, int timeoutMs = 3000);
// As CloseWindowByCaption, then posts a quit request with exit code 0 to that window's program, only
// when the program is still alive. Same result as CloseWindowByCaption.
bool CloseProgramByCaption(const std::string &caption, int timeoutMs = 3000);

// The registry directory in use (created on demand); empty when no safe directory exists.
std::string WindowRegistryDirectory();

}  // namespace platform
