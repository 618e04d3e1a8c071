#include "kelvor/dialogbase/problem_dialog.h"

#include "kelvor/dialogbase/control_fields.h"
#include "kelvor/help/help_book.h"
#include "kelvor/resources/dialog_resources.h"
#include "platform/framework/check_box.h"
#include "platform/framework/combo_box.h"
#include "platform/framework/edit.h"
#include "platform/framework/event_handler.h"
#include "platform/system/help_engine.h"
#include "platform/system/message_pump.h"

namespace kelvor {
namespace {

constexpr unsigned kComboTextLength = 80;

// The text length counts the closing zero.
unsigned EditTextLength(Width reads) { return static_cast<unsigned>(CharsOf(reads) + 1); }

}  // namespace

std::vector<ControlObject> ReadingAsInputs(std::span<const ControlObject> controls,
                                           std::span<const NumberInput> inputs) {
    std::vector<ControlObject> read(controls.begin(), controls.end());
    for (ControlObject &c : read)
        for (const NumberInput &input : inputs)
            if (c.kind == ObjectKind::Edit && c.id == input.id) c.reads = input.width;
    return read;
}

ProblemDialog::ProblemDialog(QWidget *parent,
                             int resourceId,
                             const FamilyCommands &commands,
                             const std::vector<ControlObject> &controls,
                             platform::TModule *module)
    : PVDialog(parent, resourceId, module), commands_(commands) {
    resources::RegisterDialogResources();  // the program's templates, before the first is built
    AddControls(controls);
}

// The control objects are released by the framework with the dialog.
ProblemDialog::~ProblemDialog() = default;

void ProblemDialog::AddControls(const std::vector<ControlObject> &controls) {
    for (const ControlObject &c : controls) {
        switch (c.kind) {
        case ObjectKind::Edit: new platform::TEdit(this, c.id, EditTextLength(c.reads)); break;
        case ObjectKind::ComboBox: new platform::TComboBox(this, c.id, kComboTextLength); break;
        case ObjectKind::CheckBox: new platform::TCheckBox(this, c.id); break;
        case ObjectKind::RadioButton: new platform::TRadioButton(this, c.id); break;
        }
    }
}

bool ProblemDialog::Find(int command) {
    const platform::Response<ProblemDialog> table[] = {
        {commands_.compute, &ProblemDialog::CmGo},
        {1, &ProblemDialog::CmQuit},
        {commands_.help, &ProblemDialog::CmHelp},
    };
    // A dialog without a compute or Help button has no entry for it: id 0 is no command.
    return (command != 0 && platform::Respond(*this, table, command)) || PVDialog::Find(command);
}

void ProblemDialog::SetupWindow() {
    PVDialog::SetupWindow();
    if (commands_.computeNamedFirst) NameComputeButton();
    ControlFields fields(*this);
    SetupFields(fields);
    if (!commands_.computeNamedFirst) NameComputeButton();
}

void ProblemDialog::SetupFields(Fields &) {}

void ProblemDialog::Compute(Fields &) {}

void ProblemDialog::NameComputeButton() {
    if (commands_.compute != 0) platform::pvSetComputeButton(GetViewHandle(), commands_.compute);
}

void ProblemDialog::CmGo() {
    platform::PumpRun run(GetHandle());
    if (!run.Started()) return;  // this dialog's run is under way: the press is dropped
    ControlFields fields(*this, &run);
    Compute(fields);
}

void ProblemDialog::CmQuit() { CloseView(1); }

void ProblemDialog::CmHelp() {
    help::InstallHelp();
    platform::WinHelp(GetHandle(), kHelpFile, platform::HelpCommand::Context, commands_.helpContext);
}

}  // namespace kelvor
