#pragma once
// The script reader: one pass over the script. The pre-pass (at start-up) takes [CONTROL] and
// [COMPONENTS]; the main pass (from the copying dialog) works on the working copy in the Windows
// directory and carries out every other section.
#include "install/installer_state.h"
#include "install/run_cleanup.h"
#include "install/services.h"

namespace install {

// The copying dialog's three text fields, 0 when there is no dialog.
struct ReaderIds {
    int readId = 0;
    int writeId = 0;
    int componentId = 0;
};

void RunScript(InstallerState &st, Services &sv, RunCleanup &cleanup, Owner *owner, ReaderIds ids);

// The pre-pass: no owner, no dialog fields.
void ReadControlData(InstallerState &st, Services &sv, RunCleanup &cleanup);

}  // namespace install
