#include "platform/framework/application.h"

#include "platform/framework/frame_window.h"
#include "platform/framework/published_window.h"

#include <QApplication>
#include <QWidget>
#include <optional>

namespace platform {
namespace {

TApplication *current = nullptr;
std::optional<int> quitCode;  // set once the quit message is posted
bool loopRunning = false;     // the run's message loop has started and not ended

}  // namespace

TApplication::TApplication(const QString & /*name*/, TModule * /*module*/) {
    current = this;
    quitCode.reset();
    // The main window's end posts the quit message; a closed dialog never ends the run.
    QApplication::setQuitOnLastWindowClosed(false);
}

TApplication::~TApplication() {
    published_.reset();
    delete mainWindow_;
    if (current == this) current = nullptr;
}

TApplication *TApplication::Current() { return current; }

void TApplication::InitInstance() {
    InitMainWindow();
    if (mainWindow_ == nullptr) return;
    mainWindow_->Create();
    published_ = std::make_unique<PublishedWindow>(*mainWindow_, mainWindow_->windowTitle().toStdString());
    switch (nCmdShow) {
    case ShowCmd::Normal: mainWindow_->showNormal(); break;
    case ShowCmd::Minimized: mainWindow_->showMinimized(); break;
    case ShowCmd::Maximized: mainWindow_->showMaximized(); break;
    }
}

int TApplication::Run() {
    InitApplication();
    InitInstance();
    // The main window may already have gone during start-up (closed while the
    // start-up box was up): then there is no loop to run.
    if (quitCode) return *quitCode;
    loopRunning = true;
    const int code = QApplication::exec();
    loopRunning = false;
    return quitCode.value_or(code);
}

void PostQuitMessage(int code) {
    if (!quitCode) quitCode = code;
    if (loopRunning) {
        QCoreApplication::exit(code);
        return;
    }
    // Still starting: Run returns once start-up is over. Telling Qt to exit now would
    // leave every later loop of the process ending at once, so only a modal box that
    // holds start-up is closed.
    if (QWidget *modal = QApplication::activeModalWidget()) modal->close();
}

}  // namespace platform
