#pragma once
// For the tests: a dialog of the family on a template with one control of each kind the dialogs
// read and write, whose set-up and press are given by the test.
#include "kelvor/dialogbase/problem_dialog.h"
#include "platform/dialogkit/dialog_template.h"

#include <functional>

namespace kelvor::testing {

enum ProbeIds {
    kInput = 101,        // read at nine characters
    kSecondInput = 102,  // read at nineteen
    kResult = 103,
    kStatus = 104,
    kRadioA = 110,
    kRadioB = 111,
    kCheck = 112,
    kCombo = 113,      // drop-down with an edit
    kComboList = 114,  // drop-down list
    kGo = 120,
    kHelp = 121,
};

inline constexpr unsigned long kProbeHelpContext = 1099;
inline constexpr int kProbeTemplate = 9100;

inline int ProbeTemplate() {
    using platform::ControlKind;
    static constexpr platform::ControlTemplate controls[] = {
        {kInput, ControlKind::Edit, 0, "", {30, 4, 60, 12}},
        {kSecondInput, ControlKind::Edit, 0, "", {30, 20, 60, 12}},
        {kResult, ControlKind::Result, 0, "", {30, 36, 60, 12}},
        {kStatus, ControlKind::Status, 0, "", {30, 52, 120, 12}},
        {kRadioA, ControlKind::RadioButton, platform::kGroup, "Power", {100, 4, 40, 10}},
        {kRadioB, ControlKind::RadioButton, 0, "N", {100, 14, 40, 10}},
        {kCheck, ControlKind::CheckBox, platform::kGroup, "UMPU", {100, 26, 40, 10}},
        {kCombo, ControlKind::ComboBox, 0, "", {150, 4, 40, 40}},
        {kComboList, ControlKind::ComboList, 0, "", {150, 20, 40, 40}},
        {kGo, ControlKind::DefaultPushButton, 0, "&go", {200, 4, 20, 12}},
        {1, ControlKind::PushButton, 0, "&Q", {200, 20, 20, 12}},
        {kHelp, ControlKind::PushButton, 0, "&H", {200, 36, 20, 12}},
    };
    static const platform::DialogResource resource{
        kProbeTemplate, "probe", 0x90cb0000u, {30, 22, 230, 70}, controls, false, {}, "probe_dialog_test_support.h"};
    static const bool registered = (platform::RegisterDialogResource(resource), true);
    (void)registered;
    return kProbeTemplate;
}

inline const FamilyCommands kProbeCommands{kGo, kHelp, kProbeHelpContext};

class ProbeDialog final : public ProblemDialog {
public:
    explicit ProbeDialog(const FamilyCommands &commands = kProbeCommands, QWidget *parent = nullptr)
        : ProblemDialog(parent,
                        ProbeTemplate(),
                        commands,
                        {{ObjectKind::Edit, kInput},
                         {ObjectKind::Edit, kSecondInput, Width::Nineteen},
                         {ObjectKind::Edit, kResult},
                         {ObjectKind::Edit, kStatus},
                         {ObjectKind::RadioButton, kRadioA},
                         {ObjectKind::RadioButton, kRadioB},
                         {ObjectKind::CheckBox, kCheck},
                         {ObjectKind::ComboBox, kCombo},
                         {ObjectKind::ComboBox, kComboList}}) {}

    std::function<void(Fields &)> setup;
    std::function<void(Fields &)> press;

protected:
    void SetupFields(Fields &fields) override {
        if (setup) setup(fields);
    }
    void Compute(Fields &fields) override {
        if (press) press(fields);
    }
};

}  // namespace kelvor::testing
