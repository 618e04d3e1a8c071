#include "kelvor/shell/pvaboutdlg.h"

namespace kelvor {

// No compute button and no Help: the box only shows its text, and command 1 closes it.
PVaboutDlg::PVaboutDlg(QWidget *parent, int resId, platform::TModule *module)
    : ProblemDialog(parent, resId, FamilyCommands{}, {}, module) {}

}  // namespace kelvor
