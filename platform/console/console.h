// The console run time of the console programs.
//
// The run time owns main(): a program defines `int ConsoleMain();` and links `console_runtime`.
// The program talks to one blocking console through the calls below; the run time decides where that
// console is (its own window, the terminal it was started in, or plain standard streams), never the
// program.
//
// Ending the program: a close request to the window (the user's, or another program's through the
// window registry), and the end of input, make the next read or key test end the program. The run
// time then unwinds the program's thread with an exception of its own, so destructors run; program
// code must not swallow it with catch (...). Exit codes: a close request ends with 0 (or the code of
// the quit request that came with it), the end of input with 1.
//
// Returning from ConsoleMain ends the program with the returned code. After PostQuit the window
// closes; without it the window stays open as inactive (last lines readable, no input, Copy and Print
// still work) until the user closes it; after PostQuitAfterKey it stays so until a key too.
#pragma once

#include <cstdarg>
#include <string>

int ConsoleMain();

namespace platform::console {

// Caption of the console (the window's title; the terminal's title).
void SetCaption(const std::string &caption);

// The standard formatted print, numbers in the C conventions ("0.05") in every console; "\n" ends a
// line, "\r" returns to the start of the line, "\b" steps back one column. Gives the number of
// characters written.
int Printf(const char *format, ...) __attribute__((format(printf, 1, 2)));
int VPrintf(const char *format, va_list args);

// The standard formatted read over typed lines (echoed and editable where there is a window or a
// terminal). Gives the number of items converted, 0 when the first conversion fails; as with the
// standard read, text that did not convert stays in the input for the next read ("%*[^\n]" drops the
// rest of the line). Never gives EOF: the end of input ends the program.
int Scanf(const char *format, ...) __attribute__((format(scanf, 1, 2)));
int VScanf(const char *format, va_list args);

// Waits for one key and gives its character without echo ('\r' for Enter). Keys come from the
// keyboard, not from what is left of a typed line; keys typed ahead (or pasted) while the program
// computes go to its next read, line or key. On plain streams a key is the next input character
// that is not a line end.
int GetKey();

// Does not wait: true when a key is waiting. Cheap enough to call in the innermost loop; every time
// slice it lets the console do its work (output shown, close requests seen).
bool KeyHit();

// The program's own quit request: the window closes when the program ends.
void PostQuit(int code);

// The program's own quit request for an end on a fatal message: a window of its own stays on
// screen, as inactive, until a key or its close, so the message can be read. Elsewhere the same as
// PostQuit.
void PostQuitAfterKey(int code);

// Ends the program with this exit code (after PostQuit or not: without it the window stays open as
// inactive, as after a return from ConsoleMain). On the program's thread it unwinds that thread; on
// any other thread it ends the process at once.
[[noreturn]] void ExitProgram(int code);

}  // namespace platform::console
