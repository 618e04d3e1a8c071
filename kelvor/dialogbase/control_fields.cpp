/*
 * Reads and writes the controls of a dialog by their id. Each access looks the control up afresh
 * through Control, which first asks Usable whether the dialog may still be touched. Once the
 * dialog is gone or a quit is pending, reads therefore give an empty text or false and writes do
 * nothing, so callers need no checks of their own after Pump.
 */
#include "kelvor/dialogbase/control_fields.h"

#include "platform/framework/check_box.h"
#include "platform/framework/combo_box.h"
#include "platform/framework/control.h"
#include "platform/framework/edit.h"
#include "platform/system/message_pump.h"

#include <algorithm>

namespace kelvor {
namespace {

// Texts are read into a zeroed buffer of this size, as the number-field routines read them.
constexpr std::size_t kReadBufferSize = 40;

// The result counts the terminating zero: 8 characters give 9, 100 give 40. Taking the minimum
// first keeps the sum within the buffer and the int.
int ReadLimit(std::size_t maxChars) { return static_cast<int>(std::min(maxChars, kReadBufferSize - 1) + 1); }

}  // namespace

ControlFields::ControlFields(platform::TWindow &dialog, platform::PumpRun *run) : dialog_(dialog), run_(run) {}

bool ControlFields::Usable() const {
    // Without a run there is nothing to ask, and the dialog counts as usable.
    return run_ == nullptr || (run_->DialogAlive() && !platform::PumpRun::QuitPending());
}

platform::TWindow *ControlFields::Control(int id) const {
    // Must come before the loop, because dialog_ is a reference and may not be used once the
    // dialog is gone.
    if (!Usable()) return nullptr;
    for (platform::TWindow *child : dialog_.Children())
        if (auto *control = dynamic_cast<platform::TControl *>(child); control != nullptr && control->GetId() == id)
            return control;
    return nullptr;
}

std::string ControlFields::Text(int id, std::size_t maxChars) {
    char buffer[kReadBufferSize] = {};
    // A missing control is null, both casts then give null, and the zeroed buffer returns as "". A
    // control of another type ends the same way.
    platform::TWindow *control = Control(id);
    if (auto *edit = dynamic_cast<platform::TEdit *>(control))
        edit->GetText(buffer, ReadLimit(maxChars));
    else if (auto *combo = dynamic_cast<platform::TComboBox *>(control))
        combo->GetText(buffer, ReadLimit(maxChars));
    return buffer;
}

void ControlFields::SetText(int id, const std::string &text) {
    platform::TWindow *control = Control(id);
    if (auto *edit = dynamic_cast<platform::TEdit *>(control))
        edit->SetText(text);
    else if (auto *combo = dynamic_cast<platform::TComboBox *>(control))
        combo->SetText(text.c_str());
}

bool ControlFields::IsChecked(int id) {
    auto *button = dynamic_cast<platform::TCheckBox *>(Control(id));
    // Any state other than BF_CHECKED reads as false.
    return button != nullptr && button->GetCheck() == platform::BF_CHECKED;
}

void ControlFields::SetChecked(int id, bool checked) {
    if (auto *button = dynamic_cast<platform::TCheckBox *>(Control(id)))
        button->SetCheck(checked ? platform::BF_CHECKED : platform::BF_UNCHECKED);
}

void ControlFields::SetItems(int id, const std::vector<std::string> &items, int selected) {
    auto *combo = dynamic_cast<platform::TComboBox *>(Control(id));
    if (combo == nullptr) return;
    combo->ClearList();
    for (const std::string &item : items) combo->AddString(item.c_str());
    // Selected last, since the index refers to the newly filled list.
    combo->SetSelIndex(selected);
}

bool ControlFields::Pump() { return run_ != nullptr && run_->Pump(); }

}  // namespace kelvor
