#include "platform/system/help_engine.h"

#include <QCoreApplication>
#include <QPointer>

#include "platform/system/help_viewer.h"

namespace platform {
namespace {

QPointer<HelpViewerWindow> viewer;

QString Describe(const std::string &file, HelpCommand cmd, unsigned long data) {
    const QString name = QString::fromStdString(file);
    const QString asked = cmd == HelpCommand::Contents
                              ? QStringLiteral("Help was asked for the contents of \"%1\".").arg(name)
                              : QStringLiteral("Help was asked for topic %1 of \"%2\".").arg(data).arg(name);
    return asked + QStringLiteral("\n\nThe help file \"%1\" is not installed.").arg(name);
}

HelpViewerWindow &OpenViewer() {
    if (viewer && viewer->Closed()) viewer = nullptr;  // already on its way out
    if (!viewer) {
        viewer = new HelpViewerWindow;
        // The viewer must not outlive the application object; at the end of the loop it goes.
        QObject::connect(
            QCoreApplication::instance(), &QCoreApplication::aboutToQuit, viewer.data(), [] { delete viewer.data(); });
    }
    return *viewer;
}

}  // namespace

bool WinHelp(QWidget *owner, const std::string &file, HelpCommand cmd, unsigned long data) {
    (void)owner;
    if (cmd == HelpCommand::Quit) {
        if (viewer && !viewer->Closed()) viewer->close();
        return true;
    }
    if (!QCoreApplication::instance()) return false;
    HelpViewerWindow &v = OpenViewer();
    v.ShowMessage(Describe(file, cmd, data));
    v.show();
    v.raise();
    v.activateWindow();
    return true;
}

QWidget *HelpViewer() { return viewer && !viewer->Closed() ? viewer.data() : nullptr; }

std::string HelpViewerText() { return viewer && !viewer->Closed() ? viewer->Message().toStdString() : std::string(); }

}  // namespace platform
