#include "platform/framework/program_entry.h"

#include <QApplication>

#include "platform/system/numeric_locale.h"

namespace platform {

int ProgramEntry(int argc, char *argv[]) {
    int qtArgc = argc > 0 ? 1 : 0;
    char *fallback[] = {const_cast<char *>("kelvor"), nullptr};
    char **qtArgv = argc > 0 ? argv : fallback;
    if (qtArgc == 0) qtArgc = 1;
    QApplication gui(qtArgc, qtArgv);
    UseCNumberFormat();
    return OwlMain(argc, argv);
}

}  // namespace platform
