// Which console a program gets: decided by the run time from how it was started, never by the program.
#pragma once

namespace platform::console::detail {

enum class BackendKind { Window, Terminal, Streams };

// QUANTARA_CONSOLE=window|terminal|streams overrides (tests, scripts). Otherwise: started by the
// calculator (QUANTARA_SHOWCMD set) with a display -> window; typing from a terminal (stdin) ->
// terminal (output may go to a pipe); input piped from a file or pipe -> streams; no terminal but a display -> window;
// neither -> streams.
BackendKind ChooseBackend();

bool HaveDisplay();

}  // namespace platform::console::detail
