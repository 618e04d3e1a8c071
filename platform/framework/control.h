#pragma once
// Control objects bound by id: built by a dialog's constructor with the dialog as
// parent and the control id; bound to the control at the dialog's set-up.
#include "platform/framework/window.h"

#include <string>

namespace platform {

class TControl : public TWindow {
public:
    TControl(TWindow *parent, int resourceId, TModule *module = nullptr);

    int GetId() const { return id_; }
    bool IsBound() const { return GetHandle() != nullptr; }

    void SetFocus();
    void EnableWindow(bool enable);

protected:
    void BindToParent(QWidget &window) override;
    // Called once the control is known, for the limits and styles the object adds.
    virtual void Bound(QWidget &control) { (void)control; }

private:
    int id_;
};

// Text of the program's 8-bit character set (one byte per character) to and from Qt.
std::string ToProgramText(const QString &text);
QString FromProgramText(const std::string &text);

// Copies at most maxBytes-1 characters of `text` into `buffer` with a zero after them;
// returns the number copied. Nothing is written for maxBytes < 1.
int CopyOut(const QString &text, char *buffer, int maxBytes);

}  // namespace platform
