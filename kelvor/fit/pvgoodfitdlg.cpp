#include "kelvor/fit/pvgoodfitdlg.h"

#include "kelvor/fit/goodfit_form.h"

#include <vector>

namespace kelvor {
namespace {

using namespace goodfit;

// The x row, the O row, the status line, the E row, K, the fit, alpha, the check box, the outputs.
std::vector<ControlObject> Controls() {
    std::vector<ControlObject> controls;
    for (int id : kBinIds) controls.push_back({ObjectKind::Edit, id});
    for (int id : kObservedIds) controls.push_back({ObjectKind::Edit, id});
    controls.push_back({ObjectKind::Edit, kStatus});
    for (int id : kExpectedIds) controls.push_back({ObjectKind::Edit, id});
    controls.push_back({ObjectKind::Edit, kBinCount});
    controls.push_back({ObjectKind::ComboBox, kFitTo});
    controls.push_back({ObjectKind::Edit, kAlpha});
    controls.push_back({ObjectKind::CheckBox, kTypedIn});
    for (int id : {kPValue, kPower, kSampleSize, kChiSq, kEffectSize}) controls.push_back({ObjectKind::Edit, id});
    return controls;
}

// The compute button is named before the fields get their starting texts.
constexpr FamilyCommands kCommands{kCompute, kHelp, kHelpContext, true};

}  // namespace

PVgoodfitDlg::PVgoodfitDlg(QWidget *parent, int resourceId, platform::TModule *module)
    : ProblemDialog(parent, resourceId, kCommands, Controls(), module) {}

void PVgoodfitDlg::SetupFields(Fields &fields) { SetupGoodfit(fields); }

void PVgoodfitDlg::Compute(Fields &fields) { RunGoodfit(fields); }

}  // namespace kelvor
