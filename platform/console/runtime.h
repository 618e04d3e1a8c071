// The run time's own entry points: run a program against a back end, and the shared state of the run.
#pragma once

#include "platform/console/backend.h"
#include "platform/console/program_end.h"

#include <functional>

namespace platform::console::detail {

using Program = std::function<int()>;

// Runs the program on the calling thread against the back end and tells how it ended.
Outcome RunProgram(Backend &backend, const Program &program);

// A close request (or the program's task asked to quit with a code): the next read or key test ends
// the program. Safe from any thread.
void RequestClose(int code = 0);
bool CloseRequested();

// Back ends call this to make the next key test do its full work at once.
void WakeKeyTest();

}  // namespace platform::console::detail
