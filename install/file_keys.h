#pragma once
// The file lines of the component sections: single files and wildcard patterns copied from the
// source drive to the target drive, expanded on the way, counted for the progress bar.
#include <cstdint>
#include <string>

#include "install/reader_context.h"

namespace install {

// The search attributes of source files: normal, read-only, hidden and archive.
constexpr std::uint8_t kSourceAttributes = 0x23;

void FileKey(ReaderContext &cx);
void CopySourceFile(ReaderContext &cx, const std::string &source, const std::string &target);
void CopySourceFiles(ReaderContext &cx, const std::string &pattern, const std::string &targetDir);
void CopyOneFile(ReaderContext &cx, const std::string &source, const std::string &target, std::uint64_t size);

// Copies and expands one host file without log, progress or Cancel. A file is never copied onto
// itself. False when the source does not expand whole (the target is then removed).
bool ExpandFile(const std::string &targetHost, const std::string &sourceHost);

}  // namespace install
