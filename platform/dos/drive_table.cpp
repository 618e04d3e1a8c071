/*
 * Keeps the map from drive letters to host folders and turns the ring of media folders through A:.
 * Letters pass through DriveLetter and folders through AbsoluteHostFolder before they are stored,
 * so lookups can rely on upper-case keys and resolved roots. Map and SetMedia do not require a
 * folder to exist; Ready tests that at the time of the call.
 */
#include "platform/dos/drive_table.h"

#include <filesystem>
#include <sys/stat.h>

namespace dos {

char DriveLetter(char c) {
    if (c >= 'a' && c <= 'z') return static_cast<char>(c - 'a' + 'A');
    if (c >= 'A' && c <= 'Z') return c;
    return 0;
}

std::string AbsoluteHostFolder(const std::string &folder) {
    if (folder.empty()) return {};
    std::error_code ec;
    // The existing part of the path has its links resolved and the missing rest is tidied as text,
    // so a folder not made yet is accepted. The root check below sees the resolved result.
    std::filesystem::path p = std::filesystem::weakly_canonical(std::filesystem::absolute(folder, ec), ec);
    if (ec) p = std::filesystem::absolute(folder).lexically_normal();
    std::string s = p.string();
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s == "/" ? std::string() : s;
}

bool DriveTable::Map(char letter, const std::string &hostFolder, const std::string &label, bool removable) {
    const char l = DriveLetter(letter);
    const std::string root = AbsoluteHostFolder(hostFolder);
    if (l == 0 || root.empty()) return false;
    drives_[l] = Drive{root, label, removable};
    return true;
}

bool DriveTable::SetMedia(const std::vector<Drive> &disks) {
    // The ring is built aside, so one refused folder leaves the previous media and the A: drive as
    // they were.
    std::vector<Drive> ring;
    for (const Drive &d : disks) {
        const std::string root = AbsoluteHostFolder(d.hostRoot);
        if (root.empty()) return false;
        ring.push_back(Drive{root, d.label, true});
    }
    if (ring.empty()) return false;
    media_ = std::move(ring);
    disk_ = 0;
    drives_['A'] = media_[0];
    return true;
}

void DriveTable::NextDisk() {
    if (media_.empty()) return;
    disk_ = (disk_ + 1) % media_.size();
    // A: holds a copy of the ring's entry, so each swap has to write it again; it also replaces a
    // folder put there with Map.
    drives_['A'] = media_[disk_];
}

const Drive *DriveTable::Find(char letter) const {
    // A non-letter becomes key 0, which Map never stores, so it is simply not found.
    const auto it = drives_.find(DriveLetter(letter));
    return it == drives_.end() ? nullptr : &it->second;
}

bool DriveTable::Ready(char letter) const {
    const Drive *d = Find(letter);
    struct stat st {};
    return d != nullptr && stat(d->hostRoot.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::vector<char> DriveTable::Letters() const {
    std::vector<char> letters;
    for (const auto &[l, d] : drives_) letters.push_back(l);
    return letters;
}

}  // namespace dos
