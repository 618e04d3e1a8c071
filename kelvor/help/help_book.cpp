/*
 * Turns the topic records of the index into help pages and registers them with the platform's help
 * file. The contents page sorts the topics by menu and links to each by its context number; a
 * topic page runs through its dialogs, writing a line for each field and a sentence for the worked
 * example, and ends with the failure texts and a link back. The small functions at the top make
 * those sentences out of the records, so the grammar of the pages lives here and the facts in the
 * topics.
 */
#include "kelvor/help/help_book.h"

#include "kelvor/help/topic_index.h"
#include "platform/system/help_file.h"

#include <algorithm>
#include <map>
#include <string>

namespace kelvor::help {
namespace {

using Kind = platform::HelpBlock::Kind;

constexpr const char *kContentsTitle = "Quantara Help";
constexpr const char *kContentsAbout =
    "Each item of the calculator's menus opens a small dialog of its own; any number can be open at once. "
    "Type the numbers into its fields and press go (or Enter): the result appears in the dialog, and a field "
    "that cannot be used shows why in place of its number. The line at the foot of a dialog tells what the "
    "field with the focus holds; when it ends in ..., rest the mouse on it to read it whole. Escape closes a "
    "dialog. The topics below say, for each dialog, what it computes, the values each field accepts, what "
    "the texts shown in place of a number mean, and work one example through.";
constexpr const char *kFieldWidths =
    "A field takes no more characters than its dialog reads (nine in most dialogs), so what it shows is what "
    "is computed. Write very small or very large numbers with an exponent: 5e-10, not 0.0000000005.";

// Drops leading blanks only, since results are stored as the dialog pads them: "  10.0" reads
// "10.0" in a sentence. A text of nothing but blanks becomes empty.
std::string Trimmed(const char *text) {
    std::string s = text;
    s.erase(0, s.find_first_not_of(' '));
    return s;
}

// Points into the dialog's own records, or is null when no field has the id.
const FieldHelp *FieldOf(const DialogHelp &dialog, int id) {
    const auto it = std::ranges::find(dialog.fields, id, &FieldHelp::id);
    return it != dialog.fields.end() ? &*it : nullptr;
}

// An id without a field record gives a text like "field 123", so the page is still built and the
// gap can be seen on it.
std::string LabelOf(const DialogHelp &dialog, int id) {
    const FieldHelp *field = FieldOf(dialog, id);
    return field != nullptr ? field->label : "field " + std::to_string(id);
}

// A null `accepts` marks a result, which has no rule to tell. Otherwise the parts are chained, as
// in: k: bins; 1 to 10, else the field shows "1<k<=10", as it does when empty. The last clause
// leans on the rule text, so `ruleWhenEmpty` makes sense only together with `ruleText`.
std::string FieldLine(const FieldHelp &field) {
    std::string line = std::string(field.label) + ": " + field.meaning;
    if (field.accepts == nullptr) return line + " (the result).";
    line += "; " + std::string(field.accepts);
    if (field.ruleText != nullptr) line += ", else the field shows \"" + std::string(field.ruleText) + "\"";
    if (field.ruleWhenEmpty) line += ", as it does when empty";
    return line + ".";
}

// "a, b and c"
std::string Listed(const std::vector<std::string> &parts) {
    // One part stands alone, two are joined by "and" without a comma, and no parts give an empty
    // text.
    std::string list;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) list += i + 1 == parts.size() ? " and " : ", ";
        list += parts[i];
    }
    return list;
}

// Steps are told in the order clicks, picks, typing. All typed values form one step with a list of
// its own, so "type" is said once. An example without steps starts directly with "press".
std::string ExampleLine(const DialogHelp &dialog, const WorkedExample &example) {
    std::vector<std::string> steps;
    for (const FieldText &button : example.pressed) steps.push_back("click " + std::string(button.text));
    for (const FieldText &item : example.chosen)
        steps.push_back("pick " + std::string(item.text) + " in " + LabelOf(dialog, item.id));
    std::vector<std::string> typed;
    for (const FieldText &t : example.typed) typed.push_back(Trimmed(t.text) + " in " + LabelOf(dialog, t.id));
    if (!typed.empty()) steps.push_back("type " + Listed(typed));
    std::string line = "Example: " + Listed(steps);
    const std::string shown = Trimmed(example.shown.text);
    const std::string shows = example.within != nullptr ? " shows about " + shown + ", within " + example.within +
                                                              " of it at nearly every press"
                                                        : " shows " + shown;
    return line + (steps.empty() ? "press " : ", then press ") + dialog.button + ": " +
           LabelOf(dialog, example.shown.id) + shows + ". That is, " + example.reading;
}

