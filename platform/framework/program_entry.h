#pragma once
// The program entry of a framework program: it sets up the GUI and calls the
// program's OwlMain, whose result is the program's exit code.

int OwlMain(int argc, char *argv[]);  // defined by the program

namespace platform {

// Call from main(). The command line is handed to OwlMain untouched; Qt is given
// only the program name, so no option on the command line changes the windows.
int ProgramEntry(int argc, char *argv[]);

}  // namespace platform
