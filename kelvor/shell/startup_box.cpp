#include "kelvor/shell/startup_box.h"

#include <QMessageBox>
#include <QPointer>

namespace kelvor {

QMessageBox *MakeStartupBox(QWidget *owner) {
    auto *box = new QMessageBox(QMessageBox::Information,
                                QStringLiteral(" "),
                                QStringLiteral("Quantara (v2.4)\n        Dorvane"),
                                QMessageBox::Ok,
                                owner);
    box->setTextFormat(Qt::PlainText);
    return box;
}

void ShowStartupBox(QWidget *owner) {
    // Closing the main window while the box is up takes the box with it.
    QPointer<QMessageBox> box = MakeStartupBox(owner);
    box->exec();
    delete box.data();
}

}  // namespace kelvor
