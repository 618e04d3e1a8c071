#pragma once
// Starting another program of the product by name, as the calculator's launchers do.
#include <string>
#include <vector>

namespace platform {

enum class ShowCommand { Normal, Maximized, Minimized };

// Starts the program named by the first word of `commandLine`; further blank-separated words are its
// arguments (no quoting, no shell). A trailing ".exe" of the name is dropped ("sablet.exe" starts
// `sablet`). A bare name is looked up beside the caller's own executable first, then in the absolute
// directories of PATH; the current directory is never searched. An absolute path is used as given;
// any other name with a '/' is refused. The started program runs on its own (its own session, input
// from /dev/null, never left as a zombie) and finds the show command in its environment as
// QUANTARA_SHOWCMD=maximized or normal. True once the program is running; false, with nothing
// started, when it cannot be found or executed.
bool StartProgram(const std::string &commandLine, ShowCommand show);

// Starts the executable file at the absolute `path` with the arguments as given (each one word,
// blanks and all), on its own as StartProgram does; QUANTARA_SHOWCMD may also be minimized. No
// search: a relative path or a file that is not executable starts nothing and gives false.
bool StartProgramFile(const std::string &path, const std::vector<std::string> &arguments, ShowCommand show);

// Where StartProgram would take the program from, or "" when it finds none.
std::string FindProgram(const std::string &name);

}  // namespace platform
