// The console programs' main(): picks the console and runs the program's ConsoleMain in it.
#include "platform/console/backend_choice.h"
#include "platform/console/runners.h"

int main(int argc, char **argv) {
    using namespace platform::console::detail;
    switch (ChooseBackend()) {
    case BackendKind::Window: return RunInWindow(argc, argv);
    case BackendKind::Terminal: return RunInTerminal();
    case BackendKind::Streams: break;
    }
    return RunInStreams();
}
