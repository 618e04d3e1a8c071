// kelvor: the calculator's program entry.
#include "kelvor/shell/tapp.h"
#include "platform/framework/program_entry.h"

int OwlMain(int /*argc*/, char * /*argv*/[]) {
    kelvor::TApp app;
    return app.Run();
}

int main(int argc, char *argv[]) { return platform::ProgramEntry(argc, argv); }
