// One runner per console kind: each sets up its console, runs ConsoleMain and gives the exit code.
#pragma once

namespace platform::console::detail {

int RunInStreams();
int RunInTerminal();
int RunInWindow(int argc, char **argv);

}  // namespace platform::console::detail
