/*
 * Runs ConsoleMain on the calling thread over the standard streams, and flushes stdout before it
 * returns the outcome's exit code.
 */
#include "platform/console/console.h"
#include "platform/console/runners.h"
#include "platform/console/runtime.h"
#include "platform/console/stdio_backend.h"

namespace platform::console::detail {

int RunInStreams() {
    StdioBackend streams;
    Outcome outcome = RunProgram(streams, [] { return ConsoleMain(); });
    std::fflush(stdout);
    return outcome.code;
}

}  // namespace platform::console::detail
