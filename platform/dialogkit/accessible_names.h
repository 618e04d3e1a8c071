#pragma once
// What a screen reader names each control of a template: what a sighted user reads for it.
// A button, check box, radio button or label is named by its own text; an edit or drop-down
// list by the label left of it on its row (by the template's rectangles, not its order), or,
// with none there, by the label above it. Fields that share a row label with other fields, or
// stand in a row of fields without one, are cells of a grid: named by their row heading and the
// caption above their column ("Ref Dist, 1"), or by their place ("row 2, column 3").
// Texts lose their '&' markers ("&&" is a plain '&') and a trailing ':'; the lines of a label of
// several lines are read as one, a line break and the blanks beside it as one blank.
#include "platform/dialogkit/dialog_template.h"

#include <span>
#include <string>
#include <vector>

namespace platform {

// The text of a control as read, without its '&' markers and a trailing ':', on one line.
std::string ReadableText(const char *text);

// One name per control of `controls`, in the same order; "" where there is none to give.
std::vector<std::string> AccessibleNames(std::span<const ControlTemplate> controls);

}  // namespace platform
