#pragma once
// Host file access for the DOS services. Names on the drives are not trusted: no open follows a
// symbolic link, files made new are made exclusively, and a rewritten file is written beside
// itself under a hidden name and renamed over, so a reader never sees half of it.
#include <string>
#include <string_view>

namespace dos {

// An open host file descriptor, closed when it goes.
class HostFile {
public:
    HostFile() = default;
    explicit HostFile(int fd) : fd_(fd) {}
    HostFile(HostFile &&other) noexcept : fd_(other.Release()) {}
    HostFile &operator=(HostFile &&other) noexcept;
    HostFile(const HostFile &) = delete;
    HostFile &operator=(const HostFile &) = delete;
    ~HostFile();

    bool Open() const { return fd_ >= 0; }
    int Fd() const { return fd_; }
    int Release();
    // 0 or the errno of the close.
    int Close();

private:
    int fd_ = -1;
};

// errno of the last failed call below is returned through `error` when given.
HostFile OpenForReading(const std::string &path, int *error = nullptr);
// Creates or truncates the file for writing; an existing link is refused, not followed.
HostFile CreateForWriting(const std::string &path, int *error = nullptr);
// Opens an existing file for appending.
HostFile OpenForAppending(const std::string &path, int *error = nullptr);
// Removes what is at `path` (a link itself, never its target), then makes the file anew, exclusively.
HostFile CreateFresh(const std::string &path, int *error = nullptr);

// Writes all of `data`; 0 or the errno.
int WriteAll(int fd, std::string_view data);
// The whole file; 0 or the errno (ENOENT for a missing file).
int ReadWhole(const std::string &path, std::string &data);
// Writes `data` to a hidden file in the same folder and renames it over `path`. 0 or the errno;
// on failure `path` is unchanged and the hidden file is gone.
int ReplaceContents(const std::string &path, std::string_view data);

// Both paths name the same existing file (device and inode).
bool SameFile(const std::string &a, const std::string &b);
bool SameFile(int fd, const std::string &path);

}  // namespace dos
