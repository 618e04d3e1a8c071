#pragma once
// [TEXT] and [RUN]: lines added to and removed from text files, backups, INI entries, programs
// started at the end.
#include <optional>
#include <string>
#include <vector>

#include "install/reader_context.h"

namespace install {

enum EditMode { kAddLine = 0, kDeleteLine = 1 };

void TextKey(ReaderContext &cx);
void RunKey(ReaderContext &cx);

// Adds or deletes one line in the file of that name (its own directory dropped) in `dir`.
void EditTextFile(
    ReaderContext &cx, const std::string &dir, const std::string &file, const std::string &line, EditMode mode);

// The name and extension of a file field, cut to 8 and 3 characters: "\X\AUTOEXEC.BAT" -> "AUTOEXEC.BAT".
std::string NameAndExtension(const std::string &file);

// The command line of WINEXEC as a host program and its arguments: the program must be a host
// file with the execute permission on a mapped drive (DOS marks none, so the host's bit decides).
struct HostCommand {
    std::string program;
    std::vector<std::string> arguments;
};
std::optional<HostCommand> ResolveCommand(const ReaderContext &cx, const std::string &commandLine);

}  // namespace install
