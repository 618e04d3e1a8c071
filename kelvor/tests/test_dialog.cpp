#include "kelvor/tests/test_dialog.h"

#include <vector>

namespace kelvor {

TestDialog::TestDialog(QWidget *parent, int resourceId, const TestForm &form, platform::TModule *module)
    : ProblemDialog(parent,
                    resourceId,
                    form.commands,
                    std::vector<ControlObject>(form.controls.begin(), form.controls.end()),
                    module),
      form_(form) {}

}  // namespace kelvor
