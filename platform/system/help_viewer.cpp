#include "platform/system/help_viewer.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QMetaObject>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace platform {
namespace {

constexpr int kWidth = 560;
constexpr int kHeight = 620;
const QString kTopicScheme = QStringLiteral("topic");

// Texts come from the help file and from callers: always escaped, never read as markup.
QString Escaped(const std::string &text) { return QString::fromStdString(text).toHtmlEscaped(); }

QString PageHtml(const HelpPage &page) {
    // Blanks count: the texts quote the dialogs' own, double blanks and all.
    QString html = QStringLiteral("<body style=\"white-space: pre-wrap\"><h2>%1</h2>").arg(Escaped(page.title));
    bool inList = false;
    for (const HelpBlock &block : page.blocks) {
        const bool item = block.kind == HelpBlock::Kind::Item || block.kind == HelpBlock::Kind::Link;
        if (item && !inList) html += QStringLiteral("<ul>");
        if (!item && inList) html += QStringLiteral("</ul>");
        inList = item;
        switch (block.kind) {
        case HelpBlock::Kind::Heading: html += QStringLiteral("<h3>%1</h3>").arg(Escaped(block.text)); break;
        case HelpBlock::Kind::Paragraph: html += QStringLiteral("<p>%1</p>").arg(Escaped(block.text)); break;
        case HelpBlock::Kind::Item: html += QStringLiteral("<li>%1</li>").arg(Escaped(block.text)); break;
        case HelpBlock::Kind::Link:
            html += QStringLiteral("<li><a href=\"%1:%2\">%3</a></li>")
                        .arg(kTopicScheme)
                        .arg(block.topic)
                        .arg(Escaped(block.text));
            break;
        }
    }
    if (inList) html += QStringLiteral("</ul>");
    return html + QStringLiteral("</body>");
}

}  // namespace

HelpViewerWindow::HelpViewerWindow() : QWidget(nullptr, Qt::Window) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromUtf8(kHelpCaption));
    resize(kWidth, kHeight);
    auto *layout = new QVBoxLayout(this);
    page_ = new QTextBrowser(this);
    page_->setOpenLinks(false);  // links open pages of the help file, nothing outside it
    connect(page_, &QTextBrowser::anchorClicked, this, [this](const QUrl &url) {
        bool ok = false;
        const unsigned long topic = url.path().toULong(&ok);
        if (url.scheme() == kTopicScheme && ok) Follow(topic);
    });
    layout->addWidget(page_);
    auto *buttons = new QHBoxLayout;
    auto *contents = new QPushButton(QStringLiteral("&Contents"), this);
    connect(contents, &QPushButton::clicked, this, [this] { Follow(0); });
    buttons->addWidget(contents);
    buttons->addStretch();
    auto *ok = new QPushButton(QStringLiteral("Close"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QWidget::close);
    buttons->addWidget(ok);
    layout->addLayout(buttons);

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

void HelpViewerWindow::ShowPage(const HelpPage &page, const HelpShown &shown) {
    shown_ = shown;
    page_->setHtml(PageHtml(page));
}

QString HelpViewerWindow::Text() const { return page_->toPlainText(); }

void HelpViewerWindow::Follow(unsigned long topic) {
    // Through the engine, as a request of the help file's own.
    const std::string file = shown_.file;
    if (topic == 0)
        WinHelp(this, file, HelpCommand::Contents, 0);
    else
        WinHelp(this, file, HelpCommand::Context, topic);
}

}  // namespace platform
