/*
 * Builds the installer's dialogs from their control tables and runs them. The constructor turns
 * each ControlDef into a child widget, using the decimal id as its object name, and Control finds
 * the widget again by that name. Placement waits until the dialog is shown, when the main window's
 * current position is known. RunModal starts the event loop and, if a test has installed a user,
 * queues a call to it first.
 */
#include "install/dialog_frame.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>

#include "install/dialog_logic.h"
#include "install/progress_box.h"
#include "platform/dialogkit/dialog_units.h"
#include "platform/dos/cp1252.h"

namespace install {
namespace {

constexpr int kIconControl = 110;
constexpr int kFontPoints = 8;

// Holds the test's user in a function-local static, which is empty unless SetDialogUserForTesting
// has filled it.
std::function<void(InstallerDialog &)> &DialogUser() {
    static std::function<void(InstallerDialog &)> user;
    return user;
}

QRect Pixels(int x, int y, int cx, int cy) {
    return QRect(platform::DialogUnitsToPixelsX(x),
                 platform::DialogUnitsToPixelsY(y),
                 platform::DialogUnitsToPixelsX(cx),
                 platform::DialogUnitsToPixelsY(cy));
}

// Creates the widget for one table row as a child of parent, which owns it. Most kinds share the
// geometry and naming at the end; a row with id 0 gets no name there and so cannot be found
// through Control.
QWidget *MakeControl(const ControlDef &c, QWidget *parent, InstallerDialog *dialog) {
    QWidget *w = nullptr;
    const QString text = QString::fromLatin1(c.text);
    switch (c.kind) {
    case ControlKind::Text:
    case ControlKind::RightText: {
        auto *label = new QLabel(text, parent);
        label->setWordWrap(c.cy > platform::DialogUnitsToPixelsY(12) / 2 && c.id == 0);
        label->setAlignment((c.kind == ControlKind::RightText ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
        w = label;
        break;
    }
    case ControlKind::DropList: {
        // The template's height includes the dropped-down list; the box itself is one line.
        auto *combo = new QComboBox(parent);
        combo->setGeometry(Pixels(c.x, c.y, c.cx, c.cy));
        combo->resize(combo->width(), combo->sizeHint().height());
        combo->setObjectName(QString::number(c.id));
        // Returns early because the shared setGeometry below would stretch the box to the
        // template's full height again; the name is therefore set here as well.
        return combo;
    }
    case ControlKind::DefaultButton:
    case ControlKind::Button: {
        auto *b = new QPushButton(text, parent);
        // Push buttons in a QDialog are auto-default otherwise, and Enter would then press
        // whichever one has the focus instead of the template's default button.
        b->setAutoDefault(false);
        b->setDefault(c.kind == ControlKind::DefaultButton);
        w = b;
        break;
    }
    case ControlKind::Icon:
        // Never shown: it only keeps the place and size at which paintEvent draws the icon.
        w = new QWidget(parent);
        w->hide();
        break;
    case ControlKind::Line: {
        auto *f = new QFrame(parent);
        f->setAutoFillBackground(true);
        f->setPalette(QPalette(Qt::black));
        w = f;
        break;
    }
    case ControlKind::ListBox: {
        auto *list = new QListWidget(parent);
        list->setSelectionMode(QAbstractItemView::MultiSelection);
        w = list;
        break;
    }
    case ControlKind::UpperEdit: {
        auto *edit = new QLineEdit(parent);
        // textEdited reports only the user's typing, so the setText inside does not trigger it
        // again. setText moves the cursor to the end, hence the saved position; without it, typing
        // in the middle of a text would jump.
        QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString &t) {
            const int at = edit->cursorPosition();
            edit->setText(t.toUpper());
            edit->setCursorPosition(at);
        });
        w = edit;
        break;
    }
    case ControlKind::ProgressBox: w = new ProgressBox(parent); break;
    }
    (void)dialog;
    w->setGeometry(Pixels(c.x, c.y, c.cx, c.cy));
    if (c.id != 0) w->setObjectName(QString::number(c.id));
    return w;
}

}  // namespace

QIcon ProgramIcon() { return QApplication::style()->standardIcon(QStyle::SP_DriveFDIcon); }

QString ScreenText(const std::string &text) { return QString::fromStdString(dos::Cp1252ToUtf8(text)); }
std::string ScriptText(const QString &text) { return dos::Utf8ToCp1252(text.toStdString()); }

InstallerDialog::InstallerDialog(const DialogDef &def, QWidget *mainWindow, const std::string &caption)
    : QDialog(mainWindow), name_(def.name), mainWindow_(mainWindow) {
    setObjectName(def.name);
    // Set before the controls are made, since they inherit the font and a drop list takes its
    // height from a size hint that depends on it.
    setFont(QFont(QString::fromLatin1(def.font), kFontPoints));
    setFixedSize(Pixels(0, 0, def.cx, def.cy).size());
    QLabel *mnemonic = nullptr;
    for (const ControlDef &c : def.controls) {
        QWidget *w = MakeControl(c, this, this);
        // A label's "&" marks its key, which takes the focus to the control after it.
        if (mnemonic != nullptr) mnemonic->setBuddy(w);
        auto *label = qobject_cast<QLabel *>(w);
        mnemonic = label != nullptr && label->text().contains('&') ? label : nullptr;
    }
    setWindowTitle(ScreenText(caption));
    setWindowIcon(ProgramIcon());
}

QWidget *InstallerDialog::Control(int id) const { return findChild<QWidget *>(QString::number(id)); }

void InstallerDialog::showEvent(QShowEvent *event) {
    // Centred over the main window, kept on the screen.
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QRect s = screen ? screen->geometry() : QRect(0, 0, 640, 480);
    // Without a visible main window the dialog is centred on the screen; without a screen, 640 by
    // 480 is assumed.
    const QRect p = mainWindow_ && mainWindow_->isVisible() ? mainWindow_->frameGeometry() : s;
    move(CenterCoord(width(), s.width(), p.width(), p.x()), CenterCoord(height(), s.height(), p.height(), p.y()));
    QDialog::showEvent(event);
}

void InstallerDialog::paintEvent(QPaintEvent *event) {
    QDialog::paintEvent(event);
    // Drawn after the base class has painted, and only in dialogs whose template has this control.
    if (const QWidget *mark = Control(kIconControl)) {
        QPainter p(this);
        p.drawPixmap(mark->geometry().topLeft(), windowIcon().pixmap(mark->size()));
    }
}

int RunModal(InstallerDialog &dialog) {
    // The timer can fire only once exec runs its event loop, so the user meets a dialog that is
    // already up. With the dialog as context, the call is dropped if the dialog is destroyed
    // first.
    if (DialogUser()) QTimer::singleShot(0, &dialog, [&dialog] { DialogUser()(dialog); });
    return dialog.exec();
}

void SetDialogUserForTesting(std::function<void(InstallerDialog &)> user) { DialogUser() = std::move(user); }

}  // namespace install
