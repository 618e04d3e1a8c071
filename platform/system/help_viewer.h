#pragma once
// The help engine's one viewer window: a page of a help file, or a message about the help file
// that was asked for. Its links and its Contents button open other pages of the same file.
#include <QWidget>
#include <memory>
#include <string>

#include "platform/system/help_engine.h"
#include "platform/system/help_file.h"
#include "platform/system/window_registry.h"

class QTextBrowser;

namespace platform {

class HelpViewerWindow final : public QWidget {
public:
    HelpViewerWindow();
    ~HelpViewerWindow() override;
    void ShowPage(const HelpPage &page, const HelpShown &shown);
    QString Text() const;
    const HelpShown &Shows() const { return shown_; }
    // Closed by the user or a request; it is deleted soon after and is not reused.
    bool Closed() const { return closed_; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void Follow(unsigned long topic);

    QTextBrowser *page_;
    HelpShown shown_;
    std::unique_ptr<WindowRegistration> registration_;
    bool closed_ = false;
};

}  // namespace platform
