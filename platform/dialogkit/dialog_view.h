#pragma once
// The window of a kit dialog ("pvView"): the template's controls, a help line at the
// foot showing the focused control's help text, and the dialog keys: Enter presses the
// compute button (command 1 in a dialog without one), Escape is command 2, the close box
// the system close.
#include "platform/dialogkit/control_definitions.h"

#include <QWidget>
#include <map>
#include <string>

namespace platform {

class HelpLineLabel;
class PVDialog;
struct DialogResource;

class DialogView : public QWidget {
public:
    DialogView(QWidget *owner, PVDialog &dialog, const DialogResource &resource, ControlDefinitions definitions);
    ~DialogView() override;

    PVDialog *Dialog() const { return dialog_; }
    // The dialog object is going: the window no longer reports to it.
    void Detach() { dialog_ = nullptr; }

    // The help line of the focused control as written (the foot of the dialog may show it cut).
    QString HelpLine() const;
    // The first control that takes the focus with Tab, or null.
    QWidget *FirstTabStop() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    bool DialogKey(int key);
    void ShowHelpFor(QWidget *focused);

    PVDialog *dialog_;
    ControlDefinitions definitions_;
    std::map<int, QString> helpLines_;
    HelpLineLabel *helpLine_ = nullptr;
};

}  // namespace platform
