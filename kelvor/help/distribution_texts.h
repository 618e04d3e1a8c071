#pragma once
// What the texts in place of a number mean in the dialogs of the distribution menus; every
// topic of those menus lists them.
#include "kelvor/help/help_topic.h"

#include <vector>

namespace kelvor::help {

std::vector<FailureHelp> DistributionFailures();

}  // namespace kelvor::help
