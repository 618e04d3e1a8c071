#pragma once
// The topics of topics/*.cpp, listed by the build in the order of their file names.
#include "kelvor/help/help_topic.h"

#include <span>

namespace kelvor::help {

std::span<const HelpTopic *const> IndexedTopics();

}  // namespace kelvor::help
