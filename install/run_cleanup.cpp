/*
 * Erases the leftover working copy, then calls the restore function, each at most once per
 * setting.
 */
#include "install/run_cleanup.h"

#include <unistd.h>

namespace install {

void RunCleanup::Run() {
    if (!workingCopy_.empty()) unlink(workingCopy_.c_str());
    workingCopy_.clear();
    if (restore_) {
        // Moved out and cleared before the call, so a nested Run finds nothing to repeat.
        auto restore = std::move(restore_);
        restore_ = nullptr;
        restore();
    }
}

}  // namespace install
