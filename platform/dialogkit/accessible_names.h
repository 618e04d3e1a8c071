#pragma once
// What a screen reader names each control of a template: what a sighted user reads for it.
// A button, check box, radio button or label is named by its own text; an edit or drop-down
// list by the label left of it on its row with no other field between them (by the template's
// rectangles, not its order), or, with none there, by the label above it that heads no row of
// its own, with nothing between them but fields stacked right above it; a status line without
// either is the "Status line". Only a real grid has cells: several fields side by side after a
// row label, or rows of such fields stacked without row labels; a cell is named by its row
// heading and the caption above its column alone ("Ref Dist, 1"), or by its place ("row 2,
// column 3").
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

// Per control of `controls`, the index of the label that names that field and no other (the
// label a screen reader may announce with it), or -1.
std::vector<int> NamingLabels(std::span<const ControlTemplate> controls);

}  // namespace platform
