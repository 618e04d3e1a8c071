#pragma once
// The dialog class of the four t and z power dialogs: the control objects and commands of its
// form, and a press that runs the form.
#include "kelvor/dialogbase/problem_dialog.h"
#include "kelvor/power/power_form.h"

namespace kelvor {

class PowerDialog : public ProblemDialog {
public:
    PowerDialog(QWidget *parent, int resourceId, const PowerForm &form, platform::TModule *module = nullptr);

protected:
    void SetupFields(Fields &fields) override { SetupPowerForm(fields); }
    void Compute(Fields &fields) override { RunPowerForm(form_, fields); }

private:
    const PowerForm &form_;
};

// One class per dialog, named as the menu's command table names it.
template <const PowerForm &Form>
class PowerDialogOf final : public PowerDialog {
public:
    PowerDialogOf(QWidget *parent, int resourceId, platform::TModule *module = nullptr)
        : PowerDialog(parent, resourceId, Form, module) {}
};

}  // namespace kelvor
