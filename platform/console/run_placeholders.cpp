// Until the window console lands, it falls back to plain streams.
#include "platform/console/runners.h"

namespace platform::console::detail {

int RunInWindow(int, char **) { return RunInStreams(); }

}  // namespace platform::console::detail
