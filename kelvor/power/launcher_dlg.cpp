#include "kelvor/power/launcher_dlg.h"

#include "platform/framework/event_handler.h"
#include "platform/system/help_engine.h"
#include "platform/system/program_start.h"

namespace kelvor {
namespace {

constexpr int kGo = 101;
constexpr int kQuit = 1;
constexpr int kHelp = 103;

} // namespace

LauncherDlg::LauncherDlg(QWidget *parent, int resId, platform::TModule *module, LaunchedProgram program)
    : PVDialog(parent, resId, module), program_(program) {}

LauncherDlg::~LauncherDlg() = default;

bool LauncherDlg::Find(int command) {
    static constexpr platform::Response<LauncherDlg> table[] = {
        {kGo, &LauncherDlg::CmGo}, {kQuit, &LauncherDlg::CmQuit}, {kHelp, &LauncherDlg::CmHelp}};
    return platform::Respond(*this, table, command) || PVDialog::Find(command);
}

void LauncherDlg::SetupWindow() {
    PVDialog::SetupWindow();
    platform::pvSetComputeButton(GetViewHandle(), kGo);
}

// Each press starts one more copy; whether it started is not shown.
void LauncherDlg::CmGo() { (void)platform::StartProgram(program_.commandLine, platform::ShowCommand::Maximized); }

void LauncherDlg::CmQuit() { CloseView(1); }

void LauncherDlg::CmHelp() {
    platform::WinHelp(GetHandle(), "dist.hlp", platform::HelpCommand::Context, program_.helpContext);
}

} // namespace kelvor
