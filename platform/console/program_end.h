// How a program's run ends, and the exception that unwinds the program's thread to get there.
#pragma once

namespace platform::console::detail {

enum class EndReason {
    Returned,      // ConsoleMain returned
    Exited,        // ExitProgram
    CloseRequest,  // the window was asked to close, or the program's task to quit
    EndOfInput,    // input ended at a read
};

struct Outcome {
    EndReason reason = EndReason::Returned;
    int code = 0;
    bool quitPosted = false;      // the program's own quit request came before the end
    bool keyBeforeClose = false;  // that request was PostQuitAfterKey

    // The window goes away at the end; otherwise it stays open as inactive.
    bool windowCloses() const { return quitPosted || reason == EndReason::CloseRequest; }
};

// Thrown at a read or key test; caught by the run time around ConsoleMain.
struct ProgramEnd {
    EndReason reason;
    int code;
};

}  // namespace platform::console::detail
