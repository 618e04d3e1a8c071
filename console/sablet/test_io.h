// What the engine's tests see of its outside (see sablet_io.h).
#pragma once

#include "console/sablet/sablet_io.h"

#include <string>

namespace sablet {

struct TestIo {
    long keytests = 0;
    std::string said;
};
TestIo &testio();

struct Stopped {
    std::string message;
};

}  // namespace sablet
