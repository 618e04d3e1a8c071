// ZVKInstallDlg: the source and target drives; Install, Options..., Exit.
#include <QComboBox>
#include <QPushButton>

#include "install/dialog_templates.h"
#include "install/installer.h"

namespace install {
namespace {

// The values serve both as dialogState and as the result given to QDialog::done. kEnd equals
// QDialog::Rejected, so Exit also emits rejected, whose handler stores the same kEnd.
enum DialogStateValue { kEnd = 0, kInstall = 1, kOptions = 2 };

// Returns a reference, so callers can write the choice straight into the state. Any id other than
// kSourceCombo means the target.
std::string &DriveOf(Installer &in, int combo) { return combo == kSourceCombo ? in.st.sourceDrive : in.st.targetDrive; }

// One entry per drive, "X:", the current drive selected.
void FillDriveCombo(Installer &in, QComboBox *combo, int id) {
    const std::string &current = DriveOf(in, id);
    int selected = -1;
    for (char letter : in.drives.Letters()) {
        // The count before adding is the index the new entry will get.
        if (!current.empty() && current[0] == letter) selected = combo->count();
        combo->addItem(QString(QChar(letter)) + ":");
    }
    // Needed even for -1: Qt selects the first entry added to an empty combo by itself, and -1
    // clears that when the current drive is not in the list.
    combo->setCurrentIndex(selected);
}

void StoreDriveSelection(Installer &in, QComboBox *combo, int id) {
    // Without a selection the stored drive stays as it was.
    if (combo->currentIndex() < 0) return;
    DriveOf(in, id) = combo->currentText().left(2).toStdString();
}

}  // namespace

void RunInstallDialog(Installer &in, QWidget *owner) {
    InstallerDialog d(kInstallDlg, owner, in.st.installCaption);
    for (int id : {kSourceCombo, kTargetCombo}) {
        auto *combo = d.Get<QComboBox>(id);
        FillDriveCombo(in, combo, id);
        StoreDriveSelection(in, combo, id);
        // Connected after filling, since the automatic selection of the first entry would
        // otherwise overwrite the stored drive while FillDriveCombo still compares with it.
        QObject::connect(
            combo, &QComboBox::currentIndexChanged, &d, [&in, combo, id] { StoreDriveSelection(in, combo, id); });
    }
    in.st.dialogState = kEnd;
    const auto end = [&d, &in](int state) {
        in.st.dialogState = state;
        d.done(state);
    };
    QObject::connect(d.Get<QPushButton>(kInstallButton), &QPushButton::clicked, &d, [end] { end(kInstall); });
    QObject::connect(d.Get<QPushButton>(kOptionsButton), &QPushButton::clicked, &d, [end] { end(kOptions); });
    QObject::connect(d.Get<QPushButton>(kExitButton), &QPushButton::clicked, &d, [end] { end(kEnd); });
    QObject::connect(&d, &QDialog::rejected, &d, [&in] { in.st.dialogState = kEnd; });
    RunModal(d);
}

}  // namespace install
