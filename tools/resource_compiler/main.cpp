// The resource compiler: reads one dialog resource file and writes the C++ source of
// its template and control-definition resource.
//   resource_compiler <input> <output.cpp> [name shown in messages]
#include "emit.h"

#include <fstream>
#include <iostream>
#include <sstream>

int main(int argc, char **argv) {
    if (argc < 3) {
        std::cerr << "usage: resource_compiler <input> <output.cpp> [shown name]\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << argv[1] << ": cannot read\n";
        return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    try {
        const std::string shown = argc > 3 ? argv[3] : argv[1];
        const std::string source = rc::EmitCpp(rc::ParseDialogFile(shown, text.str()));
        std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
        out << source;
        if (!out) {
            std::cerr << argv[2] << ": cannot write\n";
            return 1;
        }
    } catch (const rc::Error &e) {
        std::cerr << e.message << "\n";
        return 1;
    }
    return 0;
}
