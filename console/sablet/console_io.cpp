// The engine's outside, over the console: key test, printing, and the fatal stop.
#include "console/sablet/dialogue.h"
#include "console/sablet/sablet_io.h"
#include "platform/console/console.h"

#include <cstdarg>

namespace pc = platform::console;

namespace sablet {

void keytest() { pc::KeyHit(); }

void say(const char *format, ...) {
    va_list args;
    va_start(args, format);
    pc::VPrintf(format, args);
    va_end(args);
}

void stoperror(const char *message) {
    pc::Printf("\nerror: %s\n", message);
    pc::Printf("Stopping the program");
    waitforq("Press Q(q) to close the window");
    pc::PostQuit(1);
    pc::ExitProgram(1);
}

}  // namespace sablet
