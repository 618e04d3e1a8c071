#pragma once
// The program's dialog templates and their control-definition resources, compiled from
// dialogs/*.dlg, as the dialog kit finds them by id.

namespace kelvor::resources {

// Registers every template of the program with the dialog kit; once, however often it is called.
void RegisterDialogResources();

}  // namespace kelvor::resources
