/*
 * Runs the console on a terminal in single-key mode. gather() polls stdin and the wake pipe
 * together and appends the raw bytes to typed_; nextItem() takes them off again as characters or
 * whole escape sequences, and readLine() and readKey() loop over both. The terminal modes are kept
 * at file level because the signal handlers, which get no object, have to restore them too.
 */
#include "platform/console/terminal_backend.h"

#include "platform/console/runtime.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace platform::console::detail {

namespace {

termios savedMode;
termios programMode;
// Set only once savedMode is filled, so the handlers don't apply a mode that was never read.
volatile std::sig_atomic_t modeSaved = 0;

void restoreMode() {
    if (modeSaved) tcsetattr(STDIN_FILENO, TCSANOW, &savedMode);
}

// Interrupted from the keyboard or killed: the terminal must not be left without echo.
void restoreAndRaise(int sig) {
    restoreMode();
    // The default action goes back in first, so the raised signal ends the process as that signal
    // instead of entering this handler again.
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

// Stopped from the keyboard the shell gets its terminal back as it was; on resuming, ours again.
void stopped(int sig) {
    restoreMode();
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

void resumed(int) {
    if (modeSaved) {
        tcsetattr(STDIN_FILENO, TCSANOW, &programMode);
        // stopped() has put SIGTSTP back to its default, so it must be installed again to catch
        // the next stop.
        std::signal(SIGTSTP, stopped);
    }
}

constexpr int kEscapeItem = -1;

}  // namespace

TerminalBackend::TerminalBackend()
    : registration_([this] {
          // The byte only ends the poll in gather(); its value is not looked at.
          char c = 1;
          [[maybe_unused]] ssize_t n = ::write(wakePipe_[1], &c, 1);
      }) {
    if (pipe(wakePipe_) == 0) {
        // Non-blocking, so that the draining loop in gather() ends on an empty pipe and a full
        // pipe can't hold up the thread that wakes it.
        fcntl(wakePipe_[0], F_SETFL, O_NONBLOCK);
        fcntl(wakePipe_[1], F_SETFL, O_NONBLOCK);
    }
    if (tcgetattr(STDIN_FILENO, &savedMode) == 0) {
        modeSaved = 1;
        for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) std::signal(sig, restoreAndRaise);
        programMode = savedMode;
        programMode.c_lflag &= ~(ICANON | ECHO | IEXTEN);
        // Without ICRNL, Enter arrives as '\r' and is told apart from Ctrl+J only by the byte
        // itself.
        programMode.c_iflag &= ~(ICRNL | INLCR | IXON);
        programMode.c_cc[VMIN] = 1;
        programMode.c_cc[VTIME] = 0;
        std::signal(SIGTSTP, stopped);
        std::signal(SIGCONT, resumed);
        tcsetattr(STDIN_FILENO, TCSANOW, &programMode);
    }
}

TerminalBackend::~TerminalBackend() {
    std::fflush(stdout);
    restoreMode();
    modeSaved = 0;
    for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP, SIGCONT}) std::signal(sig, SIG_DFL);
    for (int fd : wakePipe_)
        if (fd >= 0) close(fd);
}

void TerminalBackend::setCaption(const std::string &caption) {
    if (isatty(STDOUT_FILENO)) {
        std::printf("\033]0;%s\007", caption.c_str());
        std::fflush(stdout);
    }
    registration_.setCaption(caption);
}

void TerminalBackend::write(std::string_view text) { std::fwrite(text.data(), 1, text.size(), stdout); }

ReadStatus TerminalBackend::gather(bool wait) {
    std::fflush(stdout);
    for (;;) {
        // Tested again on each pass: a wake-up byte leads back here, so a close request ends even
        // a wait without a time limit.
        if (CloseRequested()) return ReadStatus::Closed;
        pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {wakePipe_[0], POLLIN, 0}};
        int ready = ::poll(fds, 2, wait ? -1 : 0);
        if (ready < 0 && errno == EINTR) continue;
        if (fds[1].revents & POLLIN) {
            char drain[16];
            while (::read(wakePipe_[0], drain, sizeof drain) > 0) {
            }
            continue;
        }
        // Zero ready descriptors occur only without `wait`. That is still Ok, so poll() judges by
        // typed_ and not by the status.
        if (ready <= 0) return ReadStatus::Ok;
        unsigned char bytes[256];
        ssize_t n = ::read(STDIN_FILENO, bytes, sizeof bytes);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return typed_.empty() ? ReadStatus::EndOfInput : ReadStatus::Ok;
        typed_.insert(typed_.end(), bytes, bytes + n);
        return ReadStatus::Ok;
    }
}

int TerminalBackend::nextItem() {
    int c = typed_.front();
    typed_.pop_front();
    // An arrow key sent as 1b 5b 41 loses ESC and '[' here, the loop stops at 0x41, and the result
    // is -1. An ESC with nothing typed after it is returned as the key 0x1b.
    if (c != 0x1b || typed_.empty() || (typed_.front() != '[' && typed_.front() != 'O')) return c;
    typed_.pop_front();
    while (!typed_.empty()) {
        int b = typed_.front();
        typed_.pop_front();
        if (b >= 0x40 && b <= 0x7e) break;
    }
    return kEscapeItem;
}

ReadStatus TerminalBackend::readLine(std::string &line) {
    std::string edit;
    for (;;) {
        while (typed_.empty()) {
            ReadStatus s = gather(true);
            if (s != ReadStatus::Ok) return s;
        }
        int c = nextItem();
        if (c == '\r' || c == '\n') {
            std::fputs("\n", stdout);
            line = edit + "\n";
            return ReadStatus::Ok;
        }
        if (c == 0x7f || c == '\b') {
            if (!edit.empty()) {
                edit.pop_back();
                std::fputs("\b \b", stdout);
            }
        } else if (c == 0x15) {  // Ctrl+U: the whole line
            for (size_t i = 0; i < edit.size(); ++i) std::fputs("\b \b", stdout);
            edit.clear();
        } else if (c == 0x04) {  // Ctrl+D on an empty line: end of input
            if (edit.empty()) return ReadStatus::EndOfInput;
        } else if (c >= 0x20 || c == '\t') {
            // An escape item is -1 and fails the test for 0x20 and above, so arrow keys leave the
            // line as it is.
            edit += static_cast<char>(c);
            std::fputc(c, stdout);
        }
        std::fflush(stdout);
    }
}

ReadStatus TerminalBackend::readKey(int &key) {
    for (;;) {
        while (typed_.empty()) {
            ReadStatus s = gather(true);
            if (s != ReadStatus::Ok) return s;
        }
        int c = nextItem();
        if (c == kEscapeItem) continue;
        // Both line ends reach the caller as '\r', so Enter is one key value.
        key = (c == '\n') ? '\r' : c;
        return ReadStatus::Ok;
    }
}

bool TerminalBackend::poll() {
    gather(false);
    return !typed_.empty();
}

}  // namespace platform::console::detail
