#pragma once
// The box shown once the main window is up: name, version and maker.
class QMessageBox;
class QWidget;

namespace kelvor {

// The start-up box, owned by `owner`, not yet shown.
QMessageBox *MakeStartupBox(QWidget *owner);

// Shows the start-up box modally; returns when it is dismissed (or its owner is gone).
void ShowStartupBox(QWidget *owner);

}  // namespace kelvor
