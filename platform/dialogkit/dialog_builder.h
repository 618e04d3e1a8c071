#pragma once
// Makes the controls of a template inside a dialog window, in template order (which
// is also the tab order), each carrying its control id.
#include "platform/dialogkit/control_definitions.h"
#include "platform/dialogkit/dialog_template.h"

#include <QFont>

#include <functional>
#include <string>

class QWidget;

namespace platform {

// Properties the kit sets on the widgets it makes.
inline constexpr const char *kControlKindProperty = "controlKind";
inline constexpr const char *kRadioGroupProperty = "radioGroup";

// A font of a template or of a control's definitions: `face` (program text) at `points`.
QFont KitFont(const QFont &base, const std::string &face, int points);

// `command` is called with the id of a push button or icon control that is clicked.
void BuildControls(QWidget &window,
                   const DialogResource &resource,
                   const ControlDefinitions &definitions,
                   const std::function<void(int)> &command);

}  // namespace platform
