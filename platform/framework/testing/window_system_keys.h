#pragma once
// For tests: key presses and waits as a user's desktop gives them. A key goes to a
// window the way the window system delivers it (shortcut stage first, then the focused
// widget), so accelerators, mnemonics and edits meet it exactly as they meet real typing.
#include <QWidget>
#include <QWindow>

#include "platform/system/wait_until.h"

// Qt's entry for a window-system key event (QtGui exports it for its test tools).
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow *w,
                                    QEvent::Type t,
                                    int k,
                                    Qt::KeyboardModifiers mods,
                                    const QString &text = QString(),
                                    bool autorep = false,
                                    ushort count = 1);

namespace platform::testing {

// Presses and releases `key` in the window of `widget`; `text` is what the key types.
inline void PressKey(QWidget &widget, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString &text) {
    QWindow *window = widget.window()->windowHandle();
    if (window == nullptr) return;
    qt_handleKeyEvent(window, QEvent::KeyPress, key, modifiers, text);
    qt_handleKeyEvent(window, QEvent::KeyRelease, key, modifiers, text);
}

// Makes `window` the active window and waits until it is.
inline bool Activate(QWidget &window) {
    window.activateWindow();
    return WaitUntil([&window] { return window.isActiveWindow(); });
}

}  // namespace platform::testing
