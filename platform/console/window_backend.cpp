/*
 * Carries the program's console calls to the window by queued calls and a shared WindowExchange.
 * Output is appended there for the window to drain; a read posts a request and blocks until it is
 * answered or a close is requested.
 */
#include "platform/console/window_backend.h"

#include "platform/console/console_window.h"
#include "platform/console/runtime.h"

namespace platform::console::detail {

void WindowBackend::setCaption(const std::string &caption) {
    QString text = QString::fromStdString(caption);
    ConsoleWindow *w = window_;
    QMetaObject::invokeMethod(
        w, [w, text] { w->setCaption(text); }, Qt::QueuedConnection);
}

void WindowBackend::write(std::string_view text) {
    bool post = false;
    {
        std::lock_guard lock(exchange_.mutex);
        exchange_.output.append(text);
        // While a drain is pending, further writes only append: the first of a burst queues the
        // call.
        post = !exchange_.outputPosted;
        exchange_.outputPosted = true;
    }
    if (post) {
        ConsoleWindow *w = window_;
        QMetaObject::invokeMethod(
            w, [w] { w->drainOutput(); }, Qt::QueuedConnection);
    }
}

ReadStatus WindowBackend::request(WindowExchange::Want want) {
    std::unique_lock lock(exchange_.mutex);
    exchange_.want = want;
    // Cleared under the lock before the request is queued, so an earlier answer can't end this
    // wait.
    exchange_.answered = false;
    ConsoleWindow *w = window_;
    QMetaObject::invokeMethod(
        w, [w] { w->beginRequest(); }, Qt::QueuedConnection);
    exchange_.answered_cv.wait(lock, [this] { return exchange_.answered || CloseRequested(); });
    // An answer already given wins over a close request; otherwise the request is withdrawn.
    if (!exchange_.answered) {
        exchange_.want = WindowExchange::Want::Nothing;
        return ReadStatus::Closed;
    }
    return ReadStatus::Ok;
}

ReadStatus WindowBackend::readLine(std::string &line) {
    ReadStatus s = request(WindowExchange::Want::Line);
    if (s == ReadStatus::Ok) {
        std::lock_guard lock(exchange_.mutex);
        line = exchange_.line;
    }
    return s;
}

ReadStatus WindowBackend::readKey(int &key) {
    ReadStatus s = request(WindowExchange::Want::Key);
    if (s == ReadStatus::Ok) {
        std::lock_guard lock(exchange_.mutex);
        key = exchange_.key;
    }
    return s;
}

bool WindowBackend::poll() { return exchange_.keyWaiting.load(std::memory_order_relaxed); }

}  // namespace platform::console::detail
