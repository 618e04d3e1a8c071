#pragma once
// The registry's files: a directory only its owner can use, and per window an entry file
// (<name>.win: process id, then the caption) beside the window's socket (<name>.sock).
#include <string>
#include <sys/types.h>
#include <vector>

namespace platform::registry {

struct Entry {
    std::string name;  // <ns since epoch, 16 hex>-<pid>-<sequence>; sorts oldest first
    pid_t pid = 0;
    std::string caption;
    std::string entryPath;
    std::string socketPath;
};

// Creates the directory when missing (mode 0700) and checks that it is a real directory owned by
// this user with no access for others; returns "" when no candidate passes.
std::string Directory();

// Entries of the directory, oldest first; unreadable or malformed ones are left out.
std::vector<Entry> ReadEntries(const std::string &dir);

// Writes (or replaces) an entry atomically, so a reader never sees half a caption.
bool WriteEntry(const std::string &dir, const std::string &name, pid_t pid, const std::string &caption);
void RemoveEntry(const Entry &entry);
std::string SocketPath(const std::string &dir, const std::string &name);
std::string EntryPath(const std::string &dir, const std::string &name);

// Alive and not a zombie. A process id that now belongs to another user counts as gone: every
// entry here was written by this user.
bool ProcessAlive(pid_t pid);

}  // namespace platform::registry
