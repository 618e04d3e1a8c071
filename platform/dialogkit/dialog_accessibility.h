#pragma once
// What the kit's windows are to a screen reader beyond Qt's own account of its widgets: a kit
// dialog is a dialog (named by its caption, as a window is), and a radio button of a group the
// kit keeps itself is still a radio button.
namespace platform {

// Once per program; later calls do nothing.
void InstallDialogAccessibility();

}  // namespace platform
