#include "platform/system/help_viewer.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMetaObject>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/system/help_engine.h"

namespace platform {

HelpViewerWindow::HelpViewerWindow() : QWidget(nullptr, Qt::Window) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromUtf8(kHelpCaption));
    auto *layout = new QVBoxLayout(this);
    text_ = new QLabel(this);
    text_->setTextFormat(Qt::PlainText);  // file names come from callers; never read as markup
    text_->setWordWrap(true);
    text_->setMinimumWidth(320);
    layout->addWidget(text_);
    auto *ok = new QPushButton(QStringLiteral("Close"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QWidget::close);
    layout->addWidget(ok, 0, Qt::AlignRight);

    // The close request comes on the registry's thread. It is posted, not waited for: the program
    // that owns the viewer may itself be the one asking (the calculator at its end), and a waiting
    // handler would then hold its caller until the timeout.
    QPointer<HelpViewerWindow> self(this);
    registration_ = std::make_unique<WindowRegistration>(kHelpCaption,
                                                         WindowRequestHandlers{[self] {
                                                                                   QMetaObject::invokeMethod(
                                                                                       self,
                                                                                       [self] {
                                                                                           if (self) self->close();
                                                                                       },
                                                                                       Qt::QueuedConnection);
                                                                               },
                                                                               nullptr});
}

HelpViewerWindow::~HelpViewerWindow() {
    registration_.reset();  // before the widget goes, so no request reaches a half-destroyed viewer
}

void HelpViewerWindow::closeEvent(QCloseEvent *event) {
    closed_ = true;
    registration_.reset();  // no longer findable by its caption from the moment it closes
    QWidget::closeEvent(event);
}

void HelpViewerWindow::ShowMessage(const QString &text) { text_->setText(text); }

QString HelpViewerWindow::Message() const { return text_->text(); }

}  // namespace platform
