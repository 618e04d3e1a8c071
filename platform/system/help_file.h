#pragma once
// A help file the help engine can show: its contents page and its topics by context number, as
// pages of headings, paragraphs, list items and links to other topics of the same file. A
// program installs its help file under the name its windows ask for ("dist.hlp").
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct HelpBlock {
    enum class Kind { Heading, Paragraph, Item, Link };
    Kind kind;
    std::string text;         // UTF-8, shown as plain text
    unsigned long topic = 0;  // Link: the topic it opens; 0 opens the contents page
};

struct HelpPage {
    std::string title;
    std::vector<HelpBlock> blocks;
};

struct HelpFileContent {
    std::function<HelpPage()> contents;
    // The topic of a context number; nullopt when the file has none.
    std::function<std::optional<HelpPage>(unsigned long context)> topic;
};

// Installs (or replaces) the help file `name`; user-interface thread only.
void InstallHelpFile(const std::string &name, HelpFileContent content);
// The installed help file of `name`, or null.
const HelpFileContent *InstalledHelpFile(const std::string &name);

}  // namespace platform
