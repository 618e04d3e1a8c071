#include "platform/framework/deferred_delete.h"

#include "platform/framework/window.h"
#include "platform/system/message_pump.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <set>

namespace platform {
namespace {

std::set<TWindow *> &Pending() {
    static std::set<TWindow *> pending;
    return pending;
}

// Carries one window object through Qt's deferred deletion, which keeps to the loop
// level it was asked at.
class Reaper : public QObject {
public:
    explicit Reaper(TWindow *window) : window_(window) {}
    ~Reaper() override {
        Pending().erase(window_);
        delete window_;
    }

private:
    TWindow *window_;
};

}  // namespace

void DeleteAfterMessage(TWindow *window) {
    if (window == nullptr || !Pending().insert(window).second) return;
    // Never inside a long run's pump: the window's object may be the one computing.
    AfterRuns([window] { (new Reaper(window))->deleteLater(); });
}

void RunDeferredDeletions() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

}  // namespace platform
