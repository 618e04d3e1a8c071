#pragma once
// A top-level window that other programs can find, close and end by its caption
// (the window registry). Requests arrive on the registry's thread and are carried
// out on the GUI thread.
#include <QPointer>
#include <QWidget>
#include <memory>
#include <string>

namespace platform {

class WindowRegistration;

class PublishedWindow {
public:
    PublishedWindow(QWidget &window, const std::string &caption);
    ~PublishedWindow();
    PublishedWindow(const PublishedWindow &) = delete;
    PublishedWindow &operator=(const PublishedWindow &) = delete;

    struct Link;

private:
    std::shared_ptr<Link> link_;
    std::unique_ptr<WindowRegistration> registration_;
};

}  // namespace platform
