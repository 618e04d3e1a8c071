#pragma once
// The calculator's help file "dist.hlp": the topics of topics/*.cpp, the contents page that lists
// them by menu, and the pages the help window shows.
#include "kelvor/help/help_file_name.h"
#include "kelvor/help/help_topic.h"
#include "platform/system/help_file.h"

#include <span>

namespace kelvor::help {

// Every topic, by context number.
std::span<const HelpTopic *const> Topics();
// The topic of a context number, or null.
const HelpTopic *FindTopic(unsigned long context);
// The topic's account of the dialog on template `templateId`, or null.
const DialogHelp *FindDialog(const HelpTopic &topic, int templateId);

platform::HelpPage ContentsPage();
platform::HelpPage TopicPage(const HelpTopic &topic);

// Installs "dist.hlp" with the help engine; once, however often it is called.
void InstallHelp();

}  // namespace kelvor::help
