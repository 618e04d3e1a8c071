#include "kelvor/distributions/multinomial_dialog.h"

#include "kelvor/distributions/multinomial.h"

#include <vector>

namespace kelvor {
namespace {

using namespace multinomial;

// The probabilities, the counts, k, the list, the result, the status line, N.
std::vector<ControlObject> Controls() {
    std::vector<ControlObject> controls;
    for (int id : kProbabilityIds) controls.push_back({ObjectKind::Edit, id});
    for (int id : kCountIds) controls.push_back({ObjectKind::Edit, id});
    controls.push_back({ObjectKind::Edit, kCategories});
    controls.push_back({ObjectKind::ComboBox, kFind});
    controls.push_back({ObjectKind::Edit, kResult});
    controls.push_back({ObjectKind::Edit, kStatus});
    controls.push_back({ObjectKind::Edit, kSampleSize});
    return controls;
}

// The compute button is named before the fields get their starting texts.
constexpr FamilyCommands kCommands{kCompute, kHelp, kHelpContext, true};

}  // namespace

PVmultinomDlg::PVmultinomDlg(QWidget *parent, int resourceId, platform::TModule *module)
    : ProblemDialog(parent, resourceId, kCommands, Controls(), module) {}

void PVmultinomDlg::SetupFields(Fields &fields) { SetupMultinomial(fields); }

void PVmultinomDlg::Compute(Fields &fields) { RunMultinomial(fields); }

}  // namespace kelvor
