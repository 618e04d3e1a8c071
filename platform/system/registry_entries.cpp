#include "platform/system/registry_entries.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform::registry {
namespace {

constexpr std::size_t kMaxEntryBytes = 64 * 1024;
// Room for "/<name>.sock" with the longest name we make.
constexpr std::size_t kNameRoom = 1 + 16 + 1 + 10 + 1 + 10 + 5;

bool SafeDirectory(const std::string &path) {
    if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return false;
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0) return false;
    if (!S_ISDIR(st.st_mode) || st.st_uid != geteuid()) return false;
    if ((st.st_mode & 077) != 0 && chmod(path.c_str(), 0700) != 0) return false;
    return path.size() + kNameRoom < sizeof(sockaddr_un{}.sun_path);
}

bool ParseEntry(const std::string &text, pid_t &pid, std::string &caption) {
    const auto nl = text.find('\n');
    if (nl == std::string::npos || nl == 0 || nl > 10) return false;
    long value = 0;
    for (std::size_t i = 0; i < nl; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
    }
    if (value <= 0) return false;
    pid = static_cast<pid_t>(value);
    caption = text.substr(nl + 1);
    return true;
}

bool ReadSmallFile(const std::string &path, std::string &out) {
    // Non-blocking, so a FIFO planted under an entry name cannot stall a lookup.
    const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    struct stat st {};
    bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == geteuid() &&
              static_cast<std::size_t>(st.st_size) <= kMaxEntryBytes;
    out.clear();
    char buf[4096];
    while (ok) {
        const ssize_t n = read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) ok = false;
        if (n <= 0) break;
        out.append(buf, static_cast<std::size_t>(n));
        if (out.size() > kMaxEntryBytes) ok = false;
    }
    close(fd);
    return ok;
}

}  // namespace

std::string Directory() {
    const char *runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && runtime[0] == '/') {
        const std::string path = std::string(runtime) + "/quantara";
        if (SafeDirectory(path)) return path;
    }
    const std::string fallback = "/tmp/quantara-" + std::to_string(geteuid());
    return SafeDirectory(fallback) ? fallback : std::string();
}

std::string SocketPath(const std::string &dir, const std::string &name) { return dir + "/" + name + ".sock"; }
std::string EntryPath(const std::string &dir, const std::string &name) { return dir + "/" + name + ".win"; }

std::vector<Entry> ReadEntries(const std::string &dir) {
    std::vector<Entry> entries;
    DIR *d = opendir(dir.c_str());
    if (!d) return entries;
    while (const dirent *de = readdir(d)) {
        const std::string file = de->d_name;
        constexpr std::string_view suffix = ".win";
        if (file.empty() || file[0] == '.' || file.size() <= suffix.size() ||
            file.compare(file.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        Entry e;
        e.name = file.substr(0, file.size() - suffix.size());
        e.entryPath = EntryPath(dir, e.name);
        e.socketPath = SocketPath(dir, e.name);
        std::string text;
        if (ReadSmallFile(e.entryPath, text) && ParseEntry(text, e.pid, e.caption)) entries.push_back(std::move(e));
    }
    closedir(d);
    std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) { return a.name < b.name; });
    return entries;
}

bool WriteEntry(const std::string &dir, const std::string &name, pid_t pid, const std::string &caption) {
    const std::string tmp = dir + "/." + name + ".tmp";
    const std::string text = std::to_string(pid) + "\n" + caption;
    unlink(tmp.c_str());
    const int fd = open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    std::size_t done = 0;
    bool ok = true;
    while (ok && done < text.size()) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0)
            ok = false;
        else
            done += static_cast<std::size_t>(n);
    }
    ok = close(fd) == 0 && ok;
    if (ok) ok = rename(tmp.c_str(), EntryPath(dir, name).c_str()) == 0;
    if (!ok) unlink(tmp.c_str());
    return ok;
}

void RemoveEntry(const Entry &entry) {
    unlink(entry.entryPath.c_str());
    unlink(entry.socketPath.c_str());
}

bool ProcessAlive(pid_t pid) {
    if (pid <= 0 || kill(pid, 0) != 0) return false;
    // kill() also succeeds on a zombie: an exited child that nobody reaped yet.
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%d/stat", static_cast<int>(pid));
    FILE *f = std::fopen(path, "re");
    if (!f) return true;
    char line[512] = {};
    const bool got = std::fgets(line, sizeof line, f) != nullptr;
    std::fclose(f);
    if (!got) return true;
    // The state follows the last ')' (the command name may hold parentheses and blanks).
    const char *close = nullptr;
    for (const char *p = line; *p; ++p)
        if (*p == ')') close = p;
    if (!close || close[1] != ' ') return true;
    return close[2] != 'Z' && close[2] != 'X';
}

}  // namespace platform::registry
