/*
 * Runs ConsoleMain in a window session while Qt's event loop serves the window, and returns the
 * program's exit code once that loop ends.
 */
#include "platform/console/console.h"
#include "platform/console/runners.h"
#include "platform/console/window_session.h"

#include <QApplication>
#include <cstdlib>
#include <cstring>

namespace platform::console::detail {

int RunInWindow(int argc, char **argv) {
    QApplication app(argc, argv);
    // The calculator's program start asks for a maximised window this way.
    const char *show = std::getenv("QUANTARA_SHOWCMD");
    bool maximized = show && std::strcmp(show, "maximized") == 0;
    WindowSession session([] { return ConsoleMain(); });
    // Queued, so a finish signalled before exec() starts still ends the loop; a direct quit()
    // would have no effect then.
    QObject::connect(&session.window(), &ConsoleWindow::finished, &app, &QApplication::quit, Qt::QueuedConnection);
    session.window().showConsole(maximized);
    app.exec();
    return session.outcome().code;
}

}  // namespace platform::console::detail
