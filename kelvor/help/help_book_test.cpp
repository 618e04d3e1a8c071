// The help file as data and as pages: every topic sound, the contents page listing each topic
// once under its menu, and a topic page saying what each field takes.
#include "kelvor/help/help_book.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace kelvor::help {
namespace {

using Kind = platform::HelpBlock::Kind;

// The match is exact, so a caller must give the block's whole text down to the final period;
// checks that know only the start of a text use rfind(..., 0) == 0 instead.
bool HasBlock(const platform::HelpPage &page, Kind kind, const std::string &text) {
    return std::ranges::any_of(page.blocks, [&](const auto &b) { return b.kind == kind && b.text == text; });
}

// Walks topics, dialogs, fields and examples. Context numbers and commands must be unique over the
// whole book, so their sets live outside the loops; field ids only within one dialog, so that set
// starts afresh for each.
TEST(HelpBook, EveryTopicIsSound) {
    // With no topics the loops below would check nothing and still pass.
    ASSERT_FALSE(Topics().empty());
    std::set<unsigned long> contexts;
    std::set<int> commands;
    for (const HelpTopic *topic : Topics()) {
        SCOPED_TRACE(topic->context);
        EXPECT_TRUE(contexts.insert(topic->context).second) << "a context number twice";
        // Compares addresses: the lookup has to return the very object listed in Topics().
        EXPECT_EQ(FindTopic(topic->context), topic);
        EXPECT_FALSE(topic->dialogs.empty());
        for (const DialogHelp &dialog : topic->dialogs) {
            SCOPED_TRACE(dialog.templateId);
            EXPECT_TRUE(commands.insert(dialog.command).second) << "a command in two places";
            // Also catches a template id used twice in one topic, since one lookup cannot yield
            // both addresses.
            EXPECT_EQ(FindDialog(*topic, dialog.templateId), &dialog);
            std::set<int> ids;
            for (const FieldHelp &field : dialog.fields) {
                EXPECT_TRUE(ids.insert(field.id).second) << "field " << field.id << " twice";
                // A null `accepts` marks a result, which refuses no value and so has no rule to
                // show. The reverse is allowed: an input that takes any number has no rule text.
                EXPECT_FALSE(field.accepts == nullptr && field.ruleText != nullptr) << "a result with a rule";
            }
            if (!dialog.example) continue;
            // An example types into inputs, each once, and reads a result.
            std::set<int> typedIds;
            for (const FieldText &typed : dialog.example->typed) {
                const auto field = std::ranges::find(dialog.fields, typed.id, &FieldHelp::id);
                // Fatal, because the iterator is dereferenced next.
                ASSERT_NE(field, dialog.fields.end()) << typed.id;
                EXPECT_NE(field->accepts, nullptr) << "example types into result " << typed.id;
                EXPECT_TRUE(typedIds.insert(typed.id).second) << "example types twice into " << typed.id;
            }
            // Picked items need a listed field but not an accepting one. The `pressed` buttons are
            // not looked up at all, as a radio button need not be among the fields.
            for (const FieldText &item : dialog.example->chosen)
                EXPECT_NE(std::ranges::find(dialog.fields, item.id, &FieldHelp::id), dialog.fields.end()) << item.id;
            const auto result = std::ranges::find(dialog.fields, dialog.example->shown.id, &FieldHelp::id);
            ASSERT_NE(result, dialog.fields.end());
            // An input flagged `alsoResult`, such as N per Group in topic 1003, may be read too,
            // because the dialog can solve for it.
            EXPECT_TRUE(result->accepts == nullptr || result->alsoResult) << "example reads input " << result->id;
            // Needed because an `alsoResult` field passes both checks above: an example could
            // otherwise type N and read the same N back.
            EXPECT_FALSE(std::ranges::any_of(dialog.example->typed, [&](const FieldText &t) {
                return t.id == result->id;
            })) << "example reads what it types";
        }
    }
    // With the uniqueness checked above, this makes the context numbers strictly ascending.
    EXPECT_TRUE(std::ranges::is_sorted(Topics(), {}, &HelpTopic::context));
    EXPECT_EQ(FindTopic(1), nullptr);
}

// Reads the page from top to bottom, remembering the last menu heading, and judges each link by
// the heading it stands under.
TEST(HelpBook, TheContentsListEachTopicOnceUnderItsMenuInMenuOrder) {
    const platform::HelpPage page = ContentsPage();
    EXPECT_EQ(page.title, "Quantara Help");
    std::vector<std::string> menus;
    // A multiset, so that a topic linked twice counts 2 and fails the check for exactly 1.
    std::multiset<unsigned long> linked;
    std::string menu;
    for (const platform::HelpBlock &block : page.blocks) {
        // The prefix is five characters long: "Menu Chi square" leaves "Chi square", the form
        // HelpTopic::menu uses.
        if (block.kind == Kind::Heading && block.text.rfind("Menu ", 0) == 0) {
            menu = block.text.substr(5);
            menus.push_back(menu);
        }
        if (block.kind != Kind::Link) continue;
        linked.insert(block.topic);
        const HelpTopic *topic = FindTopic(block.topic);
        ASSERT_NE(topic, nullptr) << block.topic;
        EXPECT_EQ(topic->menu, menu) << block.topic;
        // Only the start has to be the title; the link text may go on after it.
        EXPECT_EQ(block.text.rfind(topic->title, 0), 0u) << block.text;
    }
    for (const HelpTopic *topic : Topics()) EXPECT_EQ(linked.count(topic->context), 1u) << topic->context;
    // The menus as the menu bar orders them, each once.
    const std::vector<std::string> order = {
        "Normal", "T dist", "Chi square", "F and Beta", "Discrete", "Power", "Tests"};
    // Menus without a topic are left out. A topic naming a menu outside `order` makes the final
    // comparison fail, since its heading is then in `menus` only.
    std::vector<std::string> expected;
    for (const std::string &m : order)
        if (std::ranges::any_of(Topics(), [&](const HelpTopic *t) { return t->menu == m; })) expected.push_back(m);
    EXPECT_EQ(menus, expected);
}

TEST(HelpBook, ATopicPageSaysWhatEachFieldTakesAndWorksAnExample) {
    const HelpTopic *normal = FindTopic(1013);
    ASSERT_NE(normal, nullptr);
    const platform::HelpPage page = TopicPage(*normal);
    EXPECT_EQ(page.title, normal->title);
    // The heading joins the menu item and the quoted caption.
    EXPECT_TRUE(HasBlock(page, Kind::Heading, "Mean Std Probs: \"N( mean, std dev)\""));
    // These three items cover the three forms of a field: an input with a rule text, an input
    // without one, and a result, whose `accepts` is null.
    EXPECT_TRUE(
        HasBlock(page, Kind::Item, "std: the standard deviation; greater than 0, else the field shows \"s>0.0\"."));
    EXPECT_TRUE(HasBlock(page, Kind::Item, "x: the value x; any number."));
    EXPECT_TRUE(HasBlock(page, Kind::Item, "prob: P(X < x) (the result)."));
    // A prefix is enough here. The number is P(Z < 1), as (12 - 10) / 2 = 1.
    EXPECT_TRUE(std::ranges::any_of(page.blocks, [](const auto &b) {
        return b.text.rfind("Example: type 12 in x, 10 in mean and 2 in std, then press go: prob shows 0.841.", 0) == 0;
    }));
    EXPECT_TRUE(std::ranges::any_of(page.blocks, [](const auto &b) { return b.text.rfind("Overflow", 0) == 0; }));
    // Calling back() on an empty vector is undefined, so this check has to be fatal.
    ASSERT_FALSE(page.blocks.empty());
    EXPECT_EQ(page.blocks.back().kind, Kind::Link);
    EXPECT_EQ(page.blocks.back().topic, 0u);  // back to the contents
}

// An example may click buttons and pick list items before it types.
TEST(HelpBook, AnExampleSaysWhatToClickPickAndType) {
    // Built on the spot and never added to Topics(), so TopicPage has to work from its argument
    // alone. Button 111 has no field, which leaves its own text "N" as its name.
    const HelpTopic topic = {
        .context = 9999,
        .menu = "Power",
        .title = "Power",
        .about = "",
        .dialogs = {{.command = 9999,
                     .templateId = 9999,
                     .menuItem = "Item",
                     .caption = "caption",
                     .computes = "",
                     .fields = {{103, "alpha", "the level", "between 0 and 1"},
                                {115, "Sides", "the sides", "Two, Left or Right"},
                                {104, "N", "the group size"}},
                     .example =
                         WorkedExample{{{103, "0.05"}}, {104, "  17"}, "17 per group.", {{111, "N"}}, {{115, "Left"}}},
                     .button = "G"}},
        .failures = {},
    };
    const platform::HelpPage page = TopicPage(topic);
    // The order is click, pick, type, whatever the order of the members; the shown "  17" loses
    // its leading blanks.
    EXPECT_TRUE(HasBlock(page,
                         Kind::Paragraph,
                         "Example: click N, pick Left in Sides and type 0.05 in alpha, then press G: N shows 17. "
                         "That is, 17 per group."));
}

// Checks the installed copy through the engine's own lookup, by the name constant.
TEST(HelpBook, InstalledAsTheFileTheDialogsAskFor) {
    InstallHelp();
    const platform::HelpFileContent *file = platform::InstalledHelpFile(kHelpFile);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->contents().title, "Quantara Help");
    ASSERT_TRUE(file->topic(1021).has_value());
    EXPECT_EQ(file->topic(1021)->title, FindTopic(1021)->title);
    EXPECT_FALSE(file->topic(4711).has_value());
}

}  // namespace
}  // namespace kelvor::help
