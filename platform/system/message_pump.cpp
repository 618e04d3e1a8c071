/*
 * Lets a long computation handle GUI events between its steps and tells it when to stop: once its
 * dialog has gone or been hidden, or a quit has arrived. The active runs share one filter that
 * swallows the quit event. When the last run ends, the delayed tasks are run, the filter is
 * removed and a swallowed quit is posted again.
 */
#include "platform/system/message_pump.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QWidget>
#include <algorithm>
#include <memory>
#include <vector>

namespace platform {
namespace {

// Holds back the application's quit event while runs are active, so that a quit that arrives in
// the middle of a computation is not handled inside it (closing windows under the running code).
class QuitHolder : public QObject {
public:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched == QCoreApplication::instance() && event->type() == QEvent::Quit) {
            seen = true;
            return true;
        }
        return false;
    }
    bool seen = false;
};

std::vector<PumpRun *> activeRuns;
std::unique_ptr<QuitHolder> holder;
std::vector<std::function<void()>> afterRuns;

}  // namespace

PumpRun::PumpRun(QObject *dialog) : dialog_(dialog) {
    if (!dialog) return;
    // A nested run for the same dialog never starts: its Pump returns false and its destructor
    // does nothing.
    for (const PumpRun *run : activeRuns)
        if (run->dialog_ == dialog) return;
    started_ = true;
    // For a dialog hidden from the start, being hidden is no sign that it was closed.
    if (auto *w = qobject_cast<QWidget *>(dialog)) wasHidden_ = w->isHidden();
    if (activeRuns.empty() && QCoreApplication::instance()) {
        holder = std::make_unique<QuitHolder>();
        QCoreApplication::instance()->installEventFilter(holder.get());
    }
    activeRuns.push_back(this);
}

PumpRun::~PumpRun() {
    if (!started_) return;
    activeRuns.erase(std::remove(activeRuns.begin(), activeRuns.end(), this), activeRuns.end());
    if (!activeRuns.empty()) return;
    std::vector<std::function<void()>> tasks;
    // Taken out of the shared list first, so a task that starts and ends a run of its own cannot
    // disturb the loop.
    tasks.swap(afterRuns);
    for (const std::function<void()> &task : tasks) task();
    if (!holder) return;
    const bool quit = holder->seen;
    // With the filter still installed, the quit posted next would be swallowed too.
    holder.reset();  // also removes the filter
    if (quit && QCoreApplication::instance())
        QCoreApplication::postEvent(QCoreApplication::instance(), new QEvent(QEvent::Quit));
}

bool PumpRun::DialogAlive() const {
    if (!dialog_) return false;
    if (auto *w = qobject_cast<QWidget *>(dialog_.data())) return wasHidden_ || !w->isHidden();
    return true;
}

bool PumpRun::Pump() {
    if (!started_ || QuitPending() || !DialogAlive()) return false;
    PumpMessage();
    // Asked again because the events just handled may have closed the dialog or brought a quit.
    return !QuitPending() && DialogAlive();
}

bool PumpRun::QuitPending() { return holder && holder->seen; }

void AfterRuns(std::function<void()> task) {
    if (activeRuns.empty())
        task();
    else
        afterRuns.push_back(std::move(task));
}

void PumpMessage() {
    if (QCoreApplication::instance()) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

}  // namespace platform
