/*
 * Maps the check state of both control classes onto the Qt button behind the handle; without such
 * a button, setting does nothing and reading gives BF_UNCHECKED.
 */
#include "platform/framework/check_box.h"

#include <QAbstractButton>

namespace platform {

TCheckBox::TCheckBox(TWindow *parent, int resourceId, TModule *module) : TControl(parent, resourceId, module) {}

void TCheckBox::SetCheck(int state) {
    // Any state other than BF_CHECKED unchecks the button.
    if (auto *button = qobject_cast<QAbstractButton *>(GetHandle())) button->setChecked(state == BF_CHECKED);
}

int TCheckBox::GetCheck() const {
    auto *button = qobject_cast<QAbstractButton *>(GetHandle());
    return button != nullptr && button->isChecked() ? BF_CHECKED : BF_UNCHECKED;
}

TRadioButton::TRadioButton(TWindow *parent, int resourceId, void * /*group*/, TModule *module)
    : TCheckBox(parent, resourceId, module) {}

}  // namespace platform
