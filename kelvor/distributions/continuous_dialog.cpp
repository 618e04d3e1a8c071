#include "kelvor/distributions/continuous_dialog.h"

#include <vector>

namespace kelvor {
namespace {

// The inputs, then the result field, which has the highest id of the dialog's edits.
std::vector<ControlObject> EditsOf(const ContinuousForm &form) {
    std::vector<ControlObject> edits;
    for (std::size_t i = 0; i < form.InputCount(); ++i)
        edits.push_back({ObjectKind::Edit, form.inputs[i].id, form.inputs[i].width});
    edits.push_back({ObjectKind::Edit, form.resultId});
    return edits;
}

}  // namespace

ContinuousDialog::ContinuousDialog(QWidget *parent,
                                   int resourceId,
                                   const ContinuousForm &form,
                                   platform::TModule *module)
    : ProblemDialog(parent, resourceId, form.Commands(), EditsOf(form), module), form_(form) {}

}  // namespace kelvor
