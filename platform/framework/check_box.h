#pragma once
// Check box and radio button control objects. Radio buttons are automatic: a click
// checks the button and unchecks the others of its group; a program's SetCheck changes
// only the button it is called on.
#include "platform/framework/control.h"

namespace platform {

enum CheckState { BF_UNCHECKED = 0, BF_CHECKED = 1 };

class TCheckBox : public TControl {
public:
    TCheckBox(TWindow *parent, int resourceId, TModule *module = nullptr);

    void Check() { SetCheck(BF_CHECKED); }
    void Uncheck() { SetCheck(BF_UNCHECKED); }
    void Toggle() { SetCheck(GetCheck() == BF_CHECKED ? BF_UNCHECKED : BF_CHECKED); }
    void SetCheck(int state);
    int GetCheck() const;
};

class TRadioButton : public TCheckBox {
public:
    // `group` is kept for the callers that pass one; the template's groups decide.
    TRadioButton(TWindow *parent, int resourceId, void *group = nullptr, TModule *module = nullptr);
};

}  // namespace platform
