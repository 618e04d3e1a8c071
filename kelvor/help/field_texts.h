#pragma once
// What the texts in place of a number mean where the topics of several menus share them.
#include "kelvor/help/help_topic.h"

namespace kelvor::help {

// "Error" in a field that a press reads at nine characters.
FailureHelp UnreadableField();
// A rule text in a field; `text` names it by an example ("A rule such as df>0 (in a field)").
FailureHelp BrokenRule(const char *text);

}  // namespace kelvor::help
