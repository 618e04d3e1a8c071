#include "kelvor/shell/tapp.h"

#include "kelvor/resources/icons.h"
#include "kelvor/resources/menu_99.h"
#include "kelvor/shell/sdi_frame.h"
#include "kelvor/shell/startup_box.h"
#include "platform/system/crt_random.h"
#include "platform/system/help_engine.h"
#include "platform/system/window_registry.h"

#include <QApplication>
#include <QIcon>
#include <ctime>

namespace kelvor {

TApp::~TApp() {
    // The console programs started from the launchers, then the help window; any of
    // them that is not open is skipped.
    platform::CloseProgramByCaption("ANOVA Power");
    platform::CloseProgramByCaption("Fisher's Exact Test Power");
    platform::CloseWindowByCaption(platform::kHelpCaption);
}

void TApp::InitInstance() {
    EnableCtl3d(true);
    TApplication::InitInstance();
    if (GetMainWindow() != nullptr) ShowStartupBox(GetMainWindow());
}

void TApp::InitMainWindow() {
    platform::crt_srand(static_cast<unsigned>(std::time(nullptr)));  // once per run
    auto *frame = new SDIFrame(nullptr, QStringLiteral("Quantara"), nullptr, false, nullptr);
    nCmdShow = platform::ShowCmd::Normal;  // whatever the program was started with
    const QIcon icon(resources::LoadIconResource("quillon"));
    frame->SetIcon(icon);
    QApplication::setWindowIcon(icon);  // dialogs and the About box show the same picture
    frame->AssignMenu(resources::Menu99());
    frame->SetAcceleratorTable(resources::Accelerators99());
    SetMainWindow(frame);
}

}  // namespace kelvor
