// The engine's outside for its tests: key tests are counted, printed text is kept, a stop throws.
#include "console/sablet/test_io.h"

#include <cstdarg>
#include <cstdio>

namespace sablet {

TestIo &testio() {
    static TestIo io;
    return io;
}

void keytest() { ++testio().keytests; }

void say(const char *format, ...) {
    char buf[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buf, sizeof buf, format, args);
    va_end(args);
    testio().said += buf;
}

void stoperror(const char *message) { throw Stopped{message}; }

}  // namespace sablet
