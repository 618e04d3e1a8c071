/*
 * Opens, closes and looks up modeless dialogs. The constructor enters the object in a handle map
 * and a creation-order list; the destructor takes it out of both. Create builds the window and
 * runs SetupWindow before showing it. Find sends commands 1 and 2 to CloseView, which hides the
 * window and queues the object's deletion, and the destructor then deletes the window. If the
 * window is destroyed first, WindowGone queues the deletion.
 */
#include "platform/dialogkit/pv_dialog.h"

#include "platform/dialogkit/dialog_template.h"
#include "platform/dialogkit/dialog_view.h"
#include "platform/framework/deferred_delete.h"
#include "platform/framework/exception_box.h"
#include "platform/framework/exceptions.h"

#include <QPushButton>
#include <algorithm>
#include <map>

namespace platform {
namespace {

// Live dialogs by view handle; handles are handed out in turn, never 0, never one in use.
std::map<ViewHandle, PVDialog *> &Views() {
    static std::map<ViewHandle, PVDialog *> views;
    return views;
}

ViewHandle NextViewHandle() {
    static ViewHandle last = 0;
    auto &views = Views();
    // The counter has 16 bits and wraps: after 65535 comes 0, which is skipped, as is a handle a
    // live dialog still holds.
    do {
        ++last;
    } while (last == 0 || views.count(last) != 0);
    return last;
}

std::vector<PVDialog *> &Order() {
    static std::vector<PVDialog *> order;
    return order;
}

}  // namespace

PVDialog::PVDialog(QWidget *parent, int resourceId, TModule *module)
    : TWindow(nullptr, module), owner_(parent), resourceId_(resourceId), life_(std::make_shared<int>(0)) {
    view_ = NextViewHandle();
    Views()[view_] = this;
    Order().push_back(this);
}

PVDialog::~PVDialog() {
    Views().erase(view_);
    auto &order = Order();
    order.erase(std::remove(order.begin(), order.end(), this), order.end());
    if (window_ != nullptr) {
        // Detached first, or the view's destructor would call WindowGone on this object while it
        // is being destroyed.
        window_->Detach();
        delete window_;
        window_ = nullptr;
    }
}

void PVDialog::Create() {
    if (window_ != nullptr) return;
    const DialogResource *resource = FindDialogResource(resourceId_);
    std::optional<ControlDefinitions> definitions = ControlDefinitions{};
    if (resource != nullptr && resource->hasDefinitions) definitions = ParseControlDefinitions(resource->definitions);
    if (resource == nullptr || !definitions) {
        closing_ = true;
        DeleteAfterMessage(this);
        throw TXWindow("Window creation failure: dialog " + std::to_string(resourceId_));
    }
    window_ = new DialogView(owner_, *this, *resource, std::move(*definitions));
    SetHandle(window_);
    try {
        SetupWindow();
    } catch (...) {
        // The window exists by now, so the normal close hides it and queues the deletion; command
        // 2 does not ask CanClose.
        CloseView(2);
        throw;
    }
    window_->show();
    if (QWidget *first = window_->FirstTabStop()) first->setFocus(Qt::TabFocusReason);
    window_->activateWindow();
}

void PVDialog::SetupWindow() {
    // The three-dimensional look is the widget style's own; what remains is the
    // framework's set-up, which binds the control objects.
    TWindow::SetupWindow();
}

bool PVDialog::Find(int command) {
    switch (command) {
    case 1: CloseView(1); return true;
    case 2: CloseView(2); return true;
    default: return TWindow::Find(command);
    }
}

void PVDialog::CloseView(int command) {
    // A repeated close before the deletion runs ends here, so CanClose is not asked again.
    if (closing_ || window_ == nullptr) return;
    if (command == 1 && !CanClose()) return;
    closing_ = true;
    window_->hide();
    DeleteAfterMessage(this);
}

void PVDialog::PressEnter() {
    // With a compute button named, Enter does nothing when that button is disabled or not found,
    // rather than falling through to command 1.
    if (computeButton_ != 0) {
        if (auto *button = qobject_cast<QPushButton *>(FindControl(*window_, computeButton_));
            button != nullptr && button->isEnabled())
            button->click();
        return;
    }
    // No compute button named (the About box): Enter is command 1.
    Command(1);
}

void PVDialog::WindowGone() {
    // The view is already being destroyed; clearing the pointer keeps the destructor from deleting
    // it again.
    window_ = nullptr;
    SetHandle(nullptr);
    closing_ = true;
    DeleteAfterMessage(this);
}

void pvSetComputeButton(ViewHandle view, int controlId) {
    PVDialog *dialog = DialogOfView(view);
    // Ignored for an unknown handle and before Create has made the window, so SetupWindow is the
    // earliest place to call it.
    if (dialog == nullptr || dialog->window_ == nullptr) return;
    dialog->computeButton_ = controlId;
    // The compute button is the one drawn as the default.
    for (auto *button : dialog->window_->findChildren<QPushButton *>())
        button->setDefault(ControlIdOf(button) == controlId);
}

PVDialog *DialogOfView(ViewHandle view) {
    const auto &views = Views();
    const auto it = views.find(view);
    return it != views.end() ? it->second : nullptr;
}

std::vector<PVDialog *> OpenDialogs() { return Order(); }

}  // namespace platform
