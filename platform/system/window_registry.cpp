/*
 * Publishes a window under its caption and lets another process find it, close it or end its
 * program. A registration opens its socket first, then writes its entry, then starts a listener
 * thread that serves one connection at a time until its wake pipe gets a byte. The lookup side
 * walks the entries through FirstLive, which drops stale ones and stops at the first live one.
 * listenFd doubles as the active flag: it is -1 when setup failed, and the destructor, SetCaption
 * and IsActive rely on that.
 */
#include "platform/system/window_registry.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <ctime>
#include <mutex>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

#include "platform/system/registry_entries.h"
#include "platform/system/registry_protocol.h"

namespace platform {

using registry::Clock;
using registry::SendResult;

struct WindowRegistration::State {
    WindowRequestHandlers handlers;
    std::string dir;
    std::string name;
    int listenFd = -1;
    int wakeRead = -1;
    int wakeWrite = -1;
    std::thread listener;
    std::mutex captionLock;

    void Listen() {
        const uid_t me = geteuid();
        for (;;) {
            pollfd fds[2] = {{listenFd, POLLIN, 0}, {wakeRead, POLLIN, 0}};
            if (poll(fds, 2, -1) < 0) {
                if (errno == EINTR) continue;
                return;
            }
            // Checked before the socket, so a shutdown wins over callers still waiting in the
            // backlog.
            if (fds[1].revents) return;
            if (!(fds[0].revents & POLLIN)) continue;
            const int fd = accept4(listenFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (fd < 0) continue;
            registry::ServeConnection(fd, handlers, me);
            close(fd);
        }
    }
};

namespace {

// Zero-padded to 16 hex digits, the time makes names sort by age as plain text: 255 ns gives
// 00000000000000ff, 256 ns gives 0000000000000100. The process id and the counter keep names apart
// when two registrations read the same time.
std::string NewEntryName() {
    static std::atomic<unsigned> sequence{0};
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    const unsigned long long ns =
        static_cast<unsigned long long>(ts.tv_sec) * 1000000000ull + static_cast<unsigned long long>(ts.tv_nsec);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%016llx-%d-%u", ns, static_cast<int>(getpid()), sequence++);
    return buf;
}

int ListenAt(const std::string &path) {
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    if (path.size() >= sizeof addr.sun_path) return -1;
    std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    // bind fails on a path that already exists, even when nobody listens on it.
    unlink(path.c_str());
    if (bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) != 0 || listen(fd, 16) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

// Runs `send` on the matching entries, oldest first, until one is live; stale ones are removed.
// Returns the live entry's pid (0 when none) and its result.
template <typename Send>
std::pair<pid_t, SendResult> FirstLive(const std::string &caption, Send send) {
    const std::string dir = registry::Directory();
    if (dir.empty()) return {0, SendResult::Gone};
    for (const registry::Entry &e : registry::ReadEntries(dir)) {
        if (e.caption != caption) continue;
        if (!registry::ProcessAlive(e.pid)) {
            registry::RemoveEntry(e);
            continue;
        }
        const SendResult r = send(e);
        if (r == SendResult::Gone) {
            // The process lives but nobody listens: it ended its window without removing the entry.
            registry::RemoveEntry(e);
            continue;
        }
        // Skipped but left in place, unlike a Gone entry. NoAnswer is returned below as a live
        // window, so a hanging one ends the search and a later one with the same caption is not
        // tried.
        if (r == SendResult::Foreign) continue;
        return {e.pid, r};
    }
    return {0, SendResult::Gone};
}

bool CloseFirst(const std::string &caption, int timeoutMs, bool quitAfter) {
    // One deadline covers all candidates together, not each in turn; a negative timeout counts as
    // 0.
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs < 0 ? 0 : timeoutMs);
    std::string socketPath;
    const auto [pid, result] = FirstLive(caption, [&](const registry::Entry &e) {
        socketPath = e.socketPath;
        return registry::SendRequest(e.socketPath, e.pid, "close", true, deadline);
    });
    if (pid == 0) return false;
    // Also reached after NoAnswer, so a program whose window hangs is still asked to end. The
    // check leaves out a program that ended in its close handler.
    if (quitAfter && registry::ProcessAlive(pid)) {
        // Posted, not sent: a short grace so a busy peer's backlog still takes it.
        const auto postBy = std::max(deadline, Clock::now() + std::chrono::milliseconds(200));
        // If a silent peer has used up a 300 ms timeout, the quit still gets 200 ms; after a quick
        // answer the rest of the timeout applies when that is longer.
        registry::SendRequest(socketPath, pid, "quit 0", false, postBy);
    }
    return result == SendResult::Answered;
}

}  // namespace

WindowRegistration::WindowRegistration(std::string caption, WindowRequestHandlers handlers)
    : state_(std::make_unique<State>()) {
    State &s = *state_;
    s.handlers = std::move(handlers);
    s.dir = registry::Directory();
    if (s.dir.empty()) return;
    s.name = NewEntryName();
    s.listenFd = ListenAt(registry::SocketPath(s.dir, s.name));
    int pipeFds[2];
    if (s.listenFd < 0 || pipe2(pipeFds, O_CLOEXEC) != 0) {
        if (s.listenFd >= 0) close(s.listenFd);
        unlink(registry::SocketPath(s.dir, s.name).c_str());
        s.listenFd = -1;
        return;
    }
    // The socket listens already, so a request that comes as soon as the entry exists waits in the
    // backlog until the listener thread takes it.
    if (!registry::WriteEntry(s.dir, s.name, getpid(), caption)) {
        close(s.listenFd);
        close(pipeFds[0]);
        close(pipeFds[1]);
        unlink(registry::SocketPath(s.dir, s.name).c_str());
        s.listenFd = -1;
        return;
    }
    s.wakeRead = pipeFds[0];
    s.wakeWrite = pipeFds[1];
    // Started last: the thread reads handlers, listenFd and wakeRead without a lock, so they must
    // be set before it runs. State lives on the heap, so the captured reference does not depend on
    // where the registration object is.
    s.listener = std::thread([&s] { s.Listen(); });
}

WindowRegistration::~WindowRegistration() {
    State &s = *state_;
    if (s.listenFd < 0) return;
    // The entry goes first, so new lookups stop finding the window while the listener is still
    // winding down.
    unlink(registry::EntryPath(s.dir, s.name).c_str());
    unlink(registry::SocketPath(s.dir, s.name).c_str());
    const char wake = 1;
    while (write(s.wakeWrite, &wake, 1) < 0 && errno == EINTR) {
    }
    if (s.listener.get_id() == std::this_thread::get_id()) {
        // A handler is ending the program from the listener thread: it cannot wait for itself.
        // Its state is left to it (leaked) because the thread returns into it after this.
        s.listener.detach();
        (void)state_.release();
        return;
    }
    // Waits for a handler that is still running; the descriptors are closed only afterwards
    // because the listener polls them.
    s.listener.join();
    close(s.listenFd);
    close(s.wakeRead);
    close(s.wakeWrite);
}

void WindowRegistration::SetCaption(const std::string &caption) {
    State &s = *state_;
    if (s.listenFd < 0) return;
    // Serialises retitles from several threads. The entry name stays the same, so the window keeps
    // its socket and its age in the search order.
    std::lock_guard lock(s.captionLock);
    registry::WriteEntry(s.dir, s.name, getpid(), caption);
}

bool WindowRegistration::IsActive() const { return state_->listenFd >= 0; }

bool FindWindowByCaption(const std::string &caption) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(500);
    return FirstLive(caption, [&](const registry::Entry &e) {
               return registry::SendRequest(e.socketPath, e.pid, "", false, deadline);
           }).first != 0;
}

bool CloseWindowByCaption(const std::string &caption, int timeoutMs) { return CloseFirst(caption, timeoutMs, false); }

bool CloseProgramByCaption(const std::string &caption, int timeoutMs) { return CloseFirst(caption, timeoutMs, true); }

std::string WindowRegistryDirectory() { return registry::Directory(); }

}  // namespace platform
