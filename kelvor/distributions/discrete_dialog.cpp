#include "kelvor/distributions/discrete_dialog.h"

#include <vector>

namespace kelvor {
namespace {

// The inputs, then the two results: the edits in ascending id order.
std::vector<ControlObject> EditsOf(const DiscreteForm &form) {
    std::vector<ControlObject> edits;
    for (std::size_t i = 0; i < form.InputCount(); ++i)
        edits.push_back({ObjectKind::Edit, form.inputs[i].id, form.inputs[i].width});
    edits.push_back({ObjectKind::Edit, form.probability.id});
    edits.push_back({ObjectKind::Edit, form.distribution.id});
    return edits;
}

}  // namespace

DiscreteDialog::DiscreteDialog(QWidget *parent, int resourceId, const DiscreteForm &form, platform::TModule *module)
    : ProblemDialog(parent, resourceId, form.Commands(), EditsOf(form), module), form_(form) {}

}  // namespace kelvor
