/*
 * Gives each scripted session a temporary directory with its files, runs the program there on
 * piped input, and searches the printed text. The directory has to outlive the run, and its
 * removal takes along whatever the run left in it.
 */
#include "session_test_support.h"

#include <cstdlib>
#include <fstream>

#include "platform/console/piped_session_test_support.h"

namespace fennick::testing {

Workdir::Workdir(const std::map<std::string, std::string> &files) {
    std::string pattern = (std::filesystem::temp_directory_path() / "fennick-session-XXXXXX").string();
    // mkdtemp replaces the X's in place, so it needs a writable string.
    if (!mkdtemp(pattern.data())) std::abort();
    dir_ = pattern;
    for (const auto &[name, content] : files) std::ofstream(dir_ / name) << content;
}

Workdir::~Workdir() {
    // With an error code remove_all reports failure without throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
}

SessionResult runsession(const std::string &input, const Workdir &dir, int timeoutSeconds) {
    const auto run = platform::console::testing::RunPiped(FENNICK_PROGRAM, input, dir.path(), timeoutSeconds);
    return {run.output, run.exitCode, run.stopped};
}

std::string missinginorder(const std::string &text, const std::vector<std::string> &fragments) {
    std::size_t at = 0;
    for (const auto &fragment : fragments) {
        const std::size_t found = text.find(fragment, at);
        if (found == std::string::npos) return fragment;
        // Continuing behind the match keeps fragments from overlapping: "ab" then "b" is not found
        // in "ab".
        at = found + fragment.size();
    }
    return {};
}

}  // namespace fennick::testing
