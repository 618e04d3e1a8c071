#pragma once
// What the four installer dialogs share: their templates as tables of controls in dialog units,
// the controls found by their ids, centring over the main window, the caption from the script,
// the program icon at control 110, and the modal run that a test can drive.
#include <QDialog>
#include <QIcon>
#include <functional>
#include <span>
#include <string>

class QLabel;

namespace install {

enum class ControlKind {
    Text,
    RightText,
    DropList,
    DefaultButton,
    Button,
    Icon,
    Line,
    ListBox,
    UpperEdit,
    ProgressBox
};

struct ControlDef {
    ControlKind kind;
    int id;  // 0: no id
    const char *text;
    int x, y, cx, cy;
};

struct DialogDef {
    const char *name;  // the template's name
    int x, y, cx, cy;
    const char *font;
    std::span<const ControlDef> controls;
};

class InstallerDialog : public QDialog {
public:
    InstallerDialog(const DialogDef &def, QWidget *mainWindow, const std::string &caption);
    QWidget *Control(int id) const;
    template <class T>
    T *Get(int id) const {
        return dynamic_cast<T *>(Control(id));
    }
    const char *Name() const { return name_; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    const char *name_;
    QWidget *mainWindow_;
};

// The program's icon (ZVKINSTALL): a floppy disk.
QIcon ProgramIcon();

// Script texts (code page 1252) for the screen and back.
QString ScreenText(const std::string &text);
std::string ScriptText(const QString &text);

// Runs the dialog modally. Tests put a scripted user here; it gets each dialog once it is up.
int RunModal(InstallerDialog &dialog);
void SetDialogUserForTesting(std::function<void(InstallerDialog &)> user);

}  // namespace install
