#include "kelvor/power/launcher_dlg.h"

#include "platform/system/program_start.h"

namespace kelvor {
namespace {

constexpr int kGo = 101;
constexpr int kHelp = 103;

}  // namespace

// No control objects: the launchers consist of the kit's part only.
LauncherDlg::LauncherDlg(QWidget *parent, int resId, platform::TModule *module, LaunchedProgram program)
    : ProblemDialog(parent, resId, {kGo, kHelp, program.helpContext}, {}, module), program_(program) {}

// Each press starts one more copy; whether it started is not shown.
void LauncherDlg::Compute(Fields &) {
    (void)platform::StartProgram(program_.commandLine, platform::ShowCommand::Maximized);
}

}  // namespace kelvor
