#include "platform/framework/frame_window.h"

#include "platform/framework/accelerator_filter.h"
#include "platform/framework/application.h"
#include "platform/framework/exception_box.h"
#include "platform/framework/menu_builder.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>

namespace platform {

TFrameWindow::TFrameWindow(
    QWidget *parent, const QString &title, QWidget *clientWnd, bool /*shrinkToClient*/, TModule * /*module*/)
    : QMainWindow(parent) {
    setWindowTitle(title);
    // The system's default size for a new top-level window.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) resize(screen->availableSize() * 3 / 4);
    if (clientWnd != nullptr) setCentralWidget(clientWnd);
}

TFrameWindow::~TFrameWindow() = default;

void TFrameWindow::Create() {
    if (created_) return;
    created_ = true;
    GetWindowClass(windowClass_);
    SetupWindow();
}

void TFrameWindow::GetWindowClass(WindowClass &wc) { wc.background = palette().window(); }

void TFrameWindow::SetupWindow() {}

void TFrameWindow::AssignMenu(MenuTemplate menu) {
    BuildMenuBar(*menuBar(), menu, [this](int command) { DispatchCommand(command); });
}

void TFrameWindow::SetAcceleratorTable(AcceleratorTable table) {
    delete accelerators_;
    accelerators_ = new AcceleratorFilter(*this, table, [this](int command) { DispatchCommand(command); });
}

void TFrameWindow::SetIcon(const QIcon &icon) { setWindowIcon(icon); }

bool TFrameWindow::Find(int /*command*/) { return false; }

bool TFrameWindow::CanClose() { return true; }

// A command arrives as a message does: an exception escaping its handler is offered
// in the exception box, and the run goes on if the user says so.
void TFrameWindow::DispatchCommand(int command) {
    GuardHandler(this, [this, command] { Find(command); });
}

void TFrameWindow::paintEvent(QPaintEvent *event) {
    // No client window: the frame's own area shows the class background.
    QPainter painter(this);
    painter.fillRect(rect(), windowClass_.background);
    QMainWindow::paintEvent(event);
}

void TFrameWindow::closeEvent(QCloseEvent *event) {
    TApplication *app = TApplication::Current();
    if ((app != nullptr && !app->CanClose()) || !CanClose()) {
        event->ignore();
        return;
    }
    // The windows it owns go with it: dialogs and any box still up.
    for (QWidget *owned : OwnedWindows(*this)) owned->close();
    event->accept();
    if (app != nullptr && app->GetMainWindow() == this) PostQuitMessage(0);
}

TDecoratedFrame::TDecoratedFrame(
    QWidget *parent, const QString &title, QWidget *clientWnd, bool /*trackMenuSelection*/, TModule *module)
    : TFrameWindow(parent, title, clientWnd, false, module) {}

QList<QWidget *> OwnedWindows(const QWidget &owner) {
    QList<QWidget *> owned;
    for (QObject *child : owner.children()) {
        auto *w = qobject_cast<QWidget *>(child);
        if (w != nullptr && w->isWindow() && w->isVisible()) owned.append(w);
    }
    return owned;
}

}  // namespace platform
