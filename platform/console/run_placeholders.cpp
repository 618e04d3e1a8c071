// Until the terminal and window consoles land, they fall back to plain streams.
#include "platform/console/runners.h"

namespace platform::console::detail {

int RunInTerminal() { return RunInStreams(); }
int RunInWindow(int, char **) { return RunInStreams(); }

}  // namespace platform::console::detail
