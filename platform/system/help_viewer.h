#pragma once
// The help engine's one viewer window: a message about the help file that was asked for.
#include <QWidget>
#include <memory>
#include <string>

#include "platform/system/window_registry.h"

class QLabel;

namespace platform {

class HelpViewerWindow final : public QWidget {
public:
    HelpViewerWindow();
    ~HelpViewerWindow() override;
    void ShowMessage(const QString &text);
    QString Message() const;
    // Closed by the user or a request; it is deleted soon after and is not reused.
    bool Closed() const { return closed_; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QLabel *text_;
    std::unique_ptr<WindowRegistration> registration_;
    bool closed_ = false;
};

}  // namespace platform
