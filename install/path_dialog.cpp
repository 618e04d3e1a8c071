// ZVKPathDlg: the source and target directories, shown only when the script has PATH.
#include <QLineEdit>
#include <QPushButton>

#include "install/control_keys.h"
#include "install/dialog_templates.h"
#include "install/installer.h"
#include "install/path_checks.h"
#include "install/script_text.h"

namespace install {
namespace {

// A root form is shown as a single backslash, however it is stored.
void ShowPath(InstallerDialog &d, const std::string &dir, int id) {
    d.Get<QLineEdit>(id)->setText(ScreenText(IsRootForm(dir) ? std::string("\\") : dir));
}

// Stores the normalised text and writes it back to the field, so the user sees the very folder
// that will be used.
void ReadPath(InstallerDialog &d, std::string &dir, int id) {
    std::string text = ScriptText(d.Get<QLineEdit>(id)->text().left(static_cast<int>(kDirChars)));
    NormalizeDir(text);
    dir = text;
    ShowPath(d, dir, id);
}

void ReadPaths(InstallerDialog &d, InstallerState &st) {
    ReadPath(d, st.targetDir, kTargetEdit);
    ReadPath(d, st.sourceDir, kSourceEdit);
}

void SelectEdit(InstallerDialog &d, int id) {
    auto *edit = d.Get<QLineEdit>(id);
    edit->setFocus();
    edit->selectAll();
}

}  // namespace

// Leaves its result in dialogState: 1 when both folders passed, so that copying may start, and 2
// otherwise, which takes RunDialogs back to the install dialog.
void RunPathDialog(Installer &in, QWidget *owner) {
    InstallerDialog d(kPathDlg, owner, in.st.pathCaption);
    for (int id : {kTargetEdit, kSourceEdit}) d.Get<QLineEdit>(id)->setMaxLength(static_cast<int>(kDirChars));
    ShowPath(d, in.st.targetDir, kTargetEdit);
    ShowPath(d, in.st.sourceDir, kSourceEdit);
    // Sends the stored folders through the fields once, so that they are normalised before the
    // user touches anything.
    ReadPaths(d, in.st);
    in.st.dialogState = 2;
    QObject::connect(d.Get<QPushButton>(kCancelButton), &QPushButton::clicked, &d, [&d] { d.reject(); });
    QObject::connect(&d, &QDialog::rejected, &d, [&in] { in.st.dialogState = 2; });
    // The typed folders are stored before they are checked and stay stored when a check fails. The
    // dialog then remains open with the refused field selected for retyping.
    QObject::connect(d.Get<QPushButton>(kOkButton), &QPushButton::clicked, &d, [&d, &in] {
        ReadPaths(d, in.st);
        // Made for this click only, to give the checks their drives and box; it has no owner, so
        // pumping does nothing.
        ReaderContext cx(in.st, in.sv, in.cleanup);
        // The target comes first, so its folder may already have been made when the source is
        // refused.
        if (!CheckTargetDir(cx, in.st.targetDir)) return SelectEdit(d, kTargetEdit);
        if (!CheckSourceDir(cx, in.st.sourceDir)) return SelectEdit(d, kSourceEdit);
        in.st.dialogState = 1;
        d.accept();
    });
    RunModal(d);
}

}  // namespace install
