#pragma once
// One run of the installer: its state, the drives, the services and the cleanup, shared by the
// main window and the dialogs.
#include <QImage>
#include <QPointer>
#include <QWidget>

#include "install/installer_state.h"
#include "install/run_cleanup.h"
#include "install/services.h"
#include "platform/dos/drive_table.h"

namespace install {

struct Installer {
    InstallerState st;
    dos::DriveTable drives;
    Services sv;
    RunCleanup cleanup;
    QImage picture;  // read once at start; null when there is none to draw
    QPointer<QWidget> mainWindow;
    bool dialogsRunning = false;  // the dialog sequence is up: the main window may not go
};

// The dialog sequence: drive dialog, option dialog, directory dialog, copying dialog.
void RunDialogs(Installer &in, QWidget *owner);
void RunInstallDialog(Installer &in, QWidget *owner);
void RunOptionDialog(Installer &in, QWidget *owner);
void RunPathDialog(Installer &in, QWidget *owner);
void RunCopyingDialog(Installer &in, QWidget *owner);

}  // namespace install
