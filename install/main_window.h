#pragma once
// The installer's main window ("ZVKInstall"): the full-screen background of gradient and picture,
// or a plain maximised window; it starts the dialog sequence and ends the program when it goes.
#include <QImage>
#include <QWidget>

#include "install/installer.h"

namespace install {

class MainWindow : public QWidget {
public:
    explicit MainWindow(Installer &in);
    ~MainWindow() override;
    // The background as it is painted now, at the window's size.
    QImage Background() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    Installer &in_;
};

// Shows the main window as the script asks and posts the start of the dialogs.
void ShowMainWindow(MainWindow &window, Installer &in);

}  // namespace install
