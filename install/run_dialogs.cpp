/*
 * Leads from dialog to dialog by dialogState, which the dialogs set: 1 goes on towards copying, 2
 * opens the options and returns to the install dialog, 0 ends the loop.
 */
#include <QTimer>

#include "install/installer.h"

namespace install {

void RunDialogs(Installer &in, QWidget *owner) {
    in.dialogsRunning = true;
    in.st.dialogState = 2;
    while (in.st.dialogState != 0) {
        RunInstallDialog(in, owner);
        if (in.st.dialogState == 1) {
            if (in.st.pathGiven) RunPathDialog(in, owner);
            // Tested again because the path dialog sets 2 when it is cancelled.
            if (in.st.dialogState == 1) {
                RunCopyingDialog(in, owner);
                in.st.dialogState = 0;
            }
        } else if (in.st.dialogState == 2) {
            RunOptionDialog(in, owner);
        }
    }
    in.dialogsRunning = false;
    QPointer<QWidget> window = owner;
    // Closes from the event loop, after this function has returned; the guarded pointer covers a
    // window deleted by then.
    QTimer::singleShot(0, owner, [window] {
        if (window) window->close();
    });
}

}  // namespace install
