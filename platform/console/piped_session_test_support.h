// Runs a console program over plain streams on a scripted input and gives back what it printed and
// how it ended. A run that does not end in time, or prints without end, is stopped and marked, so a
// program that loops fails its test instead of hanging it.
#pragma once

#include <filesystem>
#include <string>

namespace platform::console::testing {

struct PipedRun {
    std::string output;
    int exitCode = -1;
    bool stopped = false;  // ran too long or printed too much
};

// The input is a file of its own outside `workdir`, so the program can't see it there.
PipedRun RunPiped(const std::string &program,
                  const std::string &input,
                  const std::filesystem::path &workdir,
                  int timeoutSeconds);

}  // namespace platform::console::testing
