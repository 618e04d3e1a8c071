#pragma once
// Qt takes the C library's locale from the desktop at start-up; numbers are read and written with a
// '.' everywhere in this system, so the numeric category goes back to "C" right after that.

namespace platform {

void UseCNumberFormat();

}  // namespace platform
