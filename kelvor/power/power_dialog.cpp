/*
 * Passes a form's commands and controls to ProblemDialog and keeps only a reference to the form,
 * which must outlive the dialog.
 */
#include "kelvor/power/power_dialog.h"

#include <vector>

namespace kelvor {

PowerDialog::PowerDialog(QWidget *parent, int resourceId, const PowerForm &form, platform::TModule *module)
    : ProblemDialog(parent,
                    resourceId,
                    form.Commands(),
                    std::vector<ControlObject>(form.controls.begin(), form.controls.end()),
                    module),
      form_(form) {}

}  // namespace kelvor
