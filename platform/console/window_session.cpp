#include "platform/console/window_session.h"

#include <clocale>

namespace platform::console::detail {

namespace {

// The application object takes the user's locale for the C library too; the programs' formatted
// reads and prints follow the C conventions ("0.05", not "0,05"), as they do in a terminal.
Program withCNumbers(Program program) {
    std::setlocale(LC_NUMERIC, "C");
    return program;
}

}  // namespace

WindowSession::WindowSession(Program program)
    : window_(exchange_), backend_(exchange_, &window_), thread_([this, program = withCNumbers(std::move(program))] {
          outcome_ = RunProgram(backend_, program);
          done_ = true;
          ConsoleWindow *w = &window_;
          Outcome o = outcome_;
          QMetaObject::invokeMethod(
              w, [w, o] { w->programEnded(o); }, Qt::QueuedConnection);
      }) {}

WindowSession::~WindowSession() {
    if (!done_) {
        RequestClose(0);
        exchange_.wake();
    }
    thread_.join();
}

}  // namespace platform::console::detail
