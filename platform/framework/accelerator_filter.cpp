#include "platform/framework/accelerator_filter.h"

#include <QApplication>
#include <QKeyEvent>

namespace platform {

AcceleratorFilter::AcceleratorFilter(QWidget &frame, AcceleratorTable table, std::function<void(int)> onCommand)
    : QObject(&frame), frame_(&frame), table_(table), onCommand_(std::move(onCommand)) {
    qApp->installEventFilter(this);
}

AcceleratorFilter::~AcceleratorFilter() { qApp->removeEventFilter(this); }

bool AcceleratorFilter::OwnedByFrame(const QWidget *widget) const {
    for (const QWidget *w = widget; w != nullptr; w = w->parentWidget())
        if (w == frame_) return true;
    return false;
}

bool AcceleratorFilter::eventFilter(QObject *watched, QEvent *event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride) return false;
    auto *widget = qobject_cast<QWidget *>(watched);
    if (widget == nullptr || frame_.isNull() || !OwnedByFrame(widget)) return false;
    // A modal box or an open menu runs its own keyboard loop: no accelerators there.
    if (QApplication::activeModalWidget() != nullptr || QApplication::activePopupWidget() != nullptr) return false;
    const int command = TranslateAccelerator(table_, KeyStroke::From(*static_cast<QKeyEvent *>(event)));
    if (command == 0) return false;
    event->accept();
    if (type == QEvent::ShortcutOverride) return true;  // claim the key so neither shortcuts nor mnemonics take it
    QMetaObject::invokeMethod(
        frame_, [cb = onCommand_, command] { cb(command); }, Qt::QueuedConnection);
    return true;  // the focused control never sees it
}

}  // namespace platform
