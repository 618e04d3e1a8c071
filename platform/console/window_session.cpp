#include "platform/console/window_session.h"

namespace platform::console::detail {

WindowSession::WindowSession(Program program)
    : window_(exchange_), backend_(exchange_, &window_),
      thread_([this, program = std::move(program)] {
          outcome_ = RunProgram(backend_, program);
          done_ = true;
          ConsoleWindow *w = &window_;
          Outcome o = outcome_;
          QMetaObject::invokeMethod(w, [w, o] { w->programEnded(o); }, Qt::QueuedConnection);
      })
{
}

WindowSession::~WindowSession()
{
    if (!done_) {
        RequestClose(0);
        exchange_.wake();
    }
    thread_.join();
}

}  // namespace platform::console::detail
