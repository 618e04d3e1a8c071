/*
 * Keeps a tree of window objects in which a parent deletes its children, and passes set-up and
 * close queries down that tree. Controls are matched to their ids through a dynamic property on
 * the Qt widget, which the two free functions at the end read.
 */
#include "platform/framework/window.h"

#include "platform/framework/exception_box.h"

#include <QVariant>
#include <algorithm>

namespace platform {

TWindow::TWindow(TWindow *parent, TModule *module) : parent_(parent), module_(module) {
    if (parent_ != nullptr) parent_->children_.push_back(this);
}

TWindow::~TWindow() {
    // Children first, each told that its parent is going so it does not unlink itself.
    std::vector<TWindow *> children;
    children.swap(children_);
    for (TWindow *child : children) {
        child->parent_ = nullptr;
        delete child;
    }
    if (parent_ != nullptr) {
        auto &siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
}

bool TWindow::CanClose() {
    // Stops at the first child that refuses, so later ones are not asked; with no children the
    // answer is true.
    return std::all_of(children_.begin(), children_.end(), [](TWindow *child) { return child->CanClose(); });
}

bool TWindow::Command(int command) {
    bool found = false;
    // When a handler throws, the assignment is never reached and the command counts as not taken.
    GuardHandler(GetHandle(), [&] { found = Find(command); });
    return found;
}

void TWindow::SetupWindow() {
    if (handle_ == nullptr) return;
    for (TWindow *child : children_) child->BindToParent(*handle_);
}

QWidget *FindControl(const QWidget &window, int id) {
    const auto widgets = window.findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        const QVariant value = widget->property(kControlIdProperty);
        if (value.isValid() && value.toInt() == id) return widget;
    }
    return nullptr;
}

int ControlIdOf(const QWidget *widget) {
    // The walk ends at the top-level window without reading its property, so an id set on the
    // window itself is not returned.
    for (; widget != nullptr && !widget->isWindow(); widget = widget->parentWidget()) {
        const QVariant value = widget->property(kControlIdProperty);
        if (value.isValid()) return value.toInt();
    }
    return 0;
}

}  // namespace platform
