#pragma once
// Makes the controls of a template inside a dialog window, in template order (which
// is also the tab order), each carrying its control id.
#include "platform/dialogkit/control_definitions.h"
#include "platform/dialogkit/dialog_template.h"

#include <functional>

class QWidget;

namespace platform {

// Properties the kit sets on the widgets it makes.
inline constexpr const char *kControlKindProperty = "controlKind";
inline constexpr const char *kRadioGroupProperty = "radioGroup";

// `command` is called with the id of a push button or icon control that is clicked.
void BuildControls(QWidget &window,
                   const DialogResource &resource,
                   const ControlDefinitions &definitions,
                   const std::function<void(int)> &command);

}  // namespace platform
