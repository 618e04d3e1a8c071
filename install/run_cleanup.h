#pragma once
// The one cleanup of a run, done on every way out of it: the normal end, an end from inside the
// script's passes, an exception. It erases a working copy that is left and switches Program
// Manager's option back.
#include <functional>
#include <string>
#include <utility>

namespace install {

class RunCleanup {
public:
    RunCleanup() = default;
    ~RunCleanup() { Run(); }
    RunCleanup(const RunCleanup &) = delete;
    RunCleanup &operator=(const RunCleanup &) = delete;

    // The working copy at this host path is to go (empty: none is left).
    void SetWorkingCopy(const std::string &hostPath) { workingCopy_ = hostPath; }
    // The working copy to erase now, which the cleanup then leaves alone.
    std::string TakeWorkingCopy() { return std::exchange(workingCopy_, std::string()); }
    void SetRestore(std::function<void()> restore) { restore_ = std::move(restore); }
    // Done once; later calls do nothing.
    void Run();

private:
    std::string workingCopy_;
    std::function<void()> restore_;
};

}  // namespace install
