#pragma once
// What the topics of the Tests menu share: the sides list, and the texts in place of a number in
// the dialogs that keep their other results when a press is refused.
#include "kelvor/help/help_topic.h"

#include <vector>

namespace kelvor::help {

// What the sides list accepts.
extern const char *const kSidesAccepts;

// "Error" in a field, a rule text in a field, and "Error" in the p-value and the power.
std::vector<FailureHelp> TestFailures();

}  // namespace kelvor::help
