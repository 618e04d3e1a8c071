#pragma once
// The DOS file services over the drive table: directory search with attributes, make directory,
// free space and the volume label. Linux files carry no hidden or system attribute: they come from
// the manifest ".dosattr" in the root of a drive's folder (a name DOS cannot see), one line per
// file: the attribute letters (R, H, S, A), a blank, the path from the drive's root ("H \IO.SYS").
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/dos/dos_path.h"

namespace dos {

namespace attr {
constexpr std::uint8_t kReadOnly = 0x01;
constexpr std::uint8_t kHidden = 0x02;
constexpr std::uint8_t kSystem = 0x04;
constexpr std::uint8_t kVolume = 0x08;
constexpr std::uint8_t kDirectory = 0x10;
constexpr std::uint8_t kArchive = 0x20;
}  // namespace attr

constexpr const char *kAttributeManifest = ".dosattr";

// DOS error numbers of the services.
constexpr int kOk = 0;
constexpr int kFileNotFound = 2;
constexpr int kPathNotFound = 3;
constexpr int kAccessDenied = 5;

struct FoundFile {
    std::string name;  // short form, upper case
    std::uint64_t size = 0;
    std::uint8_t attributes = 0;
};

// The entries of the pattern's folder whose names match its last component, sorted by name. As
// DOS searches: hidden, system and directory entries only when `mask` asks for them; a pattern on
// the root with kVolume in the mask gives the volume label instead.
std::vector<FoundFile> FindFiles(const DriveTable &drives, const DosPath &pattern, std::uint8_t mask);

// Creates one directory level. kOk when made; kAccessDenied when the name is taken (also by a
// directory) or the host refuses; kPathNotFound when the parent is missing or the path unusable.
int MakeDirectory(const DriveTable &drives, const DosPath &path);

// An existing directory (a drive's root included).
bool IsDirectory(const DriveTable &drives, const DosPath &path);

// Free bytes on the drive's host file system; empty when unreadable.
std::optional<std::uint64_t> FreeBytes(const DriveTable &drives, char drive);

// The manifest attributes of a file ("\SUB\NAME.EXT" from the root, any case); 0 when not listed.
std::uint8_t ManifestAttributes(const std::string &hostRoot, const DosPath &path);

}  // namespace dos
