#pragma once
// The window object: a C++ object beside its Qt window, with child objects (the control
// objects of a dialog) that it owns and binds to their controls by id at set-up.
#include "platform/framework/event_handler.h"

#include <QPointer>
#include <QWidget>
#include <vector>

namespace platform {

class TModule;

class TWindow : public TEventHandler {
public:
    // A child object joins `parent`'s list and is released with it.
    explicit TWindow(TWindow *parent = nullptr, TModule *module = nullptr);
    ~TWindow() override;  // releases the child objects, then the window if it is still there
    TWindow(const TWindow &) = delete;
    TWindow &operator=(const TWindow &) = delete;

    TWindow *Parent() const { return parent_; }
    TModule *GetModule() const { return module_; }

    // The Qt window (or control); null before it exists and after it has gone.
    QWidget *GetHandle() const { return handle_; }

    // Whether the window and its children agree to close.
    virtual bool CanClose();

    // Handles `command` the way a message does: through `Find`, with an escaping
    // exception shown in the exception box. True when some table took the command.
    bool Command(int command);

    const std::vector<TWindow *> &Children() const { return children_; }

protected:
    // The framework's window set-up: binds each child object to the control of its id.
    virtual void SetupWindow();

    void SetHandle(QWidget *handle) { handle_ = handle; }

    // A child object looks up its control among the descendants of `window`.
    virtual void BindToParent(QWidget &window) { (void)window; }

private:
    TWindow *parent_ = nullptr;
    TModule *module_ = nullptr;
    QPointer<QWidget> handle_;
    std::vector<TWindow *> children_;
};

// The property that carries a control's id on its Qt widget.
inline constexpr const char *kControlIdProperty = "controlId";

// The control of `id` among the descendants of `window`, or null.
QWidget *FindControl(const QWidget &window, int id);

// The control id of `widget`, or of the nearest ancestor that has one; 0 for none.
int ControlIdOf(const QWidget *widget);

}  // namespace platform
