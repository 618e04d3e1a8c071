#pragma once
// The drive table: DOS drive letters mapped to host folders, each with a volume label, as DOS
// emulators mount them. The installation media is a ring of folders in the A: slot; a disk swap
// puts the next one in.
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace dos {

struct Drive {
    std::string hostRoot;  // absolute, never "/"
    std::string label;
    bool removable = false;
};

class DriveTable {
public:
    // Maps `letter` (either case) to the host folder. False, and nothing mapped, when the folder
    // would be the host's root "/" or the letter is no drive letter.
    bool Map(char letter, const std::string &hostFolder, const std::string &label, bool removable = false);

    // The disks of the installation media in order; the first goes into A: now.
    bool SetMedia(const std::vector<Drive> &disks);
    // The next disk of the ring goes into A: (the first again after the last).
    void NextDisk();

    const Drive *Find(char letter) const;
    // The drive is mapped and its folder is there: a medium is in it.
    bool Ready(char letter) const;
    std::vector<char> Letters() const;

private:
    std::map<char, Drive> drives_;
    std::vector<Drive> media_;
    std::size_t disk_ = 0;
};

// The host folder as an absolute path without "." and ".." steps; empty for "/" itself.
std::string AbsoluteHostFolder(const std::string &folder);

// 'c' and 'C' give 'C'; anything but a letter gives 0.
char DriveLetter(char c);

}  // namespace dos
