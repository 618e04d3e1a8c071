/*
 * Works a dialog's widgets for tests. Calls look up the widget by control id and cast it to the Qt
 * class they need, so a missing id or another kind of control gives no action or an empty or false
 * result. The window and the dialog object end at different times and are watched separately:
 * window_ turns null with the widget, and life_ expires with the dialog, so the driver can still
 * be asked after either has gone.
 */
#include "platform/dialogkit/testing/dialog_driver.h"

#include "platform/dialogkit/dialog_view.h"
#include "platform/dialogkit/pv_dialog.h"
#include "platform/framework/window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace platform {
namespace {

// sendEvent delivers at once, so the handlers of both events have run when this returns.
void SendKeyTo(QWidget *target, int key, Qt::KeyboardModifiers modifiers, const QString &text) {
    if (target == nullptr) return;
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(target, &release);
}

// A key to the focused control of `window` (the window itself when nothing has the focus).
void SendKey(QWidget *window, int key) {
    if (window == nullptr) return;
    // QWidget::focusWidget names the child that last took the focus within this window, even while
    // the window is not active.
    SendKeyTo(window->focusWidget() != nullptr ? window->focusWidget() : window, key, Qt::NoModifier, QString());
}

}  // namespace

// The handle is read only here, so the driver has to be made after Create.
DialogDriver::DialogDriver(PVDialog &dialog) : window_(dialog.GetHandle()), life_(dialog.LifeToken()) {}

QWidget *DialogDriver::Control(int id) const { return window_ != nullptr ? FindControl(*window_, id) : nullptr; }

void DialogDriver::SetText(int id, const QString &text) {
    QWidget *w = Control(id);
    if (auto *line = qobject_cast<QLineEdit *>(w)) {
        // A program's setText emits textChanged but not textEdited, and the line edit's maximum
        // length still cuts the text.
        line->setText(text);
    } else if (auto *combo = qobject_cast<QComboBox *>(w)) {
        // A list without an edit field can only select. The match ignores case, and a text that is
        // not in the list gives index -1, which clears the selection.
        if (combo->isEditable())
            combo->setEditText(text);
        else
            combo->setCurrentIndex(combo->findText(text, Qt::MatchFixedString));
    } else if (auto *block = qobject_cast<QPlainTextEdit *>(w)) {
        block->setPlainText(text);
    }
}

// An 'a' is sent with the key code of 'A', 65, and the text "a"; the edit inserts the text. No
// Shift is reported for capitals.
void DialogDriver::Type(int id, const QString &text) {
    QWidget *w = Control(id);
    // The key codes of the printable characters are their upper-case codes.
    for (const QChar c : text) SendKeyTo(w, c.toUpper().unicode(), Qt::NoModifier, QString(c));
}

void DialogDriver::Paste(int id, const QString &text) {
    // The text stays on the clipboard afterwards.
    QApplication::clipboard()->setText(text);
    SendKeyTo(Control(id), Qt::Key_V, Qt::ControlModifier, QString());
}

QString DialogDriver::Text(int id) const {
    QWidget *w = Control(id);
    if (auto *line = qobject_cast<QLineEdit *>(w)) return line->text();
    if (auto *combo = qobject_cast<QComboBox *>(w)) return combo->currentText();
    if (auto *block = qobject_cast<QPlainTextEdit *>(w)) return block->toPlainText();
    if (auto *button = qobject_cast<QAbstractButton *>(w)) return button->text();
    // Labels are not among the casts above, but their text is a Qt property. A widget without that
    // property gives an empty string.
    if (w != nullptr) return w->property("text").toString();
    return {};
}

void DialogDriver::Press(int id) {
    QWidget *w = Control(id);
    if (auto *button = qobject_cast<QAbstractButton *>(w)) {
        // click() does nothing on a disabled button, as with a real click.
        button->click();
    } else if (w != nullptr && window_ != nullptr) {
        // A control that is not a button (the kit's icon) is a command when clicked.
        if (auto *view = dynamic_cast<DialogView *>(window_.data()); view != nullptr && view->Dialog() != nullptr)
            view->Dialog()->Command(id);
    }
}

bool DialogDriver::IsChecked(int id) const {
    auto *button = qobject_cast<QAbstractButton *>(Control(id));
    return button != nullptr && button->isChecked();
}

bool DialogDriver::IsEnabled(int id) const {
    QWidget *w = Control(id);
    return w != nullptr && w->isEnabled();
}

bool DialogDriver::IsReadOnly(int id) const {
    QWidget *w = Control(id);
    if (auto *line = qobject_cast<QLineEdit *>(w)) return line->isReadOnly();
    if (auto *block = qobject_cast<QPlainTextEdit *>(w)) return block->isReadOnly();
    return false;
}

QStringList DialogDriver::Items(int id) const {
    QStringList items;
    if (auto *combo = qobject_cast<QComboBox *>(Control(id)))
        for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
    return items;
}

void DialogDriver::SelectItem(int id, int index) {
    // This emits currentIndexChanged but not activated, which Qt keeps for a user's choice.
    if (auto *combo = qobject_cast<QComboBox *>(Control(id))) combo->setCurrentIndex(index);
}

void DialogDriver::Focus(int id) {
    if (window_ == nullptr) return;
    // The window is activated first, because setFocus takes effect only in an active window. The
    // tab reason makes a line edit select its whole text, so keys typed next replace it.
    window_->activateWindow();
    QApplication::setActiveWindow(window_);
    if (QWidget *w = Control(id)) w->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
}

void DialogDriver::PressEnter() { SendKey(window_, Qt::Key_Return); }

void DialogDriver::PressEscape() { SendKey(window_, Qt::Key_Escape); }

void DialogDriver::CloseBySystem() {
    if (window_ != nullptr) window_->close();
}

QString DialogDriver::Caption() const { return window_ != nullptr ? window_->windowTitle() : QString(); }

QString DialogDriver::HelpLine() const {
    auto *view = dynamic_cast<DialogView *>(window_.data());
    // A window that is gone makes the cast give null, and the line is then empty.
    return view != nullptr ? view->HelpLine() : QString();
}

QWidget *DialogDriver::Window() const { return window_; }

// A closed window may still exist, hidden, until the deferred deletions run, so being visible is
// part of the answer.
bool DialogDriver::IsOpen() const { return window_ != nullptr && window_->isVisible(); }

bool DialogDriver::IsDeleted() const { return life_.expired(); }

}  // namespace platform
