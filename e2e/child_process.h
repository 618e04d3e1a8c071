#pragma once
// Another program started by a test, with its standard output readable line by line.
#include <string>
#include <vector>

namespace e2e {

class ChildProcess {
public:
    // Starts `argv[0]` with `argv`; `env` entries ("NAME=value") are added to ours.
    ChildProcess(const std::vector<std::string> &argv, const std::vector<std::string> &env = {});
    ~ChildProcess();  // kills it if it still runs
    ChildProcess(const ChildProcess &) = delete;
    ChildProcess &operator=(const ChildProcess &) = delete;

    bool Started() const { return pid_ > 0; }
    // The next line of output, waiting at most timeoutMs; false at the end or on timeout.
    bool ReadLine(std::string &line, int timeoutMs);
    // Waits at most timeoutMs for the end; true with the exit code when it ended normally.
    bool WaitForExit(int timeoutMs, int &exitCode);
    bool Running();

private:
    int pid_ = -1;
    int out_ = -1;
    std::string pending_;
    bool ended_ = false;
};

}  // namespace e2e
