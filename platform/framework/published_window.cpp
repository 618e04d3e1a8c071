#include "platform/framework/published_window.h"

#include "platform/framework/application.h"
#include "platform/system/window_registry.h"

#include <QCoreApplication>
#include <atomic>
#include <chrono>
#include <future>

namespace platform {

struct PublishedWindow::Link {
    QPointer<QWidget> window;
    std::atomic<bool> open{true};  // false once the publication is being withdrawn
};

namespace {

// A close request waits this long for the GUI thread; a GUI thread busy in a long
// computation answers late, and the caller has its own timeout anyway.
constexpr auto kCloseWait = std::chrono::milliseconds(2500);

void CloseOnGuiThread(const std::shared_ptr<PublishedWindow::Link> &link) {
    if (!link->open) return;
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> closed = done->get_future();
    const bool posted = QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [link, done] {
            if (link->open && link->window) link->window->close();
            done->set_value();
        },
        Qt::QueuedConnection);
    if (posted) closed.wait_for(kCloseWait);
}

void QuitOnGuiThread(const std::shared_ptr<PublishedWindow::Link> &link, int code) {
    if (!link->open) return;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [code] { PostQuitMessage(code); }, Qt::QueuedConnection);
}

}  // namespace

PublishedWindow::PublishedWindow(QWidget &window, const std::string &caption) : link_(std::make_shared<Link>()) {
    link_->window = &window;
    WindowRequestHandlers handlers;
    handlers.close = [link = link_] { CloseOnGuiThread(link); };
    handlers.quit = [link = link_](int code) { QuitOnGuiThread(link, code); };
    registration_ = std::make_unique<WindowRegistration>(caption, std::move(handlers));
}

PublishedWindow::~PublishedWindow() {
    link_->open = false;
    registration_.reset();
}

}  // namespace platform
