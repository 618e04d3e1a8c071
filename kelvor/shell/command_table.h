#pragma once
// The command table of the main window: which dialog class each menu command opens,
// on which template. A dialog class joins by filling its row in command_table.cpp.
#include <QWidget>
#include <span>

namespace kelvor {

// Opens one new modeless dialog, owned by `parent`, on template `templateId`.
using DialogFactory = void (*)(QWidget &parent, int templateId);

struct DialogCommand {
    int command;
    int templateId;
    DialogFactory open;  // nullptr while the dialog class does not exist
};

// News a `Dialog` with the main window as parent and creates it modeless. The
// framework owns it from then on; nobody keeps a reference.
template <class Dialog>
void Open(QWidget &parent, int templateId) {
    (new Dialog(&parent, templateId))->Create();
}

std::span<const DialogCommand> DialogCommands();

// The row of `command`, or nullptr when it is not a dialog command.
const DialogCommand *FindDialogCommand(int command);

}  // namespace kelvor
