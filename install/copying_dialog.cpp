// ZVKCopyingDlg: runs the main pass of the script and shows its progress; Cancel stops the pass.
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "install/dialog_logic.h"
#include "install/dialog_templates.h"
#include "install/installer.h"
#include "install/progress_box.h"
#include "install/script_reader.h"

namespace install {
namespace {

// Serves both as the modal dialog and as the Owner that RunScript is given for its progress. Pass
// and dialog share the GUI thread, so a click is handled during the pass only when messages are
// pumped. The handlers then just set st.abort, and st.running decides whether a cancel means "stop
// the pass" or "close".
class CopyingDialog : public InstallerDialog, public Owner {
public:
    CopyingDialog(Installer &in, QWidget *owner) : InstallerDialog(kCopyingDlg, owner, in.st.copyingCaption), in_(in) {
        // A popup without a system menu.
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        setWindowModality(Qt::ApplicationModal);
        connect(Get<QPushButton>(kCopyCancelButton), &QPushButton::clicked, this, [this] { Cancel(); });
        in_.st.running = false;
        // The zero timer delays the pass until the event loop runs; started directly, it would run
        // inside the constructor, before the dialog is shown.
        QTimer::singleShot(0, this, [this] { RunMainPass(); });
    }

    void SetItemText(int id, const std::string &text) override {
        // An id that is missing or does not belong to a label is ignored.
        if (auto *label = Get<QLabel>(id)) label->setText(ScreenText(text));
    }
    void ShowProgress() override {
        Get<ProgressBox>(kProgressBoxId)->SetValue(ProgressPerMille(in_.st.bytesCopied, in_.st.totalBytes));
    }
    void PumpMessages() override { QCoreApplication::processEvents(QEventLoop::AllEvents); }

protected:
    // While the pass runs, a close request only stops it: the dialog stays until the pass is over.
    void closeEvent(QCloseEvent *event) override {
        if (in_.st.running) {
            in_.st.abort = true;
            event->ignore();
            return;
        }
        InstallerDialog::closeEvent(event);
    }
    // QDialog calls this for Escape and from its own closeEvent, so both ways end in Cancel.
    void reject() override { Cancel(); }

private:
    void RunMainPass() {
        in_.st.abort = false;
        in_.st.running = true;
        RunScript(in_.st, in_.sv, in_.cleanup, this, {kReadingText, kWritingText, kComponentText});
        // Cleared before the message box and the queued Cancel; while it is set, Cancel would only
        // raise the abort flag again and the dialog would stay open.
        in_.st.running = false;
        if (in_.st.abort)
            in_.sv.box({in_.st.abortCaption, in_.st.abortText, BoxButtons::Ok, BoxIcon::Information, true, false});
        QTimer::singleShot(0, this, [this] { Cancel(); });
    }
    void Cancel() {
        if (in_.st.running) {
            in_.st.abort = true;
            return;
        }
        // The main window's close is queued, so done(0) is called first. The window is the timer's
        // context and the pointer is tested again, in case the window is gone by then.
        if (in_.mainWindow)
            QTimer::singleShot(0, in_.mainWindow.data(), [w = in_.mainWindow] {
                if (w) w->close();
            });
        done(0);
    }

    Installer &in_;
};

}  // namespace

void RunCopyingDialog(Installer &in, QWidget *owner) {
    CopyingDialog d(in, owner);
    RunModal(d);
}

}  // namespace install
