/*
 * Lists the simulation's controls for the problem dialog and keeps the seed clock from
 * construction until a press hands it on.
 */
#include "kelvor/power/pvwilcoxpdlg.h"

#include <vector>

namespace kelvor {
namespace {

using namespace rank_sum_power;

constexpr int kFirstEdit = 101;

// The 82 edits of the grid, K and alpha; the sides list; the status line.
std::vector<ControlObject> Controls() {
    std::vector<ControlObject> controls;
    // Relies on consecutive ids: 101 to 120 are the profile rows, 121 to 180 the ten columns'
    // fields, 181 K and 182 alpha.
    for (int id = kFirstEdit; id <= kAlpha; ++id) controls.push_back({ObjectKind::Edit, id});
    controls.push_back({ObjectKind::ComboBox, kSides});
    controls.push_back({ObjectKind::Edit, kStatus});
    return controls;
}

constexpr FamilyCommands kCommands{kGo, kHelp, kHelpContext};

}  // namespace

PVwilcoxpDlg::PVwilcoxpDlg(QWidget *parent, int resId, platform::TModule *module, SeedClock clock)
    : ProblemDialog(parent, resId, kCommands, Controls(), module), clock_(clock) {}

void PVwilcoxpDlg::SetupFields(Fields &fields) { SetupRankSumPower(fields); }

void PVwilcoxpDlg::Compute(Fields &fields) { RunRankSumPower(fields, clock_); }

}  // namespace kelvor
