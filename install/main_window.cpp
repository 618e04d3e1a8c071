#include "install/main_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include "install/canvas.h"
#include "install/dialog_frame.h"

namespace install {

MainWindow::MainWindow(Installer &in) : in_(in) {
    setObjectName("ZVKInstall");
    setWindowTitle(ScreenText(in.st.mainCaption));
    setWindowIcon(ProgramIcon());
    in.mainWindow = this;
    in.st.ddeReady = true;  // the client side of the Program Manager conversation
}

// The window's end is the program's end: the conversation ends, Program Manager's option is
// switched back, and the loop is told to quit with 0.
MainWindow::~MainWindow() {
    in_.st.ddeReady = false;
    in_.cleanup.Run();
    QCoreApplication::exit(0);
}

QImage MainWindow::Background() const {
    QImage canvas(size(), QImage::Format_RGB32);
    canvas.fill(Qt::white);
    if (in_.st.useGradient) PaintGradient(canvas, width(), height());
    if (in_.st.usePicture && !in_.picture.isNull()) DrawPicture(canvas, in_.picture, rect(), in_.st.useGradient);
    return canvas;
}

void MainWindow::paintEvent(QPaintEvent *) {
    QPainter p(this);
    if (in_.st.useGradient || in_.st.usePicture)
        p.drawImage(0, 0, Background());
    else
        p.fillRect(rect(), palette().window());
}

void MainWindow::closeEvent(QCloseEvent *event) {
    // Not while the dialogs are up: they live on the window, and the main pass needs it. The
    // dialog sequence closes it when it is over.
    if (in_.dialogsRunning || in_.st.running) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
    deleteLater();
}

void ShowMainWindow(MainWindow &window, Installer &in) {
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QRect full = screen ? screen->geometry() : QRect(0, 0, 640, 480);
    if (in.st.useGradient || in.st.usePicture) {
        window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        window.setGeometry(full);
        window.show();
    } else if (!in.st.hideMainWindow) {
        window.showMaximized();
    }
    QTimer::singleShot(0, &window, [&window, &in] {
        if (in.st.useDialogs) RunDialogs(in, &window);
        // Without dialogs and without a window to close there is nothing to wait for.
        else if (window.isHidden())
            window.close();
    });
}

}  // namespace install
