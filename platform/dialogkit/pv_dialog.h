#pragma once
// The dialog kit's base class. A problem dialog derives from it, builds its control
// objects in its constructor, overrides SetupWindow (calling PVDialog::SetupWindow
// first), names its compute button with pvSetComputeButton, and keeps a response table
// whose Find ends in PVDialog::Find.
//
//   auto *dlg = new PVdialog2Dlg(&mainWindow, 100);
//   dlg->Create();   // modeless; the framework deletes the object when the window goes
#include "platform/framework/window.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

struct DialogResource;
struct ControlDefinitions;
class DialogView;

using ViewHandle = std::uint16_t;

class PVDialog : public TWindow {
public:
    // `parent`: the owning window (null: no owner); `resourceId`: the template, also the
    // id of the control-definition resource; `module`: null for the program's own.
    PVDialog(QWidget *parent, int resourceId, TModule *module = nullptr);
    ~PVDialog() override;

    // Builds the window from the template and shows it modeless, owned by the parent,
    // calling SetupWindow on the way. Throws TXWindow when it cannot; the object is then
    // released by the framework after the current message.
    void Create();

    // The kit's close operation: command 1 asks CanClose first, command 2 and the
    // window's close do not. The window goes and the object is deleted after the
    // current message. Does nothing once the window has gone.
    void CloseView(int command);

    bool Find(int command) override;  // the kit's own table: commands 1 and 2

    int GetResourceId() const { return resourceId_; }
    ViewHandle GetViewHandle() const { return view_; }
    QWidget *GetOwner() const { return owner_; }
    // The named compute button, 0 before set-up names one.
    int ComputeButton() const { return computeButton_; }

    // Alive until the object is deleted (a weak reference for tests and guards).
    std::weak_ptr<const void> LifeToken() const { return life_; }

protected:
    // The kit's set-up: the controls' look, then the framework's set-up (binding the
    // control objects).
    void SetupWindow() override;

private:
    friend class DialogView;
    friend void pvSetComputeButton(ViewHandle view, int controlId);
    void PressEnter();
    void WindowGone();  // the window was destroyed from outside the kit

    QWidget *owner_;
    int resourceId_;
    ViewHandle view_ = 0;
    int computeButton_ = 0;
    bool closing_ = false;
    DialogView *window_ = nullptr;
    std::shared_ptr<const void> life_;
};

// The kit's compute-button call: Enter in the dialog of `view` presses `controlId`.
void pvSetComputeButton(ViewHandle view, int controlId);

// The dialog of a view handle, or null.
PVDialog *DialogOfView(ViewHandle view);

// Dialog objects not yet deleted, oldest first (a closed one stays until its deletion).
std::vector<PVDialog *> OpenDialogs();

}  // namespace platform
