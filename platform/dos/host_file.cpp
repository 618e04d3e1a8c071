/*
 * Wraps host file descriptors in an owning object and builds whole-file reads and replacements on
 * top of it. The opening functions differ just in the flags they pass to OpenWith; a failed open
 * yields a HostFile that is not Open. ReadWhole and ReplaceContents report errors as errno values,
 * with 0 for success.
 */
#include "platform/dos/host_file.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dos {
namespace {

constexpr mode_t kFileMode = 0644;
constexpr std::size_t kReadChunk = 65536;

HostFile OpenWith(const std::string &path, int flags, int *error) {
    // O_NOFOLLOW concerns the last path component alone; links in the folders before it are still
    // followed. The mode has an effect only when O_CREAT is among the flags.
    const int fd = open(path.c_str(), flags | O_NOFOLLOW | O_CLOEXEC, kFileMode);
    if (fd < 0 && error != nullptr) *error = errno;
    return HostFile(fd);
}

}  // namespace

HostFile &HostFile::operator=(HostFile &&other) noexcept {
    if (this != &other) {
        // The descriptor held so far is closed first, or it would leak when overwritten. The test
        // against self-assignment keeps a file from closing itself.
        Close();
        fd_ = other.Release();
    }
    return *this;
}

HostFile::~HostFile() { Close(); }

int HostFile::Release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
}

int HostFile::Close() {
    if (fd_ < 0) return 0;
    const int result = close(fd_);
    // Cleared even when close failed, so the destructor cannot close the same number again after
    // it has been given to another file.
    fd_ = -1;
    return result == 0 ? 0 : errno;
}

HostFile OpenForReading(const std::string &path, int *error) { return OpenWith(path, O_RDONLY, error); }

HostFile CreateForWriting(const std::string &path, int *error) {
    return OpenWith(path, O_WRONLY | O_CREAT | O_TRUNC, error);
}

HostFile OpenForAppending(const std::string &path, int *error) { return OpenWith(path, O_WRONLY | O_APPEND, error); }

HostFile CreateFresh(const std::string &path, int *error) {
    // A missing file is the normal case and no error. O_EXCL below then makes the open fail if
    // something has appeared at the path since the unlink.
    if (unlink(path.c_str()) != 0 && errno != ENOENT) {
        if (error != nullptr) *error = errno;
        return HostFile();
    }
    return OpenWith(path, O_WRONLY | O_CREAT | O_EXCL, error);
}

int WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        // write may take fewer bytes than asked; the loop goes on with the rest.
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

int ReadWhole(const std::string &path, std::string &data) {
    int error = 0;
    HostFile file = OpenForReading(path, &error);
    if (!file.Open()) return error;
    // Cleared only after the open succeeded, so a file that cannot be opened leaves `data`
    // untouched.
    data.clear();
    char buf[kReadChunk];
    for (;;) {
        const ssize_t n = read(file.Fd(), buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (n == 0) return 0;
        data.append(buf, static_cast<std::size_t>(n));
    }
}

int ReplaceContents(const std::string &path, std::string_view data) {
    const std::size_t slash = path.rfind('/');
    const std::string dir = slash == std::string::npos ? "." : path.substr(0, slash);
    const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    // The temporary lies in the same folder because rename cannot cross file systems. mkostemp
    // fills in the X's in place, so `temp` holds the real name afterwards.
    std::string temp = dir + "/." + base + ".XXXXXX";
    const int fd = mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return errno;
    HostFile file(fd);
    // mkostemp makes the file private to its owner; fchmod gives it the usual mode, regardless of
    // the umask.
    int error = fchmod(fd, kFileMode) == 0 ? 0 : errno;
    if (error == 0) error = WriteAll(fd, data);
    // Closing comes before the rename so that a write error reported only by close still leaves
    // the old file in place.
    if (error == 0) error = file.Close();
    if (error == 0 && rename(temp.c_str(), path.c_str()) != 0) error = errno;
    if (error != 0) unlink(temp.c_str());
    return error;
}

bool SameFile(const std::string &a, const std::string &b) {
    struct stat sa {
    }, sb{};
    return stat(a.c_str(), &sa) == 0 && stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

bool SameFile(int fd, const std::string &path) {
    struct stat sa {
    }, sb{};
    return fstat(fd, &sa) == 0 && stat(path.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

}  // namespace dos
