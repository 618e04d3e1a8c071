// What sablet's computations need of the outside: the key test, printed lines, the fatal stop.
// The program supplies these over the console; the engine's tests supply their own.
#pragma once

namespace sablet {

// Tests for a key (lets the console run and see a close request); the result is not used.
void keytest();

// Printed output, with the conventions of the standard formatted print.
void say(const char *format, ...) __attribute__((format(printf, 1, 2)));

// Prints the error, waits for Q or q and ends the program with exit code 1.
[[noreturn]] void stoperror(const char *message);

}  // namespace sablet