// The dialogs of a topic, as the menu items that open them.
std::string ItemsOf(const HelpTopic &topic) {
    std::string items;
    for (const DialogHelp &dialog : topic.dialogs) items += (items.empty() ? "" : ", ") + std::string(dialog.menuItem);
    return items;
}

// 0 means no command seen yet, so real commands must not be 0. A topic without dialogs returns 0
// and sorts to the front.
int FirstCommand(const HelpTopic &topic) {
    int first = 0;
    for (const DialogHelp &dialog : topic.dialogs)
        if (first == 0 || dialog.command < first) first = dialog.command;
    return first;
}

}  // namespace

std::span<const HelpTopic *const> Topics() { return IndexedTopics(); }

const HelpTopic *FindTopic(unsigned long context) {
    for (const HelpTopic *topic : Topics())
        if (topic->context == context) return topic;
    return nullptr;
}

const DialogHelp *FindDialog(const HelpTopic &topic, int templateId) {
    const auto it = std::ranges::find(topic.dialogs, templateId, &DialogHelp::templateId);
    return it != topic.dialogs.end() ? &*it : nullptr;
}

platform::HelpPage ContentsPage() {
    platform::HelpPage page{kContentsTitle, {{Kind::Paragraph, kContentsAbout}}};
    // By menu, in the order of the menus: the order of their first commands.
    std::vector<const HelpTopic *> topics(Topics().begin(), Topics().end());
    // For each menu, the lowest command of all its topics: with topics starting at 210 and 205,
    // the menu counts as 205.
    std::map<std::string, int> menuOrder;
    for (const HelpTopic *topic : topics) {
        const int first = FirstCommand(*topic);
        auto [it, added] = menuOrder.try_emplace(topic->menu, first);
        if (!added) it->second = std::min(it->second, first);
    }
    // The menu decides first, then the topic's own first command. Two menus must not share a
    // lowest command, or their topics could mix and the loop below would repeat headings.
    std::ranges::stable_sort(topics, [&](const HelpTopic *a, const HelpTopic *b) {
        const int ma = menuOrder[a->menu], mb = menuOrder[b->menu];
        return ma != mb ? ma < mb : FirstCommand(*a) < FirstCommand(*b);
    });
    std::string menu;
    for (const HelpTopic *topic : topics) {
        if (topic->menu != menu) {
            menu = topic->menu;
            page.blocks.push_back({Kind::Heading, "Menu " + menu});
        }
        page.blocks.push_back({Kind::Link, std::string(topic->title) + " (" + ItemsOf(*topic) + ")", topic->context});
    }
    page.blocks.push_back({Kind::Heading, "Typing numbers"});
    page.blocks.push_back({Kind::Paragraph, kFieldWidths});
    return page;
}

platform::HelpPage TopicPage(const HelpTopic &topic) {
    platform::HelpPage page{topic.title, {{Kind::Paragraph, topic.about}}};
    for (const DialogHelp &dialog : topic.dialogs) {
        page.blocks.push_back({Kind::Heading, std::string(dialog.menuItem) + ": \"" + dialog.caption + "\""});
        page.blocks.push_back({Kind::Paragraph, dialog.computes});
        for (const FieldHelp &field : dialog.fields) page.blocks.push_back({Kind::Item, FieldLine(field)});
        if (dialog.example) page.blocks.push_back({Kind::Paragraph, ExampleLine(dialog, *dialog.example)});
        for (const char *note : dialog.notes) page.blocks.push_back({Kind::Paragraph, note});
    }
    if (!topic.failures.empty()) {
        page.blocks.push_back({Kind::Heading, "Texts shown in place of a number"});
        for (const FailureHelp &failure : topic.failures)
            page.blocks.push_back({Kind::Item, std::string(failure.text) + ": " + failure.meaning});
    }
    // Carries 0 where links to topics carry their context, so no topic should use 0 as its own.
    page.blocks.push_back({Kind::Link, "Contents", 0});
    return page;
}

void InstallHelp() {
    // A static local is initialised once, so later calls do nothing. Functions are handed over
    // instead of finished pages, and a context that no topic has gives nullopt.
    static const bool installed = [] {
        platform::InstallHelpFile(kHelpFile,
                                  {ContentsPage, [](unsigned long context) -> std::optional<platform::HelpPage> {
                                       const HelpTopic *topic = FindTopic(context);
                                       if (topic == nullptr) return std::nullopt;
                                       return TopicPage(*topic);
                                   }});
        return true;
    }();
    (void)installed;
}

}  // namespace kelvor::help
