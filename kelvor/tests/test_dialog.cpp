/*
 * Passes a form's data to the base dialog and keeps a reference to the form, which must outlive
 * the dialog.
 */
#include "kelvor/tests/test_dialog.h"

namespace kelvor {

TestDialog::TestDialog(QWidget *parent, int resourceId, const TestForm &form, platform::TModule *module)
    : ProblemDialog(parent, resourceId, form.commands, ReadingAsInputs(form.controls, form.inputs), module),
      form_(form) {}

}  // namespace kelvor
