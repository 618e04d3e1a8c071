/*
 * Runs ConsoleMain on a terminal back end, which is destroyed before the exit code is returned;
 * the outcome is declared outside its block.
 */
#include "platform/console/console.h"
#include "platform/console/runners.h"
#include "platform/console/runtime.h"
#include "platform/console/terminal_backend.h"

namespace platform::console::detail {

int RunInTerminal() {
    Outcome outcome;
    {
        TerminalBackend terminal;
        outcome = RunProgram(terminal, [] { return ConsoleMain(); });
    }
    return outcome.code;
}

}  // namespace platform::console::detail
