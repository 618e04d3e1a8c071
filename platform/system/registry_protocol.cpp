#include "platform/system/registry_protocol.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace platform::registry {
namespace {

constexpr std::size_t kMaxRequest = 64;
// A caller gets this long to send its request line once connected.
constexpr auto kRequestWait = std::chrono::milliseconds(1000);

int MillisLeft(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left <= 0 ? 0 : static_cast<int>(std::min<long long>(left, 1 << 30));
}

bool WaitFor(int fd, short events, Clock::time_point deadline) {
    for (;;) {
        pollfd p{fd, events, 0};
        const int r = poll(&p, 1, MillisLeft(deadline));
        if (r > 0) return true;
        if (r == 0) return false;
        if (errno != EINTR) return false;
    }
}

bool WriteAll(int fd, const std::string &text, Clock::time_point deadline) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = send(fd, text.data() + done, text.size() - done, MSG_NOSIGNAL);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && WaitFor(fd, POLLOUT, deadline)) continue;
        return false;
    }
    return true;
}

// Reads up to the first newline; false on timeout, overlong line or error. `eof` tells a clean end.
bool ReadLine(int fd, std::string &line, bool &eof, Clock::time_point deadline) {
    line.clear();
    eof = false;
    for (;;) {
        char c;
        const ssize_t n = recv(fd, &c, 1, MSG_DONTWAIT);
        if (n == 1) {
            if (c == '\n') return true;
            line.push_back(c);
            if (line.size() > kMaxRequest) return false;
            continue;
        }
        if (n == 0) {
            eof = true;
            return false;
        }
        if (errno == EINTR) continue;
        if ((errno == EAGAIN || errno == EWOULDBLOCK) && WaitFor(fd, POLLIN, deadline)) continue;
        return false;
    }
}

bool PeerCredentials(int fd, ucred &cred) {
    socklen_t len = sizeof cred;
    return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) == 0 && len == sizeof cred;
}

bool ParseQuit(const std::string &line, int &code) {
    constexpr std::string_view head = "quit ";
    if (line.compare(0, head.size(), head) != 0 || line.size() == head.size()) return false;
    const char *first = line.data() + head.size();
    const char *last = line.data() + line.size();
    const auto [ptr, ec] = std::from_chars(first, last, code);
    return ec == std::errc() && ptr == last;
}

}  // namespace

SendResult SendRequest(const std::string &socketPath,
                       pid_t expectedPid,
                       const std::string &request,
                       bool waitForAnswer,
                       Clock::time_point deadline) {
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    if (socketPath.size() >= sizeof addr.sun_path) return SendResult::Gone;
    std::memcpy(addr.sun_path, socketPath.c_str(), socketPath.size() + 1);

    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return SendResult::NoAnswer;
    struct Closer {
        int fd;
        ~Closer() { close(fd); }
    } closer{fd};

    // A full backlog makes a non-blocking Unix connect fail with EAGAIN: the peer is alive but busy.
    for (;;) {
        if (connect(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) == 0) break;
        if (errno == EINTR) continue;
        if (errno == EAGAIN) {
            if (Clock::now() >= deadline) return SendResult::NoAnswer;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            continue;
        }
        return SendResult::Gone;  // ECONNREFUSED, ENOENT and the like
    }

    ucred cred{};
    if (!PeerCredentials(fd, cred) || cred.uid != geteuid() || cred.pid != expectedPid) return SendResult::Foreign;
    if (request.empty()) return SendResult::Answered;
    if (!WriteAll(fd, request + "\n", deadline)) return SendResult::NoAnswer;
    if (!waitForAnswer) return SendResult::Posted;

    std::string line;
    bool eof = false;
    if (ReadLine(fd, line, eof, deadline)) return line == "done" ? SendResult::Answered : SendResult::NoAnswer;
    return eof ? SendResult::Answered : SendResult::NoAnswer;
}

void ServeConnection(int fd, const WindowRequestHandlers &handlers, uid_t allowedUid) {
    ucred cred{};
    if (!PeerCredentials(fd, cred) || cred.uid != allowedUid) return;

    std::string line;
    bool eof = false;
    if (!ReadLine(fd, line, eof, Clock::now() + kRequestWait)) return;

    int code = 0;
    try {
        if (line == "close") {
            if (handlers.close) handlers.close();
        } else if (ParseQuit(line, code)) {
            if (handlers.quit) handlers.quit(code);
        } else {
            return;
        }
    } catch (...) {
        return;  // the caller then sees the connection end, as if the window went away
    }
    WriteAll(fd, "done\n", Clock::now() + kRequestWait);
}

}  // namespace platform::registry
